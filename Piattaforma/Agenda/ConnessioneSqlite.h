#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace agenda {

// A thin owner of one SQLite connection. Values always travel as bound parameters;
// every failure becomes Errore(interno) with SQLite's message. Each statement is compiled once
// and kept for the next use of the same text, since thousands of rows go through a few of them.
class ConnessioneSqlite {
public:
    class Istruzione {
    public:
        Istruzione(ConnessioneSqlite& c, const char* sql);
        // Hands the statement back to the connection, reset.
        ~Istruzione();
        Istruzione(const Istruzione&) = delete;
        Istruzione& operator=(const Istruzione&) = delete;

        Istruzione& lega(int posto, const QString& testo);
        // Text already in UTF-8.
        Istruzione& lega(int posto, const QByteArray& utf8);
        Istruzione& lega(int posto, const std::optional<QString>& testo);
        Istruzione& lega(int posto, qint64 numero);
        Istruzione& lega(int posto, const std::optional<qint64>& numero);
        // True while a row is ready.
        bool passo();
        void esegui();
        QString testo(int colonna) const;
        qint64 intero(int colonna) const;
        bool nullo(int colonna) const;

    private:
        void controlla(int rc) const;
        ConnessioneSqlite& c_;
        QByteArray sql_;
        sqlite3_stmt* st_ = nullptr;
    };

    // How long a statement waits for another process's lock before it fails.
    static constexpr int attesaMs = 10000;

    explicit ConnessioneSqlite(const QString& percorso);
    ~ConnessioneSqlite();
    ConnessioneSqlite(const ConnessioneSqlite&) = delete;
    ConnessioneSqlite& operator=(const ConnessioneSqlite&) = delete;

    void esegui(const char* sql);
    Istruzione prepara(const char* sql) { return Istruzione(*this, sql); }
    qint64 versioneDati();

private:
    sqlite3_stmt* prendi(const QByteArray& sql);
    void restituisci(const QByteArray& sql, sqlite3_stmt* st);

    sqlite3* db_ = nullptr;
    // Statements not in use, by their text; one in use is out of here, so nesting is safe.
    QHash<QByteArray, sqlite3_stmt*> pronte_;
};

// Holds a write transaction; rolled back unless confirmed.
class Transazione {
public:
    explicit Transazione(ConnessioneSqlite& c);
    ~Transazione();
    void conferma();

private:
    ConnessioneSqlite& c_;
    bool fatta_ = false;
};

} // namespace agenda
