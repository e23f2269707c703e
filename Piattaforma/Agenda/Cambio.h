#pragma once

#include "Piattaforma/Agenda/TipoEntita.h"

#include <QMetaType>

namespace agenda {

// What one change notice of the database says: which kinds of data changed, and which handle
// made every change in it. A notice from another process, a server's sync or another device
// has no author.
struct Cambio {
    enum Genere : unsigned { eventi = 1, promemoria = 2, accessi = 4 };
    static constexpr unsigned tuttiIGeneri = eventi | promemoria | accessi;

    unsigned generi = tuttiIGeneri;
    const void* autore = nullptr;

    bool tocca(unsigned genere) const { return (generi & genere) != 0; }
    // One notice for two bursts: their kinds together, an author only where both have it.
    Cambio unito(const Cambio& altro) const
    {
        return {generi | altro.generi, autore == altro.autore ? autore : nullptr};
    }
    static unsigned genereDi(TipoEntita tipo) { return tipo == TipoEntita::evento ? eventi : promemoria; }
};

} // namespace agenda

Q_DECLARE_METATYPE(agenda::Cambio)
