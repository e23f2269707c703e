// Saving one changed task in a large store, against a bare SQLite commit of one row.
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

constexpr int progetti = 500;
constexpr int compitiPerProgetto = 20;
constexpr int giri = 1000;

double p95(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[std::size_t(double(v.size() - 1) * 0.95)];
}

void riempi(const QString& file)
{
    auto c = contenitoreSuDisco(file);
    auto& ctx = c->contesto();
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
            compito->nota = QStringLiteral("una nota di qualche parola");
            compito->ordineManuale = t;
        }
    }
    ctx.salva();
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
        c.contesto().cerca<Compito>([&](const Compito& x) { return x.id == cercato; }).front()->titolo =
            QStringLiteral("cambiato %1").arg(i);
        t.start();
        c.contesto().salva();
        tempi.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return tempi;
}

void sql(sqlite3* db, const char* testo)
{
    if (sqlite3_exec(db, testo, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

std::vector<double> grezzo(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    sql(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
    sql(db, "CREATE TABLE t(k INTEGER PRIMARY KEY, titolo TEXT, nota TEXT, n INTEGER)");
    sql(db, "BEGIN");
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO t(titolo, nota, n) VALUES (?, 'una nota di qualche parola', ?)", -1, &ins, nullptr);
    for (int i = 0; i < progetti * compitiPerProgetto; ++i) {
        sqlite3_bind_text(ins, 1, "Compito del progetto", -1, SQLITE_STATIC);
        sqlite3_bind_int(ins, 2, i);
        sqlite3_step(ins);
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    sql(db, "COMMIT");
    sqlite3_stmt* upd = nullptr;
    sqlite3_prepare_v2(db, "UPDATE t SET titolo = ? WHERE k = ?", -1, &upd, nullptr);
    std::vector<double> tempi;
    QElapsedTimer t;
    for (int i = 0; i < giri; ++i) {
        const QByteArray titolo = QByteArray("cambiato ") + QByteArray::number(i);
        t.start();
        sqlite3_bind_text(upd, 1, titolo.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(upd, 2, (i * 7919) % (progetti * compitiPerProgetto) + 1);
        sqlite3_step(upd);
        sqlite3_reset(upd);
        tempi.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    sqlite3_finalize(upd);
    sqlite3_close(db);
    return tempi;
}

} // namespace

int main()
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath("Zelbrani.store");
    riempi(file);

    QElapsedTimer apertura;
    apertura.start();
    auto c = contenitoreSuDisco(file);
    const auto primi = c->contesto().cerca<Progetto>([](const Progetto& p) { return p.statoRaw == "attivo"; });
    const double aperturaMs = double(apertura.nsecsElapsed()) / 1e6;

    const double nostro = p95(salvaUnoAllaVolta(*c));
    const double crudo = p95(grezzo(cartella.filePath("grezzo.sqlite")));
    std::printf("apertura e prima ricerca: %.1f ms (%zu progetti)\n", aperturaMs, primi.size());
    std::printf("salvataggio p95_ms=%.3f grezzo_p95_ms=%.3f rapporto=%.2f apertura_ms=%.1f\n", nostro, crudo,
                nostro / crudo, aperturaMs);
    return 0;
}
