/*
 * Wraps a SQLite statement from preparation to release and turns its failures into Errore
 * exceptions. Values are bound with lega, rows are fetched with passo and read with colonna, and
 * azzera readies the statement for another run. Errors pass through fallisci, which picks the type
 * the caller gave unless the file itself proves to be the problem.
 */
#include "Piattaforma/Persistenza/Sqlite.h"

namespace persistenza {

Istruzione::Istruzione(sqlite3* db, const QString& sql, Errore::Tipo seFallisce) : db_(db), seFallisce_(seFallisce)
{
    const QByteArray testo = sql.toUtf8();
    // If this fails, st_ stays null: the reset in fallisci then does nothing, and there is no
    // statement left to free although the destructor will not run.
    if (sqlite3_prepare_v2(db_, testo.constData(), int(testo.size()), &st_, nullptr) != SQLITE_OK)
        fallisci("preparazione");
}

Istruzione::~Istruzione()
{
    sqlite3_finalize(st_);
}

void Istruzione::lega(int posizione, const QVariant& valore)
{
    // Bind positions count from 1, while the columns read by colonna count from 0.
    int esito = SQLITE_OK;
    if (!valore.isValid()) {
        esito = sqlite3_bind_null(st_, posizione);
    } else if (valore.typeId() == QMetaType::Double) {
        esito = sqlite3_bind_double(st_, posizione, valore.toDouble());
    } else if (valore.typeId() == QMetaType::LongLong || valore.typeId() == QMetaType::Int) {
        esito = sqlite3_bind_int64(st_, posizione, valore.toLongLong());
    } else {
        const QByteArray testo = valore.toString().toUtf8();
        // The bytes belong to a local array that dies at the end of this block, so
        // SQLITE_TRANSIENT makes SQLite take its own copy.
        esito = sqlite3_bind_text(st_, posizione, testo.constData(), int(testo.size()), SQLITE_TRANSIENT);
    }
    if (esito != SQLITE_OK)
        fallisci("valore");
}

bool Istruzione::passo()
{
    const int esito = sqlite3_step(st_);
    if (esito == SQLITE_ROW)
        return true;
    if (esito != SQLITE_DONE)
        fallisci("esecuzione");
    return false;
}

void Istruzione::esegui()
{
    // A single step is enough for a statement without rows; if there are rows, the reset drops
    // them. Bindings are cleared too, so parameters must be bound again before the next run.
    passo();
    azzera();
}

void Istruzione::azzera()
{
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
}

QVariant Istruzione::colonna(int i) const
{
    switch (sqlite3_column_type(st_, i)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(st_, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(st_, i);
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st_, i)),
                                 sqlite3_column_bytes(st_, i));
    }
}

int Istruzione::colonne() const
{
    return sqlite3_column_count(st_);
}

void Istruzione::fallisci(const char* dove) const
{
    // Code and message are read before the reset below, which can itself touch the connection's
    // error state.
    const int codice = sqlite3_extended_errcode(db_);
    const QString messaggio = QStringLiteral("%1: %2 (%3)")
                                  .arg(QString::fromLatin1(dove), QString::fromUtf8(sqlite3_errmsg(db_)))
                                  .arg(codice);
    sqlite3_reset(st_);
    // What the file turned out to be matters more than what we were doing.
    Errore::Tipo tipo = seFallisce_;
    // The low byte of an extended code is the primary one: 267 & 0xff is 11, SQLITE_CORRUPT.
    if ((codice & 0xff) == SQLITE_CORRUPT)
        tipo = Errore::Tipo::danneggiato;
    else if ((codice & 0xff) == SQLITE_NOTADB)
        tipo = Errore::Tipo::nonUnArchivio;
    throw Errore(tipo, messaggio);
}

void esegui(sqlite3* db, const QString& sql, Errore::Tipo seFallisce)
{
    Istruzione(db, sql, seFallisce).esegui();
}

// Quotes a name for use as an SQL identifier, doubling inner quotes: a"b becomes "a""b".
QString virgolette(const QString& nome)
{
    return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

} // namespace persistenza
