/*
 * Kills a process that is applying ticks and checks that a second start finishes the work. The
 * test program starts itself again as a child, which applies the ticks of a shared temporary
 * folder to a store on disk and reports on its standard output; the parent counts those reports,
 * adds more ticks and sends SIGKILL at a random moment. The parent then opens the same store
 * itself and compares tasks already done, saves made and ticks asked for. The two processes share
 * nothing but that folder and the pipe, and the child must be gone before the parent opens the
 * store.
 */
#include "Piattaforma/Sistema/AvvisiSistema.h"
#include "Piattaforma/Sistema/ScritturaAtomica.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Contenitori.h"
#include "ZelbraniKit/Widget/FileSpunte.h"
#include "ZelbraniKit/Widget/PercorsiCondivisi.h"
#include "ZelbraniKit/Widget/ScrittoreIstantanea.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

namespace {

// Set by the parent for its child; in an ordinary run it is absent and the child's test skips
// itself.
constexpr const char* variabileCartella = "KOLVA_PROVA_SPUNTE_KILL";
constexpr int giriPerSeme = 50;

QString fileArchivio(const QString& cartella)
{
    return cartella + QStringLiteral("/archivio.store");
}

QString casaDi(const QString& cartella)
{
    return cartella + QStringLiteral("/casa");
}

// Built from the same home that the writer is given, so that the parent adds ticks to the file the
// writer watches.
QString fileSpunte(const QString& cartella)
{
    return PercorsiCondivisi::spunte(PercorsiCondivisi::cartella(PercorsiCondivisi::strada, casaDi(cartella)));
}

// Tells the parent each save the moment the store has it.
class AnnunciaSalvataggi : public OsservatoreArchivio {
public:
    void archivioCambiato(Archivio&) override
    {
        std::printf("salvata\n");
        // Standard output is a pipe here and would be buffered: without the flush the parent would
        // wait for a line that the kill then throws away.
        std::fflush(stdout);
    }
};

// The application's half on a store on disk, until it is killed: the ticks there at
// start, then those its folder watch sees arrive.
TEST(SpunteKillFiglio, applicaFinoAlKill)
{
    const QString cartella = qEnvironmentVariable(variabileCartella);
    if (cartella.isEmpty())
        GTEST_SKIP() << "runs only as the child of SpunteDopoUnKill";
    Archivio archivio(contenitoreSuDisco(fileArchivio(cartella)));
    sistema::CambioGiorno giorni{[] { return QDateTime::currentDateTimeUtc(); },
                                 [] { return QTimeZone("Europe/Rome"); }};
    sistema::AvvisiSistema avvisi{giorni, false};
    // Registered before avvia, so that the saves made while starting are announced too.
    archivio.aggiungiOsservatore(std::make_shared<AnnunciaSalvataggi>());
    const auto scrittore = std::make_shared<ScrittoreIstantanea>(
        casaDi(cartella), [] {}, avvisi);
    // Printed before avvia, so no save line can precede it, and the parent can add ticks while the
    // first ones are still being applied.
    std::printf("pronto\n");
    std::fflush(stdout);
    scrittore->avvia(archivio);
    // Nothing here quits the loop: the parent's kill ends it.
    QEventLoop().exec();
}

// Totals over the rounds of one seed: ticks asked for, ticks whose task is still not done after
// the second start, and saves beyond one for each tick.
struct Conto {
    int spunte = 0;
    int perse = 0;
    int doppie = 0;
};

class SpunteDopoUnKill : public ::testing::TestWithParam<unsigned> {
protected:
    // One round: tasks on disk, ticks in the file before the start and more while the
    // child applies them, a kill after a random number of saves and a random pause,
    // then a second start that must finish the job.
    void giro(Conto& conto)
    {
        QTemporaryDir temporanea;
        const QString cartella = temporanea.path();
        const int quanti = std::uniform_int_distribution<int>(1, 24)(caso);
        const QList<Spunta> spunte = creaCompiti(cartella, quanti);
        ASSERT_TRUE(QDir().mkpath(PercorsiCondivisi::contenitore(PercorsiCondivisi::strada, casaDi(cartella))));
        PercorsiCondivisi::preparaCartella(PercorsiCondivisi::strada, casaDi(cartella));
        // How many ticks are in the file before the start, and from then on the index of the next
        // one to add: with 4 of 10, ticks 0 to 3 are written now and tick 4 is the next.
        int aggiunte = std::uniform_int_distribution<int>(0, quanti)(caso);
        sistema::scriviAtomicamente(fileSpunte(cartella), FileSpunte::codifica(spunte.first(aggiunte)));

        QProcess figlio;
        auto ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(variabileCartella, cartella);
        figlio.setProcessEnvironment(ambiente);
        // Errors go straight to the parent's own error stream, while standard output stays
        // readable as the channel for the two kinds of line.
        figlio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        figlio.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SpunteKillFiglio.applicaFinoAlKill"});
        ASSERT_TRUE(figlio.waitForStarted());
        const int salvateAlKill = std::uniform_int_distribution<int>(0, quanti)(caso);
        int salvate = 0;
        bool pronto = false;
        // Adding a tick for each line read keeps a save always on its way, as long as each tick
        // gets a save of its own. With 3 tasks, none in the file and a threshold of 2, "pronto" is
        // followed by tick 0, its save, tick 1 and its save; tick 2 is left for after the kill.
        while (!pronto || salvate < salvateAlKill) {
            if (pronto && aggiunte < quanti)
                FileSpunte::aggiungi(spunte[aggiunte++], fileSpunte(cartella));
            // Data may arrive with half a line, hence the loop on canReadLine. The twenty seconds
            // are for one wait, not for the round.
            while (!figlio.canReadLine())
                ASSERT_TRUE(figlio.waitForReadyRead(20000)) << "the child stopped answering";
            // The line keeps its newline, and what the test framework prints matches neither word,
            // so it is skipped.
            const QByteArray riga = figlio.readLine();
            pronto = pronto || riga == "pronto\n";
            salvate += riga == "salvata\n";
        }
        // Up to 20 ms, so that the kill falls at different points of the work that follows the
        // last save counted.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(caso)));
        ::kill(pid_t(figlio.processId()), SIGKILL);
        // The child must be gone before riprendi opens the same store.
        ASSERT_TRUE(figlio.waitForFinished());
        for (; aggiunte < quanti; ++aggiunte)
            FileSpunte::aggiungi(spunte[aggiunte], fileSpunte(cartella));

        riprendi(cartella, spunte, conto);
    }

