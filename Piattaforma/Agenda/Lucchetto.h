#pragma once

#include <QString>

namespace agenda {

// An exclusive flock on a side file, held by whoever creates or prepares the database so that
// two processes never switch its journal mode at once: SQLite gives up on that switch at once,
// whatever its busy timeout says. Waits at most `attesaMs`, then throws Errore(interno).
class Lucchetto {
public:
    Lucchetto(const QString& percorso, int attesaMs);
    ~Lucchetto();
    Lucchetto(const Lucchetto&) = delete;
    Lucchetto& operator=(const Lucchetto&) = delete;

    void rilascia();

private:
    int descrittore_ = -1;
};

} // namespace agenda
