#pragma once

#include "Piattaforma/Agenda/StatoAccesso.h"
#include "Piattaforma/Agenda/TipoEntita.h"

#include <QString>

namespace agenda {

// One program's recorded access to one kind of item.
struct Accesso {
    QString programma;
    TipoEntita tipo = TipoEntita::promemoria;
    StatoAccesso stato = StatoAccesso::nonDeterminato;

    bool operator==(const Accesso&) const = default;
};

} // namespace agenda
