#pragma once

#include <QString>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace agenda {

// A thin owner of one SQLite connection. Values always travel as bound parameters;
// every failure becomes Errore(interno) with SQLite's message.
class ConnessioneSqlite {
public:
    class Istruzione {
    public:
        Istruzione(sqlite3* db, const char* sql);
        ~Istruzione();
        Istruzione(const Istruzione&) = delete;
        Istruzione& operator=(const Istruzione&) = delete;

        Istruzione& lega(int posto, const QString& testo);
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
        sqlite3* db_;
        sqlite3_stmt* st_ = nullptr;
    };

    // How long a statement waits for another process's lock before it fails.
    static constexpr int attesaMs = 10000;

    explicit ConnessioneSqlite(const QString& percorso);
    ~ConnessioneSqlite();
    ConnessioneSqlite(const ConnessioneSqlite&) = delete;
    ConnessioneSqlite& operator=(const ConnessioneSqlite&) = delete;

    void esegui(const char* sql);
    Istruzione prepara(const char* sql) { return Istruzione(db_, sql); }
    qint64 versioneDati();

private:
    sqlite3* db_ = nullptr;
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

}
