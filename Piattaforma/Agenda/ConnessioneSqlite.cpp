/*
 * Wraps one SQLite connection so that compiled statements are reused and failures surface as
 * exceptions. An Istruzione takes its compiled statement from pronte_ when built and gives it back
 * when destroyed; in between the caller binds values, steps through rows and reads columns. It
 * refers to its connection, so it must be gone before the connection is. Transazione brackets
 * several writes, ending in COMMIT or, without one, in ROLLBACK.
 */
#include "Piattaforma/Agenda/ConnessioneSqlite.h"

#include "Piattaforma/Agenda/Errore.h"

#include <sqlite3.h>

namespace agenda {

namespace {

[[noreturn]] void fallisci(sqlite3* db)
{
    throw Errore(CodiceErrore::interno, QString::fromUtf8(sqlite3_errmsg(db)));
}

} // namespace

ConnessioneSqlite::Istruzione::Istruzione(ConnessioneSqlite& c, const char* sql) : c_(c), sql_(sql), st_(c.prendi(sql_))
{
}

ConnessioneSqlite::Istruzione::~Istruzione()
{
    c_.restituisci(sql_, st_);
}

void ConnessioneSqlite::Istruzione::controlla(int rc) const
{
    if (rc != SQLITE_OK)
        fallisci(c_.db_);
}

ConnessioneSqlite::Istruzione& ConnessioneSqlite::Istruzione::lega(int posto, const QString& testo)
{
    return lega(posto, testo.toUtf8());
}

ConnessioneSqlite::Istruzione& ConnessioneSqlite::Istruzione::lega(int posto, const QByteArray& utf8)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, because the temporary made by the
    // QString overload is gone before the statement is stepped.
    controlla(sqlite3_bind_text(st_, posto, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT));
    return *this;
}

ConnessioneSqlite::Istruzione& ConnessioneSqlite::Istruzione::lega(int posto, const std::optional<QString>& testo)
{
    if (!testo) {
        controlla(sqlite3_bind_null(st_, posto));
        return *this;
    }
    return lega(posto, *testo);
}

ConnessioneSqlite::Istruzione& ConnessioneSqlite::Istruzione::lega(int posto, qint64 numero)
{
    controlla(sqlite3_bind_int64(st_, posto, numero));
    return *this;
}

ConnessioneSqlite::Istruzione& ConnessioneSqlite::Istruzione::lega(int posto, const std::optional<qint64>& numero)
{
    if (!numero) {
        controlla(sqlite3_bind_null(st_, posto));
        return *this;
    }
    return lega(posto, *numero);
}

bool ConnessioneSqlite::Istruzione::passo()
{
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        fallisci(c_.db_);
    return false;
}

void ConnessioneSqlite::Istruzione::esegui()
{
    while (passo()) { }
}

QString ConnessioneSqlite::Istruzione::testo(int colonna) const
{
    // The text is fetched before its size, because fetching may convert the value and change the
    // byte count. A NULL column gives 0 bytes and reads as an empty string.
    const auto* dati = reinterpret_cast<const char*>(sqlite3_column_text(st_, colonna));
    return QString::fromUtf8(dati, sqlite3_column_bytes(st_, colonna));
}

qint64 ConnessioneSqlite::Istruzione::intero(int colonna) const
{
    return sqlite3_column_int64(st_, colonna);
}

bool ConnessioneSqlite::Istruzione::nullo(int colonna) const
{
    return sqlite3_column_type(st_, colonna) == SQLITE_NULL;
}

ConnessioneSqlite::ConnessioneSqlite(const QString& percorso)
{
    const int rc = sqlite3_open_v2(percorso.toUtf8().constData(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) {
        // The message is copied before the close that frees it. The handle is closed here because
        // a constructor that throws gets no destructor call.
        const QString perche = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
        sqlite3_close(db_);
        db_ = nullptr;
        throw Errore(CodiceErrore::interno, perche);
    }
    sqlite3_busy_timeout(db_, attesaMs);
}

ConnessioneSqlite::~ConnessioneSqlite()
{
    // sqlite3_close refuses while compiled statements remain, so the kept ones go first.
    for (sqlite3_stmt* st : std::as_const(pronte_))
        sqlite3_finalize(st);
    sqlite3_close(db_);
}

sqlite3_stmt* ConnessioneSqlite::prendi(const QByteArray& sql)
{
    if (sqlite3_stmt* st = pronte_.take(sql))
        return st;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK)
        fallisci(db_);
    return st;
}

void ConnessioneSqlite::restituisci(const QByteArray& sql, sqlite3_stmt* st)
{
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    // Nested uses of one text each compile a statement: the first to come back is kept, the next
    // is finalized.
    if (pronte_.contains(sql))
        sqlite3_finalize(st);
    else
        pronte_.insert(sql, st);
}

void ConnessioneSqlite::esegui(const char* sql)
{
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fallisci(db_);
}

qint64 ConnessioneSqlite::versioneDati()
{
    // SQLite changes this number when another connection commits, not for commits made here, so
    // only readings from this same connection can be compared.
    Istruzione q = prepara("PRAGMA data_version");
    return q.passo() ? q.intero(0) : 0;
}

Transazione::Transazione(ConnessioneSqlite& c) : c_(c)
{
    // Takes the write lock at the start, so waiting for another writer happens here and not
    // halfway through the changes.
    c_.esegui("BEGIN IMMEDIATE");
}

Transazione::~Transazione()
{
    if (!fatta_) {
        try {
            c_.esegui("ROLLBACK");
        } catch (const Errore&) {
            // Nothing left to undo when SQLite already ended the transaction.
        }
    }
}

void Transazione::conferma()
{
    c_.esegui("COMMIT");
    // Set only after COMMIT succeeds: if it throws, the destructor still tries the rollback.
    fatta_ = true;
}

} // namespace agenda
