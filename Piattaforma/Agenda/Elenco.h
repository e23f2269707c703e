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
    // Left by the program that made it, kept by every backend and by the server's copy: a
    // program finds what it made even once it forgot the identifier.
    QString marca = {};

    bool accetta(TipoEntita t) const { return t == TipoEntita::evento ? eventi : promemoria; }
    bool operator==(const Elenco&) const = default;
};

} // namespace agenda
