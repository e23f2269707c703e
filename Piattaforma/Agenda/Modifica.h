#pragma once

#include "Piattaforma/Agenda/Elemento.h"

#include <QtGlobal>

namespace agenda {

// A change waiting for commit. `gettone` lets the caller find the identifier given at commit.
using Gettone = quint64;

struct Modifica {
    enum class Tipo { salva, rimuovi };
    Tipo tipo = Tipo::salva;
    Elemento elemento;
    bool nuovo = false;
    Gettone gettone = 0;
};

} // namespace agenda
