/*
 * Pairs each project state with its stored text.
 */
#pragma once

#include "ZelbraniKit/Lingua/Enumerazione.h"

// A project's state, stored in Progetto::statoRaw.
enum class StatoProgetto { attivo, inPausa, archiviato };

template <>
struct Enumerazione<StatoProgetto> {
    // Changing a text here makes projects stored with the old one read as active.
    static constexpr std::array casi{
        std::pair{StatoProgetto::attivo, "attivo"},
        std::pair{StatoProgetto::inPausa, "inPausa"},
        std::pair{StatoProgetto::archiviato, "archiviato"},
    };
};
