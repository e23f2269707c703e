// Saving one changed task in a large store, against a bare SQLite commit of one row of a copy
// of the store's own task table; the same save right after a read of every task, as an
// observer reads; and one cleanup save of many done tasks, against the same rows deleted by
// bare SQLite. Every bare step is checked: a busy one would make the floor look fast.
#include "ArchivioGrande.h"
#include "LetturaGrezza.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Contenitori.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using banco::compitiPerProgetto;
using banco::p95;
using banco::progetti;

constexpr int giri = 1000;
constexpr int fattiVecchi = 3000;

void riempi(const QString& file)
{
    auto c = contenitoreSuDisco(file);
    banco::riempi(c->contesto(), 0);
}

std::vector<double> salvaUnoAllaVolta(persistenza::Contenitore& c)
{
    std::vector<QUuid> id;
    for (const auto& compito : c.contesto().tutti<Compito>())
        id.push_back(compito->id);
    c.contesto().salva();
    std::vector<double> tempi;
    QElapsedTimer t;
    for (int i = 0; i < giri; ++i) {
        const QUuid cercato = id[std::size_t(i * 7919) % id.size()];
        c.contesto().trova<Compito>(cercato)->titolo = QStringLiteral("cambiato %1").arg(i);
        t.start();
        c.contesto().salva();
        tempi.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return tempi;
}

// What an observer reads after every save: every task with its project, as the passes
// that mirror or share tasks read them; the reminders already taken, as the reminders
// bridge asks; and what the inbox queue and the snapshot ask for.
void leggiComeUnOsservatore(Archivio& archivio)
{
    std::size_t aperti = 0;
    archivio.contesto().leggi<Compito>([&](const Compito& c) {
        const auto p = c.progettoLetto();
        aperti += !c.fatto && p && !p->nome.isEmpty() && !c.titolo.isEmpty();
    });
    const auto importati = archivio.promemoriaImportati();
    const auto voci = archivio.vociDaPromemoria();
    const auto inAttesa = archivio.quantiInAttesa();
    const auto attivi = archivio.progettiAttivi();
    const auto daSmistare = archivio.daSmistare();
    if (aperti == 0 || !importati.empty() || !voci.empty() || inAttesa > aperti || attivi.empty()
        || !daSmistare.empty())
        std::exit(1);
}

std::vector<double> salvaDopoLaLettura(Archivio& archivio)
{
    std::vector<QUuid> id;
    archivio.contesto().leggi<Compito>([&](const Compito& c) { id.push_back(c.id); });
    std::vector<double> tempi;
    QElapsedTimer t;
    for (int i = 0; i < giri; ++i) {
        leggiComeUnOsservatore(archivio);
        archivio.compito(id[std::size_t(i * 7919) % id.size()])->nota = QStringLiteral("letto %1").arg(i);
        t.start();
        archivio.contesto().salva();
        tempi.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return tempi;
}

// Three tasks in ten, spread over every project, were done a month ago.
void segnaFattiVecchi(persistenza::Contesto& ctx, const QDateTime& adesso)
{
    {
        const auto compiti = ctx.tutti<Compito>();
        for (int i = 0; i < fattiVecchi; ++i) {
            const auto& c = compiti[std::size_t(i / 3 * 10 + i % 3)];
            c->fatto = true;
            c->fattoIl = adesso.addDays(-30);
        }
    }
    // Held by no one at the save, so the cleanup after it starts from a settled store.
    ctx.salva();
}

double pulizia(const std::shared_ptr<persistenza::Contenitore>& c, const QDateTime& adesso)
{
    segnaFattiVecchi(c->contesto(), adesso);
    Archivio archivio(c);
    QElapsedTimer t;
    t.start();
    const auto cancellati =
        archivio.cancellaFattiVecchi(CancellaFattiDopo::unaSettimana, adesso, Calendario::corrente());
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (cancellati != fattiVecchi)
        std::exit(1);
    return ms;
}

void sql(sqlite3* db, const char* testo)
{
    if (sqlite3_exec(db, testo, nullptr, nullptr, nullptr) != SQLITE_OK)
        banco::fallito(db);
}

// One step that must write: a busy or failed step would make the floor look fast.
void scrivi(sqlite3* db, sqlite3_stmt* q)
{
    if (sqlite3_step(q) != SQLITE_DONE || sqlite3_changes(db) != 1)
        banco::fallito(db);
    sqlite3_reset(q);
}

sqlite3* apriGrezzo(const QString& file)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(file.toUtf8().constData(), &db) != SQLITE_OK)
        banco::fallito(db);
    sql(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
    return db;
}

// The task table as the store made it, its rows and indexes included.
void copiaCompiti(sqlite3* db, const QString& archivio)
{
    const QByteArray attacca = "ATTACH DATABASE '" + archivio.toUtf8().replace('\'', "''") + "' AS archivio";
    sql(db, attacca.constData());
    sqlite3_stmt* schema = banco::prepara(db,
                                          "SELECT sql FROM archivio.sqlite_master WHERE tbl_name = 'Compito' AND sql "
                                          "IS NOT NULL ORDER BY type = 'index'");
    std::vector<QByteArray> creazioni;
    int passo = SQLITE_ROW;
    while ((passo = sqlite3_step(schema)) == SQLITE_ROW)
        creazioni.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(schema, 0)));
    sqlite3_finalize(schema);
    if (passo != SQLITE_DONE || creazioni.empty())
        banco::fallito(db);
    for (const QByteArray& creazione : creazioni)
        sql(db, creazione.constData());
    sql(db, "INSERT INTO main.\"Compito\" SELECT * FROM archivio.\"Compito\"");
    sql(db, "DETACH DATABASE archivio");
}

