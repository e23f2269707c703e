#pragma once

#include "Piattaforma/Agenda/Elemento.h"

namespace agenda {

// Two changes of one item against the version both started from, merged property by property:
// a property only we changed is ours, any other is the server's. Identifier and list are ours.
Elemento unisci(const Elemento& base, const Elemento& nostro, const Elemento& loro);

} // namespace agenda
