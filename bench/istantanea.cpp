// Building and durably writing the widget snapshot of a large store, against writing
// the same bytes with a bare write, fsync and rename.
#include "ZelbraniKit/Widget/Istantanea.h"
#include "Banco.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Contenitori.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Widget/CostruttoreIstantanea.h"
#include "ZelbraniKit/Widget/PercorsiCondivisi.h"
#include "ZelbraniKit/Widget/ScrittoreIstantanea.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int progetti = 500;
constexpr int compitiPerProgetto = 20;
constexpr int giri = 30;

using banco::mediana;

// Builds 10,000 tasks in 500 projects, the same mix on every run but with dates relative to today.
// A single save at the end covers them all.
void riempi(Archivio& archivio)
{
    const Calendario calendario = archivio.calendario();
    const QDateTime oggi = calendario.inizioGiorno(archivio.orologio());
    auto& ctx = archivio.contesto();
    for (int p = 0; p < progetti; ++p) {
        auto progetto = std::make_shared<Progetto>();
        ctx.inserisci(progetto);
        progetto->nome = QStringLiteral("Progetto %1").arg(p);
        progetto->posto = p;
        for (int t = 0; t < compitiPerProgetto; ++t) {
            auto compito = std::make_shared<Compito>();
            ctx.inserisci(compito);
            compito->impostaProgetto(progetto);
            compito->titolo = QStringLiteral("Compito %1 del progetto %2").arg(t).arg(p);
            compito->ordineManuale = t;
            if (t % 4 != 3) {
                compito->haOra = t % 2 == 0;
                // The factor 7 shifts the days from one project to the next. Task 4 of project 2
                // gives (14 + 4) % 30 - 5, so it is due in 13 days, 12 hours after the start of
                // the day.
                compito->scadenza = calendario.aggiungiGiorni(oggi, (p * 7 + t) % 30 - 5)->addSecs(3600 * (8 + t % 10));
            }
            // The last task of each project is the waiting one, and it has no deadline, because 19
            // % 4 is 3 and the branch above skips it.
            if (t == 19)
                compito->aspettoDal = oggi;
        }
    }
    ctx.salva();
}

// The floor: one durable replacement of a file, with any failure ending the program so that a
// broken round cannot count as a fast one.
void scriviGrezzo(const QString& percorso, const QByteArray& dati)
{
    const QByteArray destinazione = QFile::encodeName(percorso);
    const QByteArray temporaneo = destinazione + ".tmp";
    const int fd = ::open(temporaneo.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // The order is what makes the replacement durable: the data is flushed before the rename gives
    // it its final name, so that name does not refer to contents still unwritten. The || chain
    // stops at the first failure, and a short write counts as one. The temporary file sits beside
    // its destination because rename works only within one file system.
    if (fd < 0 || ::write(fd, dati.constData(), size_t(dati.size())) != dati.size() || ::fsync(fd) != 0
        || ::close(fd) != 0 || ::rename(temporaneo.constData(), destinazione.constData()) != 0) {
        std::perror("grezzo");
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir casa;
    QDir().mkpath(PercorsiCondivisi::contenitore(PercorsiCondivisi::strada, casa.path()));

    Archivio archivio{std::shared_ptr<persistenza::Contenitore>(contenitoreInMemoria())};
    riempi(archivio);
    sistema::CambioGiorno giorni(archivio.orologio, [] { return QTimeZone::systemTimeZone(); });
    sistema::AvvisiSistema avvisi(giorni, false);
    // The writer is not added to the archive as an observer; the loop below calls it directly, so
    // each round makes one call under the clock.
    const auto scrittore = std::make_shared<ScrittoreIstantanea>(
        casa.path(), [] {}, avvisi);

    std::vector<double> costruzioni;
    std::vector<double> nostri;
    QElapsedTimer t;
    for (int i = 0; i < giri; ++i) {
        t.start();
        // Building is timed by itself and its result is not used further. It tells how much of the
        // writer's time goes into making the snapshot before any byte is written.
        const Istantanea istantanea =
            CostruttoreIstantanea::costruisci(archivio, archivio.orologio(), archivio.calendario());
        costruzioni.push_back(double(t.nsecsElapsed()) / 1e6);
        t.start();
        scrittore->archivioCambiato(archivio);
        nostri.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // The problem is looked at once, after the timed rounds, and before the file is read back,
    // since the floor needs a snapshot that was really written.
    if (scrittore->problema()) {
        std::fprintf(stderr, "%s\n", qPrintable(*scrittore->problema()));
        return 1;
    }

    QFile scritta(PercorsiCondivisi::istantanea(scrittore->cartella()));
    scritta.open(QIODevice::ReadOnly);
    // The floor writes these exact bytes, so both sides put the same amount on disk.
    const QByteArray byte = scritta.readAll();
    // The raw file lies under the same temporary home as the snapshot, so the two are compared on
    // the same storage.
    const QString grezzo = QDir(casa.path()).filePath("grezzo.json");
    std::vector<double> grezzi;
    for (int i = 0; i < giri; ++i) {
        t.start();
        scriviGrezzo(grezzo, byte);
        grezzi.push_back(double(t.nsecsElapsed()) / 1e6);
    }

    const double nostro = mediana(nostri);
    const double crudo = mediana(grezzi);
    std::printf("%d compiti in %d progetti, %lld byte; solo costruzione: %.2f ms\n", progetti * compitiPerProgetto,
                progetti, qlonglong(byte.size()), mediana(costruzioni));
    // The ratio sets the writer's whole call against the bare write: 12 ms against 3 ms would
    // print 4.00. The time for building alone is printed on the line before and does not enter it.
    std::printf("istantanea ms=%.3f grezzo_ms=%.3f rapporto=%.2f\n", nostro, crudo, nostro / crudo);
    return 0;
}
