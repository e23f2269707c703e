#pragma once

#include "Piattaforma/Persistenza/Contesto.h"

#include <memory>

struct sqlite3;

namespace persistenza {

// A store: one SQLite database (a file in WAL mode, or memory) with its main context.
class Contenitore {
public:
    // Opens the store file, creating it when absent. A file that is not one of our
    // stores, is damaged or comes from a newer version is refused (Errore) and left
    // exactly as it was.
    static std::unique_ptr<Contenitore> suDisco(const QString& percorso, const Schema& schema);
    // A store held in memory only; independent of every other.
    static std::unique_ptr<Contenitore> inMemoria(const Schema& schema);

    ~Contenitore();
    Contenitore(const Contenitore&) = delete;
    Contenitore& operator=(const Contenitore&) = delete;

    Contesto& contesto() { return *contesto_; }

private:
    Contenitore(sqlite3* db, const Schema& schema);
    void prepara(bool nuovo, bool suDisco);
    void crea();

    sqlite3* db_;
    Schema schema_;
    std::unique_ptr<Contesto> contesto_;
};

} // namespace persistenza
