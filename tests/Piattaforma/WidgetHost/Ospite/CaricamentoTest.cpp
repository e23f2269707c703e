/*
 * Checks the pieces a host needs to run a widget: validating its id, finding and loading its
 * plug-in, creating its private folder, and the environment that opens links and runs intents for
 * it. Failures of loading and folder creation come back as messages to show, so the tests compare
 * their text. Files live in temporary folders, and a small shell script takes the place of the
 * program that links are sent to.
 */
#include "Piattaforma/WidgetHost/Ospite/Caricamento.h"
#include "Piattaforma/WidgetHost/Ospite/AmbienteOspite.h"
#include "Piattaforma/WidgetHost/Ospite/Contenitore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace widgethost;

mode_t modo(const QString& percorso)
{
    struct stat info { };
    EXPECT_EQ(::stat(QFile::encodeName(percorso).constData(), &info), 0);
    // Keeps the permission and special bits and drops the file type, so the result compares
    // directly with 0700.
    return info.st_mode & 07777;
}

TEST(Caricamento, soloIdDiTrentaquattroCaratteri)
{
    EXPECT_TRUE(idValido(QStringLiteral("it.tembrix.Zelbrani.ZelbraniWidget")));
    // The first three fail on length: empty, 33 and 35 characters. The others have the right 34
    // but contain a slash or a space. The id becomes a folder name in percorsoContenitore, where a
    // slash would change the path.
    for (const char* id : {"", "it.tembrix.Zelbrani.ZelbraniWidge", "it.tembrix.Zelbrani.ZelbraniWidgett",
                           "../tembrix.Zelbrani.ZelbraniWidget", "it.tembrix.Zelbrani/ZelbraniWidget",
                           "it.tembrix.Zelbrani ZelbraniWidget"})
        EXPECT_FALSE(idValido(QString::fromLatin1(id))) << id;
    // The installed tree's bin/ and the build tree's Zelbrani/ alike.
    EXPECT_EQ(percorsoPlugin("/opt/kolva/bin", "ZelbraniWidget"), "/opt/kolva/lib/kolva/widget/ZelbraniWidget.so");
    // A trailing slash makes no difference: the last part of the program's folder is replaced, so
    // /opt/kolva/bin/ leads to /opt/kolva/lib/kolva/widget.
    EXPECT_EQ(percorsoPlugin("/opt/kolva/bin/", "ZelbraniWidget"), "/opt/kolva/lib/kolva/widget/ZelbraniWidget.so");
    EXPECT_EQ(percorsoPlugin("/b/Zelbrani", "ZelbraniWidget"), "/b/lib/kolva/widget/ZelbraniWidget.so");
}

TEST(Caricamento, unFileCheNonEUnPluginSiRifiuta)
{
    QTemporaryDir cartella;
    const QString id = QStringLiteral("it.tembrix.Zelbrani.ZelbraniWidget");
    // The result is a variant whose QString alternative carries the error. A missing file and a
    // file that is no plug-in get different messages.
    const auto assente = caricaPlugin(cartella.filePath("widget/ZelbraniWidget.so"), id);
    ASSERT_TRUE(std::holds_alternative<QString>(assente));
    EXPECT_TRUE(std::get<QString>(assente).startsWith("Non trovo il widget in "));
    QFile finto(cartella.filePath("finto.so"));
    ASSERT_TRUE(finto.open(QIODevice::WriteOnly));
    finto.write("non un plug-in");
    finto.close();
    const auto rifiutato = caricaPlugin(finto.fileName(), id);
    ASSERT_TRUE(std::holds_alternative<QString>(rifiutato));
    EXPECT_EQ(std::get<QString>(rifiutato), finto.fileName() + " non è un widget di questo programma.");
}

// A real plug-in with the widget's own metadata, built for another interface.
TEST(Caricamento, unPluginDiUnAltroProgrammaSiRifiuta)
{
    const QString percorso = QStringLiteral(KOLVA_PLUGIN_ALTRO_IID);
    // Makes sure the file is there, so that the refusal below comes from its interface and not
    // from a missing path.
    ASSERT_TRUE(QFileInfo(percorso).isFile()) << percorso.toStdString();
    const auto rifiutato = caricaPlugin(percorso, QStringLiteral("it.tembrix.Zelbrani.ZelbraniWidget"));
    ASSERT_TRUE(std::holds_alternative<QString>(rifiutato));
    EXPECT_EQ(std::get<QString>(rifiutato), percorso + " non è un widget di questo programma.");
}