    QList<Spunta> creaCompiti(const QString& cartella, int quanti)
    {
        // Local to this method, so the parent has let go of the store before the child opens it.
        Archivio archivio(contenitoreSuDisco(fileArchivio(cartella)));
        QList<Spunta> spunte;
        // Whole seconds, so the comparison of times in riprendi never hangs on a fraction. The
        // ticks lie one second apart, from an hour ago onwards, so that a time given to the wrong
        // task shows.
        const QDateTime adesso = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
        for (int i = 0; i < quanti; ++i) {
            auto compito = std::make_shared<Compito>();
            archivio.contesto().inserisci(compito);
            compito->titolo = QString::number(i);
            spunte.append(Spunta{compito->id, adesso.addSecs(i - 3600)});
        }
        EXPECT_TRUE(archivio.scritto());
        return spunte;
    }

    // The next start: every tick done once, at its own time, and the file left empty.
    static void riprendi(const QString& cartella, const QList<Spunta>& spunte, Conto& conto)
    {
        Archivio archivio(contenitoreSuDisco(fileArchivio(cartella)));
        int giaFatti = 0;
        for (const Spunta& spunta : spunte)
            giaFatti += archivio.compito(spunta.compitoID)->fatto;
        int salvataggi = 0;
        // Counts and still saves; set before avvia so that the saves made at the start are
        // counted.
        archivio.salvataggio = [&salvataggi](persistenza::Contesto& c) {
            ++salvataggi;
            c.salva();
        };
        sistema::CambioGiorno giorni{[] { return QDateTime::currentDateTimeUtc(); },
                                     [] { return QTimeZone("Europe/Rome"); }};
        sistema::AvvisiSistema avvisi{giorni, false};
        const auto scrittore = std::make_shared<ScrittoreIstantanea>(
            casaDi(cartella), [] {}, avvisi);
        // No event loop runs before the checks, so avvia itself must have applied the waiting
        // ticks when it returns.
        scrittore->avvia(archivio);

        conto.spunte += int(spunte.size());
        for (const Spunta& spunta : spunte) {
            const auto compito = archivio.compito(spunta.compitoID);
            conto.perse += !compito->fatto;
            EXPECT_EQ(compito->fattoIl, spunta.quando);
        }
        // With 10 ticks, 6 done before the kill and 4 saves now, the result is 0; a fifth save
        // makes it 1. The floor at zero keeps a shortfall in one round from hiding a double in
        // another.
        conto.doppie += std::max(0, giaFatti + salvataggi - int(spunte.size()));
        EXPECT_EQ(giaFatti + salvataggi, spunte.size()) << "each tick is saved once, before the kill or after";
        EXPECT_EQ(scrittore->problema(), std::nullopt);
        EXPECT_TRUE(FileSpunte::inAttesa(fileSpunte(cartella)).isEmpty());
    }

    // One generator serves all the rounds of a seed: the numbers drawn repeat from run to run, the
    // exact instant of the kill does not.
    std::mt19937 caso{GetParam()};
};

TEST_P(SpunteDopoUnKill, nessunaSpuntaPersaNeApplicataDueVolte)
{
    Conto conto;
    // A failed ASSERT leaves giro but not this loop, which has to look for it.
    for (int i = 0; i < giriPerSeme && !HasFatalFailure(); ++i) {
        SCOPED_TRACE(i);
        giro(conto);
    }
    std::printf("spunte_dopo_kill giri=%d spunte=%d perse=%d doppie=%d\n", giriPerSeme, conto.spunte, conto.perse,
                conto.doppie);
    EXPECT_EQ(conto.perse, 0);
    EXPECT_EQ(conto.doppie, 0);
}

// Four seeds of fifty rounds: two hundred kills, in programs that can run side by side.
INSTANTIATE_TEST_SUITE_P(QuattroSemi, SpunteDopoUnKill, ::testing::Values(1u, 2u, 3u, 4u));

} // namespace
