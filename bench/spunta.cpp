// One tick of a task on a large real store with every service of the application wired, from
// the call until the last pass it set off has ended (each pass says when it ends), against the
// three durable writes a tick cannot avoid: the store's commit, the mirror's agenda commit and
// the snapshot's write, fsync and rename. The same again on a store of 1,000 tasks, in a child
// process of its own. The line before the figures says where the time goes.
#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Sistema/Registro.h"
#include "Zelbrani/Servizi/Servizi.h"
#include "ZelbraniKit/Modello/Contenitori.h"
#include "ZelbraniKit/Widget/PercorsiCondivisi.h"
#include "bench/AgendaGrande.h"
#include "bench/ArchivioGrande.h"
#include "bench/Misura.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

using banco::p95;
constexpr int conScadenzaPerProgetto = 6;
constexpr int giri = 100;
constexpr int progettiPiccolo = 50;
// A tick whose passes have not ended by then is a fault, not a figure.
constexpr qint64 limiteMs = 10'000;

using banco::fallisci;
using banco::ms;

// Marks the moment the store told it of a save, at its place in the observer list.
class Sonda final : public OsservatoreArchivio {
public:
    explicit Sonda(const QElapsedTimer& orologio) : orologio_(orologio) { }
    void archivioCambiato(Archivio&) override { quando = ms(orologio_); }

    double quando = 0;

private:
    const QElapsedTimer& orologio_;
};

// What the passes of the services say of themselves: whether any is running, asked for or
// still to be told of a change, and when the last one ended.
class Passi {
public:
    Passi(Dati& dati, agenda::Banca& banca, const QElapsedTimer& orologio) : dati_(dati), orologio_(orologio)
    {
        // A notice of the database is queued to its readers; this one is queued after theirs.
        QObject::connect(
            &banca, &agenda::Banca::cambiato, &banca, [this] { ++emessi; }, Qt::DirectConnection);
        QObject::connect(
            &banca, &agenda::Banca::cambiato, &banca, [this] { ++consegnati; }, Qt::QueuedConnection);
        const auto fine = [this] { ultimaFine = ms(orologio_); };
        QObject::connect(dati.scadenze.get(), &SincronizzatoreScadenze::passoFinito, fine);
        QObject::connect(dati.iPhone.get(), &PonteIPhone::lavoroFinito, fine);
        QObject::connect(dati.condivisione.get(), &Condivisione::lavoroFinito, fine);
    }

    bool quieti() const { return emessi == consegnati && !dati_.iPhone->inAttesa() && !dati_.condivisione->inAttesa(); }
    int specchio() const { return dati_.scadenze->passi(); }
    int ponte() const { return dati_.iPhone->controlli(); }

    double ultimaFine = 0;

private:
    Dati& dati_;
    const QElapsedTimer& orologio_;
    qint64 emessi = 0;
    qint64 consegnati = 0;
};

// Runs the loop until every pass the tick set off has ended; the answer is the time spent
// working, without the waits between.
double finoAllaFine(const Passi& passi, const QElapsedTimer& orologio, qint64 limite = limiteMs)
{
    QAbstractEventDispatcher* coda = QAbstractEventDispatcher::instance();
    double lavoro = 0;
    while (!passi.quieti()) {
        if (orologio.elapsed() > limite)
            fallisci("i passi della spunta non finiscono");
        QElapsedTimer passo;
        passo.start();
        if (coda->processEvents(QEventLoop::AllEvents))
            lavoro += ms(passo);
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

// One single-row UPDATE committed durably, as the store and the agenda file commit.
class CommitGrezzo {
public:
    CommitGrezzo(const QString& file, const char* sql)
    {
        if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
            || sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK
            || sqlite3_busy_timeout(db, 5000) != SQLITE_OK || sqlite3_prepare_v2(db, sql, -1, &q, nullptr) != SQLITE_OK)
            fallisci("file grezzo non aperto");
    }
    ~CommitGrezzo()
    {
        sqlite3_finalize(q);
        sqlite3_close(db);
    }

    void esegui(int i)
    {
        const QByteArray testo = QByteArray("cambiato ") + QByteArray::number(i);
        if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            fallisci("BEGIN grezzo non riuscito");
        sqlite3_bind_text(q, 1, testo.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(q, 2, i % 100 + 1);
        if (sqlite3_step(q) != SQLITE_DONE || sqlite3_changes(db) != 1)
            fallisci("commit grezzo non riuscito");
        sqlite3_reset(q);
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            fallisci("COMMIT grezzo non riuscito");
    }

private:
    sqlite3* db = nullptr;
    sqlite3_stmt* q = nullptr;
};

// A file of the snapshot's size written beside it, fsynced, renamed over, and its folder fsynced.
void scritturaAtomica(const QString& cartella, const QByteArray& contenuto)
{
    const QByteArray tmp = QFile::encodeName(cartella + QStringLiteral("/grezzo.tmp"));
    const QByteArray fine = QFile::encodeName(cartella + QStringLiteral("/grezzo.json"));
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, contenuto.constData(), size_t(contenuto.size())) != contenuto.size() || ::fsync(fd) != 0
        || ::close(fd) != 0 || ::rename(tmp.constData(), fine.constData()) != 0)
        fallisci("scrittura grezza non riuscita");
    const int dir = ::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0 || ::close(dir) != 0)
        fallisci("fsync della cartella non riuscito");
}

