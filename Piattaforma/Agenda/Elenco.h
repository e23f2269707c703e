#pragma once

#include "Piattaforma/Agenda/TipoEntita.h"

#include <QString>

namespace agenda {

// A calendar of events or a list of reminders (one container may hold both kinds).
struct Elenco {
    QString id;
    QString titolo;
    QString sorgente; // identifier of its Sorgente; empty when it has none
    QString colore; // "#RRGGBB" as written, whoever wrote it
    bool eventi = false;
    bool promemoria = true;
    bool modificabile = true;

    bool accetta(TipoEntita t) const { return t == TipoEntita::evento ? eventi : promemoria; }
    bool operator==(const Elenco&) const = default;
};

} // namespace agenda
