// A sharing pass that finds a shared project of 1,000 tasks already aligned with its list on
// the local agenda file, against what it cannot avoid: the list's rows straight from SQLite
// and a walk of the tasks, which the program holds in memory. Our adapter's read of the list
// is reported apart. A pass follows every save, so its 95th percentile is what the user may
// feel.
#include "ZelbraniKit/Condivisione/Condivisione.h"
#include "Banco.h"
#include "CompitiPiani.h"
#include "LetturaGrezza.h"
#include "Piattaforma/Agenda/BancaFile.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Contenitori.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Promemoria/PromemoriaEventKit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int compiti = 1000;
constexpr int giri = 200;
// The same identifier is given full access to the agenda file and handed to the adapter that reads
// and writes it, so the two uses must stay equal.
const QString kolva = QStringLiteral("it.tembrix.Zelbrani");

using banco::p95;

// Fills the store with one project whose tasks vary by index: every third has a two-line note and
// three in four have a deadline. The mix is the same on every run, though the dates move with the
// current day.
std::shared_ptr<Progetto> riempi(Archivio& archivio)
{
    const Calendario calendario = archivio.calendario();
    const QDateTime oggi = calendario.inizioGiorno(archivio.orologio());
    auto& ctx = archivio.contesto();
    auto progetto = std::make_shared<Progetto>();
    ctx.inserisci(progetto);
    progetto->nome = QStringLiteral("Casa");
    for (int t = 0; t < compiti; ++t) {
        auto compito = std::make_shared<Compito>();
        ctx.inserisci(compito);
        compito->impostaProgetto(progetto);
        compito->titolo = QStringLiteral("Compito %1").arg(t);
        compito->nota = t % 3 == 0 ? QStringLiteral("una nota\nsu due righe") : QString();
        compito->ordineManuale = t;
        if (t % 4 != 3) {
            compito->haOra = t % 2 == 0;
            // Deadlines fall from 5 days ago to 24 days ahead, 8 to 17 hours after the start of
            // the day. Task 12 is due in 7 days, 10 hours in, and has a time because it is even;
            // task 3 has no deadline.
            compito->scadenza = calendario.aggiungiGiorni(oggi, t % 30 - 5)->addSecs(3600 * (8 + t % 10));
        }
    }
    ctx.salva();
    return progetto;
}

// Ends the process with code 1. Callers go on as if the checked condition held, so this must not
// return.
void esci(const char* perche)
{
    std::fprintf(stderr, "%s\n", perche);
    std::exit(1);
}

// Waits for a task and drops its value, which lets the same helper serve tasks that return
// nothing. The task is moved into the coroutine, while the flag stays with the caller and must
// outlive it.
template <typename T>
QCoro::Task<> segui(QCoro::Task<T> t, bool& finito)
{
    co_await std::move(t);
    finito = true;
}

