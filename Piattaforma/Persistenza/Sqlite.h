#pragma once

#include "Piattaforma/Persistenza/Errore.h"

#include <QString>
#include <QVariant>

#include <sqlite3.h>

namespace persistenza {

// A prepared statement with bound values; every value goes in as a parameter.
class Istruzione {
public:
    Istruzione(sqlite3* db, const QString& sql, Errore::Tipo seFallisce);
    ~Istruzione();
    Istruzione(const Istruzione&) = delete;
    Istruzione& operator=(const Istruzione&) = delete;

    void lega(int posizione, const QVariant& valore);
    // True while a row is available.
    bool passo();
    void esegui();
    void azzera();
    QVariant colonna(int i) const;
    int colonne() const;

private:
    [[noreturn]] void fallisci(const char* dove) const;

    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
    Errore::Tipo seFallisce_;
};

// Runs a statement without parameters and results.
void esegui(sqlite3* db, const QString& sql, Errore::Tipo seFallisce);

QString virgolette(const QString& nome);

} // namespace persistenza
