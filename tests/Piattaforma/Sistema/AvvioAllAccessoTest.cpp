/*
 * Checks how a program is registered to start at login through a desktop entry in an autostart
 * folder. Entries are written by hand or by registra(), and the state is then read back from the
 * file; the Exec line is also followed alone, from path to quoted line and back. The folder is a
 * temporary one, so the user's real autostart folder is not touched.
 */
#include "Piattaforma/Sistema/AvvioAllAccesso.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <system_error>

namespace {

using Stato = sistema::AvvioAllAccesso::Stato;

class AvvioAllAccessoProva : public ::testing::Test {
protected:
    QString cartella() const { return radice.filePath(QStringLiteral("autostart")); }
    // No file is made at this path; the state rests on the text of the entry.
    QString programma() const { return radice.filePath(QStringLiteral("bin/kolva")); }
    // A new object at each call, so each check reads the disk and not what an earlier object may
    // hold.
    sistema::AvvioAllAccesso avvio() const { return {cartella(), programma()}; }

    void scrivi(const QByteArray& testo) const
    {
        QDir().mkpath(cartella());
        QFile file(avvio().percorso());
        // Truncating matters because the table writes texts of different lengths to the same file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(testo);
    }

    QTemporaryDir radice;
};

TEST_F(AvvioAllAccessoProva, LoStatoDaiFileDellaCartella)
{
    EXPECT_EQ(avvio().percorso(), cartella() + "/it.tembrix.Zelbrani.desktop");
    EXPECT_EQ(avvio().stato(), Stato::nonRegistrato) << "no file";
    const QByteArray nostro = "[Desktop Entry]\nType=Application\nExec=" + programma().toUtf8() + "\n";
    // An entry counts as ours only when Exec stands in the [Desktop Entry] group, its first word
    // is our path and Hidden is not true. Text that cannot be parsed counts as not registered and
    // raises no error.
    const struct {
        const char* caso;
        QByteArray testo;
        Stato atteso;
    } casi[] = {
        {"ours", nostro, Stato::attivo},
        {"ours, quoted and with an argument", "[Desktop Entry]\nExec = \"" + programma().toUtf8() + "\" --nascosta\n",
         Stato::attivo},
        {"hidden", nostro + "Hidden=true\n", Stato::nonRegistrato},
        {"hidden false", nostro + "Hidden=false\n", Stato::attivo},
        {"another program", "[Desktop Entry]\nExec=/usr/bin/altro\n", Stato::nonRegistrato},
        {"our path as an argument only", "[Desktop Entry]\nExec=/bin/sh " + programma().toUtf8() + "\n",
         Stato::nonRegistrato},
        {"Exec in another group", "[Desktop Action x]\nExec=" + programma().toUtf8() + "\n", Stato::nonRegistrato},
        {"no Exec", "[Desktop Entry]\nType=Application\n", Stato::nonRegistrato},
        {"not UTF-8", nostro + "Name=\xff\xfe\n", Stato::nonRegistrato},
        {"an escape that does not exist", "[Desktop Entry]\nExec=\"" + programma().toUtf8() + "\\q\"\n",
         Stato::nonRegistrato},
        {"an unclosed quote", "[Desktop Entry]\nExec=\"" + programma().toUtf8() + "\n", Stato::nonRegistrato},
    };
    for (const auto& c : casi) {
        scrivi(c.testo);
        EXPECT_EQ(avvio().stato(), c.atteso) << c.caso;
    }

    QFile::remove(avvio().percorso());
    // A folder in the file's place makes reading fail; it is removed again below, since scrivi()
    // could not open the path otherwise.
    ASSERT_TRUE(QDir().mkpath(avvio().percorso())) << "a folder where the file should be";
    EXPECT_EQ(avvio().stato(), Stato::nonRegistrato) << "unreadable";
    ASSERT_TRUE(QDir(avvio().percorso()).removeRecursively());
    // The entry is valid and the padding of 71680 bytes is one comment line, so size alone
    // decides.
    scrivi(nostro + QByteArray(70 * 1024, '#'));
    EXPECT_EQ(avvio().stato(), Stato::nonRegistrato) << "too large to be an entry";

    EXPECT_EQ(sistema::AvvioAllAccesso(cartella(), std::nullopt).stato(), Stato::nonTrovato) << "without our own path";
}

TEST_F(AvvioAllAccessoProva, RegistraEToglieLaVoce)
{
    avvio().registra();
    EXPECT_EQ(avvio().stato(), Stato::attivo);
    QFile file(avvio().percorso());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray scritto = file.readAll();
    EXPECT_TRUE(scritto.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(scritto.contains("\nExec=\"" + programma().toUtf8() + "\"\n"));
    EXPECT_TRUE(scritto.contains("\nType=Application\n"));
    avvio().registra();
    EXPECT_EQ(avvio().stato(), Stato::attivo) << "registering again changes nothing";

    scrivi("[Desktop Entry]\nExec=" + programma().toUtf8() + "\nHidden=true\n");
    avvio().registra();
    EXPECT_EQ(avvio().stato(), Stato::attivo) << "a hidden entry is written anew";

    avvio().annullaRegistrazione();
    EXPECT_FALSE(QFile::exists(avvio().percorso()));
    EXPECT_EQ(avvio().stato(), Stato::nonRegistrato);
    EXPECT_NO_THROW(avvio().annullaRegistrazione()) << "nothing to remove is no failure";
}

TEST_F(AvvioAllAccessoProva, UnaCartellaCheNonSiPuoUsareDaLErroreDelSistema)
{
    // A plain file where the folder should be makes paths below it fail with ENOTDIR.
    QFile pieno(cartella());
    ASSERT_TRUE(pieno.open(QIODevice::WriteOnly));
    pieno.write("non una cartella");
    pieno.close();
    try {
        avvio().registra();
        FAIL() << "registered into a plain file";
    } catch (const std::system_error& errore) {
        EXPECT_EQ(errore.code().value(), ENOTDIR);
        EXPECT_NE(std::string(errore.what()).find("autostart"), std::string::npos) << errore.what();
    }
    // An unusable folder is an error here, unlike an entry that is simply absent.
    EXPECT_THROW(avvio().annullaRegistrazione(), std::system_error);
    EXPECT_EQ(avvio().stato(), Stato::nonRegistrato);
    EXPECT_THROW(sistema::AvvioAllAccesso(radice.filePath("x"), std::nullopt).registra(), std::system_error)
        << "without our own path there is nothing to start";
}

// Whatever the path holds, the line starts that path and nothing else.
TEST(AvvioAllAccessoExec, IlPercorsoCitatoNonAggiungeArgomentiNeCodici)
{
    // Quotes, dollars, backticks and backslashes are escaped once for the quoted argument and
    // again for the entry's string value: one quote gains two backslashes, and one backslash
    // becomes four. A percent sign is doubled so that it starts no field code, and a line break
    // becomes a backslash and an n, so it cannot begin a second Exec line.
    const struct {
        QString percorso;
        QString riga;
    } casi[] = {
        {"/usr/bin/kolva", R"("/usr/bin/kolva")"},
        {"/opt/Mio Kolva/kolva", R"("/opt/Mio Kolva/kolva")"},
        {"/tmp/a\"b", R"("/tmp/a\\"b")"},
        {"/tmp/$HOME`id`", R"("/tmp/\\$HOME\\`id\\`")"},
        {"/tmp/100%u", R"("/tmp/100%%u")"},
        {"/tmp/a\\b", R"("/tmp/a\\\\b")"},
        {"/tmp/a\nExec=/bin/sh", R"("/tmp/a\nExec=/bin/sh")"},
        {"/tmp/x\" --evil \"y", R"("/tmp/x\\" --evil \\"y")"},
    };
    for (const auto& c : casi) {
        const QString riga = sistema::AvvioAllAccesso::rigaExec(c.percorso);
        EXPECT_EQ(riga, c.riga) << c.percorso.toStdString();
        EXPECT_FALSE(riga.contains(u'\n'));
        // The way back must undo each step exactly, or a registered path would not be recognised
        // as ours.
        EXPECT_EQ(sistema::AvvioAllAccesso::programmaDi(riga), c.percorso) << riga.toStdString();
    }
    EXPECT_EQ(sistema::AvvioAllAccesso::programmaDi("kolva %u"), "kolva");
    EXPECT_EQ(sistema::AvvioAllAccesso::programmaDi(""), std::nullopt);
}

TEST_F(AvvioAllAccessoProva, UnPercorsoStranoRegistratoSiRiconosce)
{
    const QString strano = radice.filePath("bin/Kolva \"2\" $x %f \\ ok");
    const sistema::AvvioAllAccesso voce(cartella(), strano);
    // Here the escaped line passes through a real file before stato() reads it.
    voce.registra();
    EXPECT_EQ(voce.stato(), Stato::attivo);
    EXPECT_EQ(avvio().stato(), Stato::nonRegistrato) << "another path is another program";
}

} // namespace
