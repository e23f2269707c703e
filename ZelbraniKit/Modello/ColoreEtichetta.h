#pragma once

#include "ZelbraniKit/Lingua/Enumerazione.h"

#include <QString>

// A task's colour label, stored in Compito::coloreRaw as its raw value.
enum class ColoreEtichetta { rosso, arancione, giallo, verde, blu, viola, grigio };

template <>
struct Enumerazione<ColoreEtichetta> {
    static constexpr std::array casi{
        std::pair{ColoreEtichetta::rosso, "rosso"},   std::pair{ColoreEtichetta::arancione, "arancione"},
        std::pair{ColoreEtichetta::giallo, "giallo"}, std::pair{ColoreEtichetta::verde, "verde"},
        std::pair{ColoreEtichetta::blu, "blu"},       std::pair{ColoreEtichetta::viola, "viola"},
        std::pair{ColoreEtichetta::grigio, "grigio"},
    };
};

QString nome(ColoreEtichetta colore);
// The label's place in casi<ColoreEtichetta>() counted from 1: its shortcut digit.
int numero(ColoreEtichetta colore);