// After the services have gone: the agenda's rows are overwritten with no item in them.
std::vector<double> grezzo(const QString& archivio, const QString& agenda, const QString& cartella)
{
    QFile istantanea(PercorsiCondivisi::istantanea(cartella));
    if (!istantanea.open(QIODevice::ReadOnly))
        fallisci("istantanea non scritta");
    const QByteArray contenuto = istantanea.readAll();
    CommitGrezzo compito(archivio, "UPDATE \"Compito\" SET titolo = ? WHERE rowid = ?");
    CommitGrezzo evento(agenda, "UPDATE elementi SET dati = ? WHERE rowid = ?");
    std::vector<double> tempi;
    QElapsedTimer t;
    for (int i = 0; i < giri; ++i) {
        t.start();
        compito.esegui(i);
        evento.esegui(i);
        scritturaAtomica(cartella, contenuto);
        tempi.push_back(ms(t));
    }
    return tempi;
}

struct Tempi {
    std::vector<double> tick, lavoro, primiOsservatori, specchio, resto;
    int passiSpecchio = 0;
    int controlliPonte = 0;
};

// The figures of a store of `progetti` projects, on a private home.
struct Esito {
    double p95 = 0, lavoro = 0, grezzo = 0, passiSpecchio = 0, controlliPonte = 0;
};

// The ticks on the application's services, made and ended here.
Esito conServizi(int progetti, Dati::Ambiente ambiente, agenda::Banca*& banca, QString& cartellaWidget)
{
    QElapsedTimer orologio;
    Servizi servizi({"kolva"}, std::move(ambiente));
    Dati& dati = *servizi.dati;
    const auto primi = std::make_shared<Sonda>(orologio);
    dati.archivio->aggiungiOsservatore(primi);
    while (!dati.scadenze || !dati.scadenze->ultimaSincronizzazione())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    const auto ultimi = std::make_shared<Sonda>(orologio);
    dati.archivio->aggiungiOsservatore(ultimi);
    Passi passi(dati, *banca, orologio);
    // The first start writes the lists and the calendar, and takes its time.
    orologio.start();
    finoAllaFine(passi, orologio, 60 * limiteMs);
    if (dati.scadenze->problema()
        || dati.agenda->eventiDelCalendario().size() != std::size_t(progetti * conScadenzaPerProgetto))
        fallisci("lo specchio non è completo");

    Tempi tempi;
    for (const QUuid& id : daSpuntare(*dati.archivio)) {
        const int specchioPrima = passi.specchio();
        const int pontePrima = passi.ponte();
        orologio.start();
        servizi.navigazione->segnaFatto(id);
        const double chiamata = ms(orologio);
        passi.ultimaFine = chiamata;
        const double dopo = finoAllaFine(passi, orologio);
        if (!servizi.navigazione->spuntaRecente() || servizi.navigazione->spuntaRecente()->id != id)
            fallisci("la spunta non è stata salvata");
        tempi.tick.push_back(std::max(chiamata, passi.ultimaFine));
        tempi.lavoro.push_back(chiamata + dopo);
        tempi.primiOsservatori.push_back(primi->quando);
        tempi.specchio.push_back(ultimi->quando - primi->quando);
        tempi.resto.push_back(chiamata - ultimi->quando);
        tempi.passiSpecchio += passi.specchio() - specchioPrima;
        tempi.controlliPonte += passi.ponte() - pontePrima;
    }
    if (tempi.tick.size() != std::size_t(giri))
        fallisci("pochi task da spuntare");

    std::vector<double> istantanea;
    for (int i = 0; i < 20; ++i) {
        orologio.start();
        dati.scrittore->archivioCambiato(*dati.archivio);
        istantanea.push_back(ms(orologio));
    }
    std::printf("spunta_parti progetti=%d salvataggio_e_primi_osservatori_p95_ms=%.3f di_cui_istantanea_p95_ms=%.3f "
                "specchio_p95_ms=%.3f resto_p95_ms=%.3f\n",
                progetti, p95(tempi.primiOsservatori), p95(istantanea), p95(tempi.specchio), p95(tempi.resto));
    cartellaWidget = dati.scrittore->cartella();
    return {p95(tempi.tick), p95(tempi.lavoro), 0, double(tempi.passiSpecchio) / giri,
            double(tempi.controlliPonte) / giri};
}