TEST(Contenitore, cartelleIntermedie0700ConQualsiasiUmask)
{
    QTemporaryDir cartella;
    // Sends the data folder into the temporary one, so the test leaves the user's own data alone.
    // It is unset at the end because the environment is shared by the whole process.
    qputenv("XDG_DATA_HOME", QFile::encodeName(cartella.filePath("dati")));
    const QString percorso = percorsoContenitore(QStringLiteral("it.tembrix.Zelbrani.ZelbraniWidget"));
    EXPECT_EQ(percorso, cartella.filePath("dati/containers/it.tembrix.Zelbrani.ZelbraniWidget"));
    // With a umask of 0 nothing is masked out, so 0700 appears only if creaContenitore asks for
    // it. The old mask is restored right after the call, as it too belongs to the whole process.
    const mode_t prima = ::umask(0);
    EXPECT_EQ(creaContenitore(percorso), std::nullopt);
    ::umask(prima);
    // None of the three existed before the call, so the parents must get the same mode as the last
    // folder.
    for (const QString& p : {cartella.filePath("dati"), cartella.filePath("dati/containers"), percorso})
        EXPECT_EQ(modo(p), mode_t(0700)) << p.toStdString();
    EXPECT_EQ(creaContenitore(percorso), std::nullopt) << "a second load finds it there";

    QDir(percorso).removeRecursively();
    // A plain file now occupies the path, so the folder cannot be created and the message is
    // returned.
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const auto errore = creaContenitore(percorso);
    ASSERT_TRUE(errore.has_value());
    EXPECT_TRUE(errore->startsWith("Non riesco a creare la cartella del widget "));
    qunsetenv("XDG_DATA_HOME");
}

TEST(AmbienteOspite, soloIDueLinkArrivanoAKolva)
{
    QTemporaryDir cartella;
    const QString registro = cartella.filePath("argomenti");
    const QString programma = cartella.filePath("kolva");
    QFile script(programma);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script appends each argument it receives to the log on a line of its own.
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" + QFile::encodeName(registro)
                 + "'\n");
    // Closing writes out the buffered text, and Linux refuses to run a file that is still open for
    // writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    AmbienteOspite ambiente(programma, {"zelbrani://cruscotto", "zelbrani://cattura"});
    // Only the last two match the allowed links exactly. Other case, an added path, trailing text
    // and the empty string are all dropped.
    for (const char* url : {"zelbrani://altro", "ZELBRANI://cattura", "zelbrani://cattura; rm -rf ~", "",
                            "zelbrani://cruscotto/x", "zelbrani://cattura", "zelbrani://cruscotto"})
        ambiente.apri(QString::fromUtf8(url));
    QFile letto(registro);
    // The script runs in its own process, so its output is polled for up to 2 seconds. The two
    // expected lines take 19 and 21 bytes with their newlines, 40 in all.
    for (int i = 0; i < 100 && letto.size() < 40; ++i)
        QThread::msleep(20);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    QStringList righe = QString::fromUtf8(letto.readAll()).split('\n', Qt::SkipEmptyParts);
    // Two separate processes write the lines, so their order is not fixed.
    righe.sort();
    EXPECT_EQ(righe, (QStringList{"zelbrani://cattura", "zelbrani://cruscotto"}));
}

struct IntentoProva : Intento {
    explicit IntentoProva(bool fallisce) : lancia(fallisce) { }
    void perform() override
    {
        // Recorded before the throw, so the thread can be checked for the failing intent too.
        filo = QThread::currentThread();
        if (lancia)
            throw std::runtime_error("disco pieno");
    }
    bool lancia;
    QThread* filo = nullptr;
};

TEST(AmbienteOspite, gliIntentiGiranoFuoriDalFiloPrincipale)
{
    AmbienteOspite ambiente(QStringLiteral("/nessuno"), {});
    QSignalSpy finiti(&ambiente, &AmbienteOspite::intentoFinito);
    for (bool lancia : {false, true}) {
        // The test keeps its own share of the intent, so filo can still be read after the host has
        // finished with it.
        auto intento = std::make_shared<IntentoProva>(lancia);
        ambiente.esegui(intento);
        // The signal has to come even when perform() throws. Waiting for it also ensures that filo
        // has been set before it is compared.
        ASSERT_TRUE(finiti.wait(2000)) << "finished, failed or not";
        EXPECT_NE(intento->filo, QThread::currentThread());
    }
}

} // namespace
