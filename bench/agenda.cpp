// Saving 5,000 events in one handle and committing them once on the local file, as the
// deadlines mirror does on its first pass, against inserting the same rows with bare SQLite.
// Each side runs a few times on fresh files; the medians are printed, as one slow disk flush
// would otherwise decide the figure.
#include "Banco.h"
#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/Deposito.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace agenda;

namespace {

constexpr int eventi = 5000;
constexpr int giri = 5;
const QString kolva = QStringLiteral("it.tembrix.Zelbrani");

// Runs statements that return no rows and ends the whole run on an error, so a failed step can't
// pass for a fast one.
void sql(sqlite3* db, const char* testo)
{
    if (sqlite3_exec(db, testo, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

// Every third event (i = 0, 3, 6) lasts all day and has only dates; the others have only times.
// The saved rows therefore come in both shapes.
QList<Evento> daSalvare(const QString& calendario)
{
    QList<Evento> fuori;
    const QDateTime primo(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);
    for (int i = 0; i < eventi; ++i) {
        Evento e;
        e.elenco = calendario;
        e.titolo = QStringLiteral("Scadenza %1 del progetto Cantiere").arg(i);
        e.note = QStringLiteral("Consegnare la relazione al cliente");
        e.avvisi = {-3600};
        if (i % 3 == 0) {
            e.tuttoIlGiorno = true;
            // The days wrap after 700: i = 699 falls 699 days after 1 January 2026, i = 702 is
            // back on 3 January.
            e.giornoInizio = QDate(2026, 1, 1).addDays(i % 700);
            e.giornoFine = e.giornoInizio.addDays(1);
        } else {
            // One slot an hour, half an hour long: i = 1 runs from 10:00 to 10:30 UTC on 5
            // January.
            e.inizio = primo.addSecs(3600LL * i);
            e.fine = e.inizio.addSecs(1800);
        }
        fuori.append(e);
    }
    return fuori;
}

// Milliseconds of the program's own path. Opening the file, granting access, saving the calendar
// and building the events all come before the clock starts.
double nostro(const QString& file)
{
    auto banca = std::make_shared<BancaFile>(file);
    banca->impostaAccesso(kolva, TipoEntita::evento, StatoAccesso::completo);
    Deposito d(banca, kolva);
    Elenco cal;
    cal.titolo = QStringLiteral("Scadenze");
    cal.sorgente = QString::fromLatin1(BancaFile::idLocale);
    cal.eventi = true;
    cal.promemoria = false;
    const QList<Evento> tutti = daSalvare(d.salvaElenco(cal));
    QElapsedTimer t;
    t.start();
    // Saved with false, the events are left for the one conferma() after the loop, which is timed
    // too.
    for (const Evento& e : tutti)
        d.salva(e, false);
    d.conferma();
    return double(t.nsecsElapsed()) / 1e6;
}

struct Riga {
    QByteArray id, elenco, dati;
    sqlite3_int64 tipo, ricorrente;
    // The SQLite type of each time column, kept beside its value because sqlite3_column_int64
    // gives 0 for NULL as well as for a real 0.
    int tipi[4];
    sqlite3_int64 tempi[4];
};

// Reads back the rows nostro wrote, so that grezzo inserts the same data. Called once nostro has
// returned and its handles are gone.
std::vector<Riga> righeDi(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(
        db, "SELECT id, tipo, elenco, ricorrente, dati, inizio, fine, giorno_inizio, giorno_fine FROM elementi", -1, &q,
        nullptr);
    std::vector<Riga> fuori;
    while (sqlite3_step(q) == SQLITE_ROW) {
        Riga r;
        // The QByteArray takes a copy; SQLite's own text lasts only until the next step.
        r.id = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        r.tipo = sqlite3_column_int64(q, 1);
        r.elenco = reinterpret_cast<const char*>(sqlite3_column_text(q, 2));
        r.ricorrente = sqlite3_column_int64(q, 3);
        r.dati = reinterpret_cast<const char*>(sqlite3_column_text(q, 4));
        // Result columns 5 to 8, in the order of the SELECT; grezzo binds them in the same order
        // as parameters 6 to 9, which count from 1.
        for (int c = 0; c < 4; ++c) {
            r.tipi[c] = sqlite3_column_type(q, 5 + c);
            r.tempi[c] = sqlite3_column_int64(q, 5 + c);
        }
        fuori.push_back(r);
    }
    sqlite3_finalize(q);
    sqlite3_close(db);
    return fuori;
}

double grezzo(const QString& file, const std::vector<Riga>& righe)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    // With these settings a commit waits for the log to be flushed to disk, so the timed span
    // includes that cost.
    sql(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
    sql(db,
        "CREATE TABLE elementi(id TEXT PRIMARY KEY, tipo INTEGER NOT NULL, elenco TEXT, inizio INTEGER, fine INTEGER, "
        "ricorrente INTEGER NOT NULL DEFAULT 0, dati TEXT NOT NULL, giorno_inizio INTEGER, giorno_fine INTEGER);"
        "CREATE INDEX elementi_elenco ON elementi(elenco);"
        "CREATE INDEX elementi_inizio ON elementi(tipo, inizio);"
        "CREATE INDEX elementi_giorni ON elementi(tipo, giorno_inizio);");
    QElapsedTimer t;
    t.start();
    // A single transaction around all the rows; without it each insert would commit, and flush, by
    // itself.
    sql(db, "BEGIN IMMEDIATE");
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(
        db,
        "INSERT INTO elementi(id, tipo, elenco, ricorrente, dati, inizio, fine, giorno_inizio, giorno_fine) "
        "VALUES(?,?,?,?,?,?,?,?,?)",
        -1, &ins, nullptr);
    for (const Riga& r : righe) {
        // SQLITE_STATIC makes SQLite use the bytes in place, which holds because righe outlives
        // the statement and isn't changed.
        sqlite3_bind_text(ins, 1, r.id.constData(), int(r.id.size()), SQLITE_STATIC);
        sqlite3_bind_int64(ins, 2, r.tipo);
        sqlite3_bind_text(ins, 3, r.elenco.constData(), int(r.elenco.size()), SQLITE_STATIC);
        sqlite3_bind_int64(ins, 4, r.ricorrente);
        sqlite3_bind_text(ins, 5, r.dati.constData(), int(r.dati.size()), SQLITE_STATIC);
        for (int c = 0; c < 4; ++c) {
            // NULL has to be bound explicitly: a reset keeps the old bindings, so a skipped column
            // would repeat the previous row's value.
            if (r.tipi[c] == SQLITE_NULL)
                sqlite3_bind_null(ins, 6 + c);
            else
                sqlite3_bind_int64(ins, 6 + c, r.tempi[c]);
        }
        if (sqlite3_step(ins) != SQLITE_DONE) {
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
            std::exit(1);
        }
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    sql(db, "COMMIT");
    // Read after COMMIT but before the close, whose log checkpoint would otherwise be counted.
    const double ms = double(t.nsecsElapsed()) / 1e6;
    sqlite3_close(db);
    return ms;
}

} // namespace

using banco::mediana;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir cartella;
    std::vector<double> nostri;
    std::vector<double> grezzi;
    for (int giro = 0; giro < giri; ++giro) {
        const QString file = cartella.filePath(QStringLiteral("%1/Agenda.sqlite").arg(giro));
        nostri.push_back(nostro(file));
        const std::vector<Riga> righe = righeDi(file);
        // Missing rows would mean less work on both sides and a meaningless ratio, so the run
        // stops here.
        if (righe.size() != std::size_t(eventi)) {
            std::fprintf(stderr, "righe scritte: %zu\n", righe.size());
            return 1;
        }
        grezzi.push_back(grezzo(cartella.filePath(QStringLiteral("grezzo%1.sqlite").arg(giro)), righe));
    }
    const double ms = mediana(nostri);
    const double grezzoMs = mediana(grezzi);
    // The ratio is ours over bare SQLite: 150 ms against 100 ms prints 1.50.
    std::printf("agenda eventi=%d ms=%.1f grezzo_ms=%.1f rapporto=%.2f\n", eventi, ms, grezzoMs, ms / grezzoMs);
    return 0;
}
