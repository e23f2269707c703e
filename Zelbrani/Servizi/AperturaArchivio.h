#pragma once

#include "Piattaforma/Persistenza/Contenitore.h"

#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

// The data folder, $XDG_DATA_HOME/Zelbrani (default ~/.local/share/Zelbrani).
QString cartellaDati();

struct ArchivioAperto {
    std::unique_ptr<persistenza::Contenitore> contenitore;
    // Set when the chosen store could not be opened and a fresh one lives in memory.
    std::optional<QString> avviso;
};

// Not even a store in memory could be made: the program cannot go on.
class ArchivioImpossibile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Opens "Zelbrani.store" in the folder (made 0700 when missing), or a store in memory.
// When that fails the store lives in memory, the failure is logged and the file is left as
// it was; a store that cannot be made even in memory throws ArchivioImpossibile.
ArchivioAperto apriArchivio(const QString& cartella, bool inMemoria = false);
