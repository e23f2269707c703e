// One tick of a task on a large real store with every service of the application wired, from
// the call until the last pass it set off has ended, against one raw single-row commit on the
// same file. The line before the figures says where the time goes.
#include "Zelbrani/Servizi/Servizi.h"
#include "ZelbraniKit/Modello/Contenitori.h"
#include "ZelbraniKit/Widget/PercorsiCondivisi.h"
#include "bench/AgendaGrande.h"
#include "bench/ArchivioGrande.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using banco::p95;
using banco::progetti;
constexpr int conScadenzaPerProgetto = 6;
constexpr int giri = 200;
// A loop this long without an event means the passes a save set off have all ended.
constexpr qint64 quieteMs = 25;

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Marks the moment the store told it of a save, at its place in the observer list.
class Sonda final : public OsservatoreArchivio {
public:
    explicit Sonda(const QElapsedTimer& orologio) : orologio_(orologio) { }
    void archivioCambiato(Archivio&) override { quando = ms(orologio_); }

    double quando = 0;

private:
    const QElapsedTimer& orologio_;
};

// Runs what the tick left queued (watchers, timers, posted calls) until the loop has been
// quiet a while; the answer is the time spent working, not the wait.
double attendiQuiete()
{
    QAbstractEventDispatcher* coda = QAbstractEventDispatcher::instance();
    double lavoro = 0;
    QElapsedTimer quiete;
    quiete.start();
    while (quiete.elapsed() < quieteMs) {
        QElapsedTimer passo;
        passo.start();
        if (coda->processEvents(QEventLoop::AllEvents)) {
            lavoro += ms(passo);
            quiete.restart();
        }
    }
    return lavoro;
}

std::vector<QUuid> daSpuntare(Archivio& archivio)
{
    std::vector<QUuid> ids;
    for (const CompitoVista& v : archivio.vista(QDateTime::currentDateTimeUtc()))
        if (v.scadenza && int(ids.size()) < giri)
            ids.push_back(v.id);
    return ids;
}

std::vector<double> grezzo(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "UPDATE \"Compito\" SET titolo = ? WHERE rowid = ?", -1, &q, nullptr);
    std::vector<double> tempi;
    QElapsedTimer t;
    for (int i = 0; i < giri; ++i) {
        const QByteArray titolo = QByteArray("cambiato ") + QByteArray::number(i);
        t.start();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_text(q, 1, titolo.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(q, 2, i + 1);
        if (sqlite3_step(q) != SQLITE_DONE || sqlite3_changes(db) != 1) {
            std::fprintf(stderr, "commit grezzo non riuscito: %s\n", sqlite3_errmsg(db));
            std::exit(1);
        }
        sqlite3_reset(q);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        tempi.push_back(ms(t));
    }
    sqlite3_finalize(q);
    sqlite3_close(db);
    return tempi;
}

struct Tempi {
    std::vector<double> tick, primiOsservatori, specchio, resto, dopo;
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir radice;
    for (const char* variabile : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
        const QString cartella = radice.filePath(QString::fromLatin1(variabile));
        QDir().mkpath(cartella);
        QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(variabile, cartella.toUtf8());
    }
    QApplication app(argc, argv);
    Dati::Ambiente ambiente = Dati::Ambiente::diSistema();
    QDir().mkpath(ambiente.cartella);
    const QString fileArchivio = ambiente.cartella + QStringLiteral("/Zelbrani.store");
    banco::riempi(contenitoreSuDisco(fileArchivio)->contesto(), conScadenzaPerProgetto);
    banco::preparaAgenda(agenda::BancaFile::percorsoPredefinito());
    // The widget's container, as the widget host leaves it after its first start.
    const QString casa = radice.filePath("casa");
    QDir().mkpath(PercorsiCondivisi::contenitore(PercorsiCondivisi::strada, casa));
    ambiente.casaVera = [casa] { return casa; };

    QElapsedTimer orologio;
    Servizi servizi({"kolva"}, std::move(ambiente));
    Dati& dati = *servizi.dati;
    const auto primi = std::make_shared<Sonda>(orologio);
    dati.archivio->aggiungiOsservatore(primi);
    while (!dati.scadenze || !dati.scadenze->ultimaSincronizzazione())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    const auto ultimi = std::make_shared<Sonda>(orologio);
    dati.archivio->aggiungiOsservatore(ultimi);
    attendiQuiete();
    if (dati.scadenze->problema()
        || dati.agenda->eventiDelCalendario().size() != std::size_t(progetti * conScadenzaPerProgetto)) {
        std::fprintf(stderr, "lo specchio non è completo\n");
        return 1;
    }

    Tempi tempi;
    for (const QUuid& id : daSpuntare(*dati.archivio)) {
        orologio.start();
        servizi.navigazione->segnaFatto(id);
        const double chiamata = ms(orologio);
        const double dopo = attendiQuiete();
        if (!servizi.navigazione->spuntaRecente() || servizi.navigazione->spuntaRecente()->id != id) {
            std::fprintf(stderr, "la spunta non è stata salvata\n");
            return 1;
        }
        tempi.tick.push_back(chiamata + dopo);
        tempi.primiOsservatori.push_back(primi->quando);
        tempi.specchio.push_back(ultimi->quando - primi->quando);
        tempi.resto.push_back(chiamata - ultimi->quando);
        tempi.dopo.push_back(dopo);
    }
    if (tempi.tick.size() != std::size_t(giri)) {
        std::fprintf(stderr, "pochi task da spuntare\n");
        return 1;
    }

    std::vector<double> istantanea;
    for (int i = 0; i < 50; ++i) {
        orologio.start();
        dati.scrittore->archivioCambiato(*dati.archivio);
        istantanea.push_back(ms(orologio));
    }

    const double spunta = p95(tempi.tick);
    const double crudo = p95(grezzo(fileArchivio));
    std::printf("spunta_parti salvataggio_e_primi_osservatori_p95_ms=%.3f di_cui_istantanea_p95_ms=%.3f "
                "specchio_p95_ms=%.3f resto_p95_ms=%.3f dopo_p95_ms=%.3f\n",
                p95(tempi.primiOsservatori), p95(istantanea), p95(tempi.specchio), p95(tempi.resto), p95(tempi.dopo));
    std::printf("spunta p95_ms=%.3f grezzo_p95_ms=%.3f rapporto=%.2f\n", spunta, crudo, spunta / crudo);
    return 0;
}