// Drives the event loop until the task has ended. The flag is tested first, so a task that
// finishes at once runs no events at all.
template <typename T>
void finisci(QCoro::Task<T> t)
{
    bool finito = false;
    auto lavoro = segui(std::move(t), finito);
    // Events are polled without asking to wait for more, so the thread does not sleep between them
    // and no wake-up delay enters the measured times, at the price of a busy processor.
    while (!finito)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Times the floor giri times and returns the samples in milliseconds. Opening the database,
// preparing the query and copying the tasks to plain values are done once beforehand and stay out
// of the samples.
std::vector<double> grezzo(Archivio& archivio, const QString& agenda, const QString& elenco)
{
    sqlite3* db = banco::apriInLettura(agenda);
    sqlite3_stmt* q = banco::prepara(db, "SELECT id, elenco, dati FROM elementi WHERE tipo = 0 AND elenco = ?");
    const QByteArray id = elenco.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy of the identifier, so the binding does not
    // depend on the life of the byte array.
    sqlite3_bind_text(q, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
    const banco::ArchivioPiano piano = banco::archivioPiano(archivio.contesto());
    std::vector<double> tempi;
    qint64 somma = 0;
    QElapsedTimer t;
    for (int i = 0; i < giri; ++i) {
        t.start();
        // The sum gives the reads a visible result, so they cannot be dropped as unused work, and
        // a zero total afterwards reveals a floor that read nothing.
        somma += banco::leggiTutto(db, q) + banco::percorri(piano);
        tempi.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // The statement goes before the connection: sqlite3_close refuses to close while a prepared
    // statement is still alive.
    sqlite3_finalize(q);
    sqlite3_close(db);
    if (somma == 0)
        esci("il pavimento non ha letto nulla");
    return tempi;
}

// Counts the saves, to tell that a pass changed nothing.
class Conta final : public OsservatoreArchivio {
public:
    void archivioCambiato(Archivio&) override { ++salvataggi; }
    int salvataggi = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir cartella;
    Archivio archivio{
        std::shared_ptr<persistenza::Contenitore>(contenitoreSuDisco(cartella.filePath("Zelbrani.store")))};
    // The store is filled and saved before the observer is added, so this save is not among those
    // counted.
    const auto progetto = riempi(archivio);
    auto banca = std::make_shared<agenda::BancaFile>(cartella.filePath("Agenda.sqlite"));
    banca->impostaAccesso(kolva, agenda::TipoEntita::promemoria, agenda::StatoAccesso::completo);
    auto adattatore = std::make_shared<PromemoriaEventKit>(banca, kolva);
    auto condivisione = std::make_shared<Condivisione>(adattatore, std::make_shared<MemoriaInRAM>(),
                                                       [] { return QDateTime::currentDateTimeUtc(); });
    auto conta = std::make_shared<Conta>();
    archivio.aggiungiOsservatore(conta);
    condivisione->avvia(archivio);
    // Sharing comes first and one full pass follows, so the timed passes start from a project and
    // a list that already agree.
    finisci(condivisione->condividi(progetto));
    finisci(condivisione->allinea());
    const QString elenco = progetto->elencoCondivisoID;
    if (elenco.isEmpty() || condivisione->problema())
        esci("il progetto non è condiviso");
    // Sharing may save as well, so the comparison starts from the count reached here and not from
    // zero.
    const int salvataggiPrima = conta->salvataggi;

    std::vector<double> passi;
    QElapsedTimer t;
    for (int i = 0; i < giri; ++i) {
        t.start();
        finisci(condivisione->allinea());
        passi.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // Had a pass saved anything or met a problem, the times would describe other work than finding
    // everything aligned, so the run is thrown away.
    if (conta->salvataggi != salvataggiPrima || condivisione->problema())
        esci("un passo ha cambiato qualcosa");

    std::vector<double> letture;
    qsizetype voci = 0;
    for (int i = 0; i < giri; ++i) {
        t.start();
        QList<VocePromemoria> lette;
        // The adapter, the list identifier and the output go in as parameters, not captures. The
        // two references hold because finisci does not return before the coroutine has ended.
        finisci([](PromemoriaEventKit& a, QString e, QList<VocePromemoria>& fuori) -> QCoro::Task<> {
            fuori = co_await a.voci(e);
        }(*adattatore, elenco, lette));
        voci = lette.size();
        letture.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // Sharing must have produced one reminder for each task; with fewer, both the passes and the
    // floor would have had less to read.
    if (voci != compiti)
        esci("l'elenco non ha un promemoria per compito");

    const double passo = p95(passi);
    // The floor reads the very file the adapter has been using, through a connection of its own,
    // and only after the passes are timed.
    const double crudo = p95(grezzo(archivio, cartella.filePath("Agenda.sqlite"), elenco));
    std::printf("%d compiti allineati, %lld promemoria letti per giro\n", compiti, qlonglong(voci));
    std::printf("condivisione passo_p95_ms=%.3f grezzo_p95_ms=%.3f rapporto=%.2f lettura_p95_ms=%.3f\n", passo, crudo,
                passo / crudo, p95(letture));
    return 0;
}
