#pragma once

#include "Piattaforma/Agenda/TipoEntita.h"

#include <QString>

namespace agenda {

enum class TipoSorgente { locale, calDAV, altro };

// An account that holds calendars and lists: this computer, a CalDAV server, anything else.
struct Sorgente {
    QString id;
    TipoSorgente tipo = TipoSorgente::locale;
    QString titolo;
    bool accettaEventi = true;
    bool accettaPromemoria = true;

    bool accetta(TipoEntita t) const { return t == TipoEntita::evento ? accettaEventi : accettaPromemoria; }
    bool operator==(const Sorgente&) const = default;
};

// The title a person reads. The stored titles of this computer's source and of the account
// stay as the other programs sharing the file know them; here they read as this platform's.
QString titoloMostrato(const Sorgente& sorgente);

} // namespace agenda
