#pragma once

// The bare SQLite the floors use: a file opened to read, a statement prepared, and every
// column of every row taken as a reader must take them, each step checked, since a failed
// step would make a floor look fast.
#include <QString>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace banco {

[[noreturn]] inline void fallito(sqlite3* db)
{
    std::fprintf(stderr, "%s\n", db ? sqlite3_errmsg(db) : "nessun database");
    std::exit(1);
}

inline sqlite3* apriInLettura(const QString& percorso)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(percorso.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        fallito(db);
    return db;
}

inline sqlite3_stmt* prepara(sqlite3* db, const char* sql)
{
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &q, nullptr) != SQLITE_OK)
        fallito(db);
    return q;
}

// The bytes of every column of every row, read as text; the statement is reset for the next
// round with its bindings kept.
inline qint64 leggiTutto(sqlite3* db, sqlite3_stmt* q)
{
    qint64 byte = 0;
    int passo = SQLITE_ROW;
    while ((passo = sqlite3_step(q)) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(q); ++c) {
            sqlite3_column_text(q, c);
            byte += sqlite3_column_bytes(q, c);
        }
    if (passo != SQLITE_DONE)
        fallito(db);
    sqlite3_reset(q);
    return byte;
}

} // namespace banco
