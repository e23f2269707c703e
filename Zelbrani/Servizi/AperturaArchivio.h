#pragma once

#include "Piattaforma/Persistenza/Contenitore.h"

#include <QString>

#include <memory>
#include <optional>

// The data folder, $XDG_DATA_HOME/Zelbrani (default ~/.local/share/Zelbrani).
QString cartellaDati();

struct ArchivioAperto {
    std::unique_ptr<persistenza::Contenitore> contenitore;
    // Set when the file could not be opened and the store lives in memory.
    std::optional<QString> avviso;
};

// Opens "Zelbrani.store" in the folder (made 0700 when missing). When that fails the
// store lives in memory and the file is left as it was; a store that cannot be made
// even in memory throws.
ArchivioAperto apriArchivio(const QString& cartella);
