// A check of the iPhone bridge that finds «Prossime cose» already right, on the local agenda
// file and a store on disk with 10,000 tasks in 500 active projects, against the work it
// cannot avoid: the list's rows straight from SQLite and a walk of the tasks, which the
// program holds in memory. A check follows every save, so its 95th percentile is what the
// user may feel.
#include "Banco.h"
#include "CompitiPiani.h"
#include "LetturaGrezza.h"
#include "Piattaforma/Agenda/BancaFile.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Contenitori.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Promemoria/PonteIPhone.h"
#include "ZelbraniKit/Promemoria/PromemoriaEventKit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// 500 projects of 20 tasks make the 10,000 tasks. The project count is also the number of rows the
// bridge must have before anything is timed.
constexpr int progetti = 500;
constexpr int compitiPerProgetto = 20;
constexpr int giri = 200;
// The agenda file grants access under this name and the adapter is built with it, so both must use
// the same one.
const QString kolva = QStringLiteral("it.tembrix.Zelbrani");

using banco::p95;

// Fills the store with a fixed pattern and saves once at the end. In each project tasks 2 to 18
// are neither done nor waiting, so no project is left without something to do.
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
            // Tasks 3, 7, 11, 15 and 19 get no deadline, which leaves 15 of 20 with one.
            if (t % 4 != 3) {
                compito->haOra = t % 2 == 0;
                // Days run from 5 before today to 24 after, hours from 8 to 17. Project 1, task 4:
                // (7 + 4) % 30 - 5 is 6 days ahead, and 8 + 4 hours after the day's start.
                compito->scadenza = calendario.aggiungiGiorni(oggi, (p * 7 + t) % 30 - 5)->addSecs(3600 * (8 + t % 10));
            }
            compito->fatto = t < 2;
            // Task 19 is one of those without a deadline, so no task both waits and has one.
            if (t == 19)
                compito->aspettoDal = oggi;
        }
    }
    ctx.salva();
}

void esci(const char* perche)
{
    std::fprintf(stderr, "%s\n", perche);
    std::exit(1);
}

// Runs a task to its end on the event loop.
QCoro::Task<> segui(QCoro::Task<> t, bool& finito)
{
    // The flag is set after the awaited task has ended, which is what the loop in finisci watches
    // for.
    co_await std::move(t);
    finito = true;
}

// Turns a coroutine into a blocking call. The flag and the task live here until the loop ends,
// since the coroutine writes to the flag by reference. processEvents() does not sleep when the
// queue is empty, so no wake-up delay enters the times; a task that ends at once skips the loop.
void finisci(QCoro::Task<> t)
{
    bool finito = false;
    auto lavoro = segui(std::move(t), finito);
    while (!finito)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir cartella;
    const QString fileArchivio = cartella.filePath("Zelbrani.store");
    const QString fileAgenda = cartella.filePath("Agenda.sqlite");

    Archivio archivio{std::shared_ptr<persistenza::Contenitore>(contenitoreSuDisco(fileArchivio))};
    riempi(archivio);
    auto banca = std::make_shared<agenda::BancaFile>(fileAgenda);
    // Access is granted before the bridge starts, on the same agenda object that the adapter uses.
    banca->impostaAccesso(kolva, agenda::TipoEntita::promemoria, agenda::StatoAccesso::completo);
    auto adattatore = std::make_shared<PromemoriaEventKit>(banca, kolva);
    const Calendario calendario = archivio.calendario();
    int salvataggi = 0;
    // The bridge starts with no saved rows. Its last callback only counts the times it hands rows
    // over for saving, which later shows whether a check changed any.
    auto ponte = std::make_shared<PonteIPhone>(
        adattatore, [calendario] { return calendario; }, [] { return QDateTime::currentDateTimeUtc(); }, false,
        PonteIPhone::RigheSalvate(), [&salvataggi](const PonteIPhone::RigheSalvate&) { ++salvataggi; });
    // The first start and one check run untimed, so the lists and rows are already made when the
    // timed checks begin.
    finisci(ponte->avvia(archivio));
    finisci(ponte->controllaNovita());
    if (ponte->righe().size() != progetti || ponte->problema())
        esci("le righe di «Prossime cose» non sono pronte");
    const QString elenco = adattatore->elenco(PonteIPhone::elencoProssimeCose);
    // Taken after the warm-up, so the saves of the first start do not count as changes.
    const int salvataggiPrima = salvataggi;

    std::vector<double> controlli;
    QElapsedTimer t;
    for (int i = 0; i < giri; ++i) {
        t.start();
        finisci(ponte->controllaNovita());
        controlli.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // If a timed check had saved rows, the figure would include writing and not just finding
    // everything right.
    if (salvataggi != salvataggiPrima || ponte->problema())
        esci("un controllo ha cambiato qualcosa");

    sqlite3* agenda = banco::apriInLettura(fileAgenda);
    // Prepared once for all the passes, so the floor counts reading rows and not parsing SQL.
    sqlite3_stmt* righe = banco::prepara(agenda, "SELECT id, elenco, dati FROM elementi WHERE tipo = 0 AND elenco = ?");
    const QByteArray id = elenco.toUtf8();
    sqlite3_bind_text(righe, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
    // The plain copy is built before the timer starts; only the walk over it is timed.
    const auto piano = banco::archivioPiano(archivio.contesto());
    std::vector<double> grezzi;
    qint64 byte = 0;
    std::int64_t somma = 0;
    for (int i = 0; i < giri; ++i) {
        t.start();
        // The bytes are those of one pass, replaced each time, while the sum grows over all
        // passes. Both are checked below, so an empty read cannot pass for a fast floor.
        byte = banco::leggiTutto(agenda, righe);
        somma += banco::percorri(piano);
        grezzi.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // The statement goes first, because sqlite3_close() refuses to close a connection that still
    // has one.
    sqlite3_finalize(righe);
    sqlite3_close(agenda);
    if (byte == 0 || somma == 0)
        esci("il pavimento non ha letto nulla");

    const double controllo = p95(controlli);
    const double grezzo = p95(grezzi);
    // The project count is printed again as the number of rows, which the check after the warm-up
    // found equal.
    std::printf("%d compiti in %d progetti, %d righe, %lld byte letti a mano per giro\n", progetti * compitiPerProgetto,
                progetti, progetti, qlonglong(byte));
    // The ratio divides one 95th percentile by the other: 3 ms against 1.5 ms prints 2.00.
    std::printf("prossime controllo_p95_ms=%.3f grezzo_p95_ms=%.3f rapporto=%.2f\n", controllo, grezzo,
                controllo / grezzo);
    return 0;
}