std::vector<double> grezzo(const QString& file, const QString& archivio)
{
    sqlite3* db = apriGrezzo(file);
    copiaCompiti(db, archivio);
    sqlite3_stmt* upd = banco::prepara(db, "UPDATE \"Compito\" SET \"titolo\" = ? WHERE _chiave = ?");
    std::vector<double> tempi;
    QElapsedTimer t;
    for (int i = 0; i < giri; ++i) {
        // Not the titles the store's own round left: SQLite writes nothing for a row unchanged.
        const QByteArray titolo = QByteArray("grezzo ") + QByteArray::number(i);
        t.start();
        sqlite3_bind_text(upd, 1, titolo.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(upd, 2, (i * 7919) % (progetti * compitiPerProgetto) + 1);
        scrivi(db, upd);
        tempi.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    sqlite3_finalize(upd);
    sqlite3_close(db);
    return tempi;
}

// The same store, the same done tasks, deleted row by row in one transaction.
double puliziaGrezza(const QString& file, const QDateTime& adesso)
{
    riempi(file);
    segnaFattiVecchi(contenitoreSuDisco(file)->contesto(), adesso);
    sqlite3* db = apriGrezzo(file);
    std::vector<sqlite3_int64> chiavi;
    sqlite3_stmt* scelta = banco::prepara(db, "SELECT _chiave FROM Compito WHERE fatto = 1");
    int passo = SQLITE_ROW;
    while ((passo = sqlite3_step(scelta)) == SQLITE_ROW)
        chiavi.push_back(sqlite3_column_int64(scelta, 0));
    sqlite3_finalize(scelta);
    if (passo != SQLITE_DONE || chiavi.size() != std::size_t(fattiVecchi))
        banco::fallito(db);
    QElapsedTimer t;
    t.start();
    sql(db, "BEGIN IMMEDIATE");
    sqlite3_stmt* via = banco::prepara(db, "DELETE FROM Compito WHERE _chiave = ?");
    for (const auto chiave : chiavi) {
        sqlite3_bind_int64(via, 1, chiave);
        scrivi(db, via);
    }
    sqlite3_finalize(via);
    sql(db, "COMMIT");
    const double ms = double(t.nsecsElapsed()) / 1e6;
    sqlite3_close(db);
    return ms;
}

} // namespace

int main()
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath("Zelbrani.store");
    riempi(file);

    QElapsedTimer apertura;
    apertura.start();
    std::shared_ptr<persistenza::Contenitore> c = contenitoreSuDisco(file);
    const auto primi = c->contesto().cerca<Progetto>([](const Progetto& p) { return p.statoRaw == "attivo"; });
    const double aperturaMs = double(apertura.nsecsElapsed()) / 1e6;

    const double nostro = p95(salvaUnoAllaVolta(*c));
    const double crudo = p95(grezzo(cartella.filePath("grezzo.sqlite"), file));
    Archivio archivio(c);
    const double dopoLettura = p95(salvaDopoLaLettura(archivio));
    const QDateTime adesso = QDateTime::currentDateTimeUtc();
    const double puliziaMs = pulizia(c, adesso);
    const double puliziaGrezzoMs = puliziaGrezza(cartella.filePath("pulizia.store"), adesso);
    std::printf("apertura e prima ricerca: %.1f ms (%zu progetti)\n", aperturaMs, primi.size());
    std::printf("salvataggio p95_ms=%.3f grezzo_p95_ms=%.3f rapporto=%.2f apertura_ms=%.1f dopo_lettura_p95_ms=%.3f "
                "pulizia_ms=%.1f pulizia_grezzo_ms=%.1f\n",
                nostro, crudo, nostro / crudo, aperturaMs, dopoLettura, puliziaMs, puliziaGrezzoMs);
    return 0;
}