Esito misura(int progetti, QTemporaryDir& radice)
{
    Dati::Ambiente ambiente = Dati::Ambiente::diSistema();
    QDir().mkpath(ambiente.cartella);
    const QString fileArchivio = ambiente.cartella + QStringLiteral("/Zelbrani.store");
    banco::riempi(contenitoreSuDisco(fileArchivio)->contesto(), conScadenzaPerProgetto, progetti);
    const QString fileAgenda = agenda::BancaFile::percorsoPredefinito();
    banco::preparaAgenda(fileAgenda);
    // The widget's container, as the widget host leaves it after its first start.
    const QString casa = radice.filePath("casa");
    QDir().mkpath(PercorsiCondivisi::contenitore(PercorsiCondivisi::strada, casa));
    ambiente.casaVera = [casa] { return casa; };
    agenda::Banca* banca = nullptr;
    ambiente.apriAgenda = [&banca, fileAgenda] {
        auto aperta = std::make_shared<agenda::BancaFile>(fileAgenda);
        banca = aperta.get();
        return aperta;
    };

    QString cartellaWidget;
    Esito esito = conServizi(progetti, std::move(ambiente), banca, cartellaWidget);
    esito.grezzo = p95(grezzo(fileArchivio, fileAgenda, cartellaWidget));
    return esito;
}

void stampa(const char* nome, const Esito& e)
{
    std::printf("%s p95_ms=%.3f lavoro_p95_ms=%.3f grezzo_p95_ms=%.3f passi_specchio=%.2f controlli_ponte=%.2f\n", nome,
                e.p95, e.lavoro, e.grezzo, e.passiSpecchio, e.controlliPonte);
}

// The small store's figures, from a child run of this program on a home of its own.
Esito piccolo(const QString& programma)
{
    QProcess figlio;
    figlio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    figlio.start(programma, {QStringLiteral("--piccolo")});
    if (!figlio.waitForFinished(600'000) || figlio.exitCode() != 0)
        fallisci("la misura del negozio piccolo non è riuscita");
    const QString uscita = QString::fromUtf8(figlio.readAllStandardOutput());
    std::printf("%s", qUtf8Printable(uscita));
    static const QRegularExpression re(
        QStringLiteral("^spunta_piccolo p95_ms=([0-9.]+) lavoro_p95_ms=([0-9.]+) grezzo_p95_ms=([0-9.]+) "
                       "passi_specchio=([0-9.]+) controlli_ponte=([0-9.]+)$"),
        QRegularExpression::MultilineOption);
    const auto m = re.match(uscita);
    if (!m.hasMatch())
        fallisci("la misura del negozio piccolo non ha la sua riga");
    return {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble(),
            m.captured(5).toDouble()};
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir radice;
    banco::cartellePrivate(radice);
    QApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--piccolo"))) {
        stampa("spunta_piccolo", misura(progettiPiccolo, radice));
        return 0;
    }
    const Esito grande = misura(banco::progetti, radice);
    stampa("spunta_grande", grande);
    const Esito uno = piccolo(QCoreApplication::applicationFilePath());
    std::printf("spunta p95_ms=%.3f lavoro_p95_ms=%.3f grezzo_p95_ms=%.3f rapporto=%.2f p95_1k_ms=%.3f "
                "passi_specchio=%.2f controlli_ponte=%.2f\n",
                grande.p95, grande.lavoro, grande.grezzo, grande.p95 / grande.grezzo, uno.p95, grande.passiSpecchio,
                grande.controlliPonte);
    return 0;
}
