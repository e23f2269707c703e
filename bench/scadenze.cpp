// A pass of the deadlines mirror that changes nothing, on a large store already mirrored into
// the local agenda file, against the work it cannot avoid: the events read straight from
// SQLite and a walk of the tasks, which the program holds in memory.
#include "Piattaforma/Agenda/BancaFile.h"
#include "ZelbraniKit/Calendario/AgendaEventKit.h"
#include "ZelbraniKit/Calendario/SincronizzatoreScadenze.h"
#include "ZelbraniKit/Modello/Contenitori.h"
#include "bench/ArchivioGrande.h"
#include "bench/CompitiPiani.h"
#include "bench/LetturaGrezza.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

using banco::p95;
using banco::progetti;
// Used both to fill the store and to check the mirror at the end, which must hold progetti times
// this many events.
constexpr int conScadenzaPerProgetto = 6;
constexpr int giri = 200;

// Opens the agenda file with full access to events already recorded for the application, before
// any mirror is built on it. Both launches go through here, so they start with the same access.
std::shared_ptr<agenda::BancaFile> agendaConAccesso(const QString& file)
{
    auto banca = std::make_shared<agenda::BancaFile>(file);
    banca->impostaAccesso(QString::fromUtf8(sistema::sottosistemaApp), agenda::TipoEntita::evento,
                          agenda::StatoAccesso::completo);
    return banca;
}

// Times the floor: every round reads all the rows of one calendar and then walks the tasks.
std::vector<double> grezzo(persistenza::Contesto& ctx, const QString& agenda, const QString& calendario)
{
    sqlite3* eventi = banco::apriInLettura(agenda);
    sqlite3_stmt* q = banco::prepara(eventi, "SELECT * FROM elementi WHERE elenco = ?");
    const QByteArray id = calendario.toUtf8();
    // SQLite takes its own copy of the id, and a binding outlasts a statement reset, so binding
    // once serves every round.
    sqlite3_bind_text(q, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
    // Built once before the clock starts, so only the walk over it is timed, not its making.
    const auto piano = banco::archivioPiano(ctx);
    std::vector<double> tempi;
    std::int64_t somma = 0;
    QElapsedTimer t;
    for (int i = 0; i < giri; ++i) {
        t.start();
        const qint64 byte = banco::leggiTutto(eventi, q);
        // No bytes means that no event was read, which would make the floor look fast.
        if (byte == 0)
            banco::fallito(eventi);
        // Both results go into a sum tested after the loop, so the compiler cannot drop the walk
        // as unused.
        somma += byte + banco::percorri(piano);
        tempi.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // The statement goes first: sqlite3_close refuses a connection that still has one open.
    sqlite3_finalize(q);
    sqlite3_close(eventi);
    if (somma == 0) {
        std::fprintf(stderr, "nessun compito percorso\n");
        std::exit(1);
    }
    return tempi;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir cartella;
    const QString fileArchivio = cartella.filePath("Zelbrani.store");
    const QString fileAgenda = cartella.filePath("Agenda.sqlite");
    // Declared outside the block because it outlives the first launch: the second one starts from
    // the same preferences as well as the same two files.
    auto preferenze = std::make_shared<MemoriaInRAM>();
    {
        auto contenitore = contenitoreSuDisco(fileArchivio);
        // Filling has to come before the next line, which moves the container into the Archivio
        // and leaves this pointer empty.
        banco::riempi(contenitore->contesto(), conScadenzaPerProgetto);
        Archivio archivio(std::move(contenitore));
        auto agenda = std::make_shared<AgendaEventKit>(preferenze, agendaConAccesso(fileAgenda), nullptr);
        auto specchio = std::make_shared<SincronizzatoreScadenze>(
            agenda, [] { return Calendario::corrente(); }, QStringList{}, [](const QStringList&) {}, false);
        // Blocks until the first mirroring has ended, so the block's objects are not released
        // halfway through it.
        QCoro::waitFor(specchio->avvia(archivio));
        if (specchio->problema()) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(*specchio->problema()));
            return 1;
        }
    }

    // A new launch: the first pass finds every event already right, the rest are timed.
    Archivio archivio(contenitoreSuDisco(fileArchivio));
    auto agenda = std::make_shared<AgendaEventKit>(preferenze, agendaConAccesso(fileAgenda), nullptr);
    auto specchio = std::make_shared<SincronizzatoreScadenze>(
        agenda, [] { return Calendario::corrente(); }, QStringList{}, [](const QStringList&) {}, false);
    // Left out of the timings, since it is the pass of a fresh start; the loop below measures only
    // the repeated ones.
    QCoro::waitFor(specchio->avvia(archivio));
    std::vector<double> tempi;
    QElapsedTimer t;
    for (int i = 0; i < giri; ++i) {
        t.start();
        specchio->aggiorna();
        tempi.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // Checked after the timed passes, so that a mirror which failed or lost events is not reported
    // as a quick one.
    if (specchio->problema()
        || agenda->eventiDelCalendario().size() != std::size_t(progetti * conScadenzaPerProgetto)) {
        std::fprintf(stderr, "lo specchio non è completo\n");
        return 1;
    }

    const double passo = p95(tempi);
    // The floor runs last, on the same tasks, agenda file and calendar the passes have just worked
    // on.
    const double crudo = p95(grezzo(archivio.contesto(), fileAgenda, agenda->calendarioScadenze()));
    std::printf("scadenze passo_p95_ms=%.3f grezzo_p95_ms=%.3f rapporto=%.2f\n", passo, crudo, passo / crudo);
    return 0;
}
