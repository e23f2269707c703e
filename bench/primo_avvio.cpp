// The first start of the data side on a large store with an empty agenda file: the mirror
// writes every deadline into a new calendar, the bridge makes its lists and rows, sharing
// looks around. From the start until every pass has ended (each pass says when it ends),
// against reading every task and every event once from their files.
#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Sistema/Registro.h"
#include "Zelbrani/Servizi/Dati.h"
#include "ZelbraniKit/Modello/Contenitori.h"
#include "ZelbraniKit/Widget/PercorsiCondivisi.h"
#include "bench/ArchivioGrande.h"
#include "bench/Misura.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int conScadenzaPerProgetto = 6;
constexpr qint64 limiteMs = 600'000;

using banco::fallisci;
using banco::ms;

// The notices of the database: given, and delivered to a reader queued after the program's own.
struct Avvisi {
    qint64 dati = 0;
    qint64 consegnati = 0;
};

// Whether every pass has run once and none runs, is asked for or waits for a notice.
bool finiti(const Dati& dati, const Avvisi& avvisi)
{
    return dati.scadenze->ultimaSincronizzazione() && dati.iPhone->ultimoControllo()
        && dati.condivisione->ultimoAllineamento() && !dati.iPhone->inAttesa() && !dati.condivisione->inAttesa()
        && avvisi.dati == avvisi.consegnati;
}

// Every row of one query stepped through, each column read as the program's reader would.
int righe(const QString& file, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_stmt* q = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK
        || sqlite3_prepare_v2(db, sql, -1, &q, nullptr) != SQLITE_OK)
        fallisci("lettura grezza non riuscita");
    int n = 0;
    int esito = 0;
    while ((esito = sqlite3_step(q)) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(q); ++c)
            if (sqlite3_column_type(q, c) == SQLITE_TEXT)
                (void)QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, c)),
                                        sqlite3_column_bytes(q, c));
        ++n;
    }
    if (esito != SQLITE_DONE)
        fallisci("lettura grezza interrotta");
    sqlite3_finalize(q);
    sqlite3_close(db);
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir radice;
    banco::cartellePrivate(radice);
    QApplication app(argc, argv);
    Dati::Ambiente ambiente = Dati::Ambiente::diSistema();
    QDir().mkpath(ambiente.cartella);
    const QString fileArchivio = ambiente.cartella + QStringLiteral("/Zelbrani.store");
    banco::riempi(contenitoreSuDisco(fileArchivio)->contesto(), conScadenzaPerProgetto);
    const QString fileAgenda = agenda::BancaFile::percorsoPredefinito();
    {
        // Nothing but the access the user gave both kinds.
        agenda::BancaFile banca(fileAgenda);
        const QString programma = QString::fromUtf8(sistema::sottosistemaApp);
        banca.impostaAccesso(programma, agenda::TipoEntita::evento, agenda::StatoAccesso::completo);
        banca.impostaAccesso(programma, agenda::TipoEntita::promemoria, agenda::StatoAccesso::completo);
    }
    const QString casa = radice.filePath("casa");
    QDir().mkpath(PercorsiCondivisi::contenitore(PercorsiCondivisi::strada, casa));
    ambiente.casaVera = [casa] { return casa; };
    Avvisi avvisi;
    ambiente.apriAgenda = [&avvisi, fileAgenda] {
        auto banca = std::make_shared<agenda::BancaFile>(fileAgenda);
        QObject::connect(banca.get(), &agenda::Banca::cambiato, banca.get(), [&avvisi] { ++avvisi.dati; });
        QObject::connect(
            banca.get(), &agenda::Banca::cambiato, banca.get(), [&avvisi] { ++avvisi.consegnati; },
            Qt::QueuedConnection);
        return banca;
    };

    QElapsedTimer orologio;
    orologio.start();
    double fine = 0;
    int passiSpecchio = 0;
    {
        Dati dati({"kolva"}, std::move(ambiente));
        const auto segna = [&] { fine = ms(orologio); };
        QObject::connect(dati.scadenze.get(), &SincronizzatoreScadenze::passoFinito, segna);
        QObject::connect(dati.iPhone.get(), &PonteIPhone::lavoroFinito, segna);
        QObject::connect(dati.condivisione.get(), &Condivisione::lavoroFinito, segna);
        QAbstractEventDispatcher* coda = QAbstractEventDispatcher::instance();
        while (!finiti(dati, avvisi)) {
            if (orologio.elapsed() > limiteMs)
                fallisci("i passi del primo avvio non finiscono");
            coda->processEvents(QEventLoop::AllEvents);
        }
        passiSpecchio = dati.scadenze->passi();
        if (dati.scadenze->problema() || dati.iPhone->problema()
            || dati.agenda->eventiDelCalendario().size() != std::size_t(banco::progetti * conScadenzaPerProgetto))
            fallisci("il primo avvio non ha scritto tutto");
    }

    QElapsedTimer t;
    t.start();
    const int compiti = righe(fileArchivio, "SELECT * FROM \"Compito\"");
    const int eventi = righe(fileAgenda, "SELECT id, elenco, dati FROM elementi WHERE tipo = 1");
    const double grezzo = ms(t);
    if (compiti != banco::progetti * banco::compitiPerProgetto || eventi != banco::progetti * conScadenzaPerProgetto)
        fallisci("la lettura grezza non ha letto tutto");
    std::printf("primo_avvio ms=%.1f passi_specchio=%d grezzo_ms=%.1f\n", fine, passiSpecchio, grezzo);
    return 0;
}
