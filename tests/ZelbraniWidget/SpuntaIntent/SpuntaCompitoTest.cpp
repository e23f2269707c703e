/*
 * Checks what a tap on a widget's task does: perform takes an identifier as text, adds a tick with
 * the current time to spunte.json and then takes the task's row out of istantanea.json. The tests
 * prepare those files in the fixture's folder, call perform and read the bytes back. The tick is
 * the part that matters: failing to record it throws, while a snapshot that cannot be changed is
 * at most logged. The last test starts this program again as a child, which adds ticks while the
 * parent takes them out.
 */
#include "ZelbraniWidget/Supporto/DintorniProva.h"

#include "Piattaforma/Persistenza/Valore.h"
#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Widget/FileSpunte.h"
#include "ZelbraniWidget/SpuntaIntent/SpuntaCompito.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>

#include <sys/stat.h>

namespace {

class SpuntaCompitoTest : public DintorniProva {
protected:
    void perform(const QString& id) { SpuntaCompito(id, dintorni()).perform(); }

    // A file that cannot be opened gives a null array, the value the fault table uses for no file,
    // so the two compare equal.
    QByteArray leggi(const QString& nome) const
    {
        QFile f(file(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Makes the folder first, because the fixture leaves it unmade.
    void scrivi(const QString& nome, const QByteArray& dati) const
    {
        QDir().mkpath(cartella());
        QFile f(file(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(dati);
    }

    // Keeps the permission bits with setuid, setgid and sticky and drops the file type, so the
    // comparison with a mode is exact.
    static mode_t modo(const QString& percorso)
    {
        struct stat info { };
        EXPECT_EQ(::stat(QFile::encodeName(percorso).constData(), &info), 0);
        return info.st_mode & 07777;
    }

    // Overdue at the snapshot's creation, and shown both as most urgent and as a row.
    Istantanea istantanea(const RigaCompito& urgente) const
    {
        Istantanea ist;
        ist.creataIl = adesso;
        ist.adesso = urgente;
        ist.progetti = {progetto("Sito", urgente), progetto("Altro", compito("Dopo", std::nullopt))};
        ist.inRitardo = 3;
        ist.questaSettimana = 4;
        return ist;
    }
};

TEST_F(SpuntaCompitoTest, descrizioneDellIntento)
{
    EXPECT_EQ(SpuntaCompito::title(), "Segna come fatto");
    EXPECT_EQ(SpuntaCompito::titoloParametro(), "Task");
    EXPECT_FALSE(SpuntaCompito::isDiscoverable);
    EXPECT_EQ(SpuntaCompito().compitoID, std::nullopt);
    EXPECT_EQ(SpuntaCompito(QStringLiteral("x")).compitoID, "x");
}

TEST_F(SpuntaCompitoTest, spuntaRegistrataERigaTolta)
{
    // Due at 9:00 on 9 June while the fixture's clock stands at 10:00 on 10 June: overdue, so
    // inRitardo must go from 3 to 2 and questaSettimana stay at 4.
    const RigaCompito urgente = compito("Ieri", roma(2026, 6, 9, 9), true);
    QDir().mkpath(cartella());
    istantanea(urgente).scrivi(file("istantanea.json"));

    perform(persistenza::testoUUID(urgente.id));

    EXPECT_EQ(FileSpunte::decodifica(leggi("spunte.json")), (QList<Spunta>{{urgente.id, adesso}}));
    const Istantanea dopo = Istantanea::decodifica(leggi("istantanea.json"));
    EXPECT_EQ(dopo.adesso, std::nullopt);
    EXPECT_EQ(dopo.progetti[0].prossima, std::nullopt) << "both places in one rewrite";
    EXPECT_TRUE(dopo.progetti[1].prossima.has_value());
    EXPECT_EQ(dopo.inRitardo, 2) << "the counter drops once";
    EXPECT_EQ(dopo.questaSettimana, 4);

    // A second tap on a stale widget: a second tick, the snapshot not rewritten.
    const QByteArray prima = leggi("istantanea.json");
    // The same identifier in lower case must be accepted as well.
    perform(persistenza::testoUUID(urgente.id).toLower());
    EXPECT_EQ(FileSpunte::decodifica(leggi("spunte.json")).size(), 2);
    EXPECT_EQ(leggi("istantanea.json"), prima);
}

// No snapshot in these tests has a row for it, so the snapshot must stay as it was even when the
// tick is recorded.
const QString idBuono = QStringLiteral("0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");

TEST_F(SpuntaCompitoTest, tabellaDeiGuasti)
{
    // registro is the start of the one message expected, and empty when nothing may be logged.
    // spunteDopo is the number of ticks afterwards; -1 asks instead for the bytes of the ticks
    // file to be unchanged.
    struct Caso {
        const char* nome;
        QString id;
        QByteArray spunte; // null: no file
        QByteArray istantanea; // null: no file
        bool cartellaImpossibile;
        bool lancia;
        QString registro;
        int spunteDopo;
    };
    const QByteArray buona = Istantanea{adesso, std::nullopt, {}, 0, 0, 0}.codifica();
    // The %1 must reach the log as it is, which a further arg() on the finished text would spoil.
    // QUuid reads the form in braces too, so perform has to refuse it on its own account.
    const Caso casi[] = {
        {"non un UUID",
         QStringLiteral("%1 non-uuid"),
         {},
         buona,
         false,
         false,
         QStringLiteral("Spunta con un identificativo non valido: %1 non-uuid"),
         0},
        {"UUID con le graffe",
         "{" + idBuono + "}",
         {},
         buona,
         false,
         false,
         "Spunta con un identificativo non valido: {" + idBuono + "}",
         0},
        {"cartella impossibile", idBuono, {}, {}, true, true, {}, 0},
        {"spunte illeggibili", idBuono, "[{", buona, false, true, {}, -1},
        {"istantanea assente", idBuono, {}, {}, false, false, {}, 1},
        {"istantanea illeggibile", idBuono, {}, "{\"no\":1}", false, false, "Non tolgo la riga dall'istantanea: ", 1},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Each case starts from an empty temporary folder, so the files of the one before cannot
        // help it.
        QDir(temporanea.path()).removeRecursively();
        QDir().mkpath(temporanea.path());
        // A plain file takes the place of the parent folder, so the shared folder cannot be made
        // beneath it.
        if (caso.cartellaImpossibile) {
            QFile blocco(temporanea.filePath(QStringLiteral("contenitore")));
            ASSERT_TRUE(blocco.open(QIODevice::WriteOnly));
        }
        if (!caso.spunte.isNull())
            scrivi("spunte.json", caso.spunte);
        if (!caso.istantanea.isNull())
            scrivi("istantanea.json", caso.istantanea);

        sistema::CatturaRegistro registro;
        bool lanciato = false;
        try {
            perform(caso.id);
        } catch (const std::exception&) {
            lanciato = true;
        }
        EXPECT_EQ(lanciato, caso.lancia);
        const auto voci = registro.voci();
        if (caso.registro.isEmpty()) {
            EXPECT_TRUE(voci.isEmpty());
        } else {
            ASSERT_EQ(voci.size(), 1);
            EXPECT_EQ(voci[0].categoria, "it.tembrix.Zelbrani.ZelbraniWidget.Spunta");
            EXPECT_EQ(voci[0].livello, QtCriticalMsg);
            EXPECT_TRUE(voci[0].messaggio.startsWith(caso.registro)) << voci[0].messaggio.toStdString();
        }
        // A missing file counts as an empty list: a refused identifier must leave no tick, whether
        // or not the file was made.
        if (caso.spunteDopo >= 0)
            EXPECT_EQ(FileSpunte::decodifica(leggi("spunte.json").isNull() ? "[]" : leggi("spunte.json")).size(),
                      caso.spunteDopo);
        else
            EXPECT_EQ(leggi("spunte.json"), caso.spunte) << "an unreadable ticks file stays as it was";
        EXPECT_EQ(leggi("istantanea.json"), caso.istantanea) << "the snapshot is never made or changed here";
    }
}

TEST_F(SpuntaCompitoTest, modiPrivatiConUmaskPermissiva)
{
    // With no bits masked, the private modes can come only from what perform asks for. The mask
    // belongs to the whole process, so it is put back straight after the call.
    const mode_t prima = ::umask(0);
    perform(idBuono);
    ::umask(prima);
    // Neither folder existed before perform, so both levels are of its making.
    EXPECT_EQ(modo(temporanea.filePath(QStringLiteral("contenitore"))), mode_t(0700));
    EXPECT_EQ(modo(cartella()), mode_t(0700));
    EXPECT_EQ(modo(file("spunte.json")), mode_t(0600));
}

constexpr const char* variabileCartella = "KOLVA_PROVA_SPUNTA_CARTELLA";
constexpr int spunteFiglio = 120;

// The number goes in the first field and the rest is fixed in the form of a version 4 UUID: 5
// gives 00000005-0000-4000-8000-000000000001. Parent and child can thus name the same tasks
// without exchanging them.
QUuid idNumero(int i)
{
    return QUuid(uint(i), 0, 0x4000, 0x80, 0, 0, 0, 0, 0, 0, 1);
}

TEST(SpuntaCompitoFiglio, spunta)
{
    const QString cartella = qEnvironmentVariable(variabileCartella);
    if (cartella.isEmpty())
        GTEST_SKIP() << "runs only as the child of SpuntaCompitoTest.dueProcessi";
    // The real surroundings except for the folder, which must be the one the parent empties.
    Dintorni dintorni = Dintorni::sistema();
    dintorni.cartella = [cartella] { return cartella; };
    for (int i = 0; i < spunteFiglio; ++i)
        SpuntaCompito(persistenza::testoUUID(idNumero(i)), dintorni).perform();
}

TEST_F(SpuntaCompitoTest, dueProcessiOgniSpuntaPresaUnaVolta)
{
    QDir().mkpath(cartella());
    QProcess figlio;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(variabileCartella, cartella());
    figlio.setProcessEnvironment(ambiente);
    figlio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    figlio.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SpuntaCompitoFiglio.*")});
    ASSERT_TRUE(figlio.waitForStarted());
    QList<Spunta> prese;
    // The wait of one millisecond sets the pace of the takes. It also returns false for a process
    // that is no longer running, so the state is checked too.
    while (figlio.state() != QProcess::NotRunning && !figlio.waitForFinished(1))
        prese += FileSpunte::preleva(file("spunte.json"));
    // Takes the ticks written between the last take in the loop and the end of the child.
    prese += FileSpunte::preleva(file("spunte.json"));
    EXPECT_EQ(figlio.exitCode(), 0);
    // Stops here on a wrong count, because the loop below indexes the list. The child ticks in
    // rising order, so a lost, repeated or misplaced tick breaks the match.
    ASSERT_EQ(prese.size(), spunteFiglio);
    for (int i = 0; i < spunteFiglio; ++i)
        EXPECT_EQ(prese[i].compitoID, idNumero(i));
}

} // namespace
