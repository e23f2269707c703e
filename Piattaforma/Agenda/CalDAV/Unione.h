#pragma once

#include "Piattaforma/Agenda/Elemento.h"

#include <QRegularExpression>

#include <optional>

namespace agenda {

// Two changes of one item against the version both started from, merged property by property:
// a property only we changed is ours, any other is the server's. Identifier and list are ours.
// Lines of the notes that match `proprie` are the program's own field: one we added stays
// whatever else the server's notes say.
Elemento unisci(const Elemento& base, const Elemento& nostro, const Elemento& loro,
                const std::optional<QRegularExpression>& proprie = std::nullopt);

} // namespace agenda
