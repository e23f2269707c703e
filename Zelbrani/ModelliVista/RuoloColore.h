#pragma once

#include "ZelbraniKit/Modello/ColoreEtichetta.h"

// A colour by the role it plays; the theme turns it into a colour of the light or dark
// palette, so view models name colours without knowing the appearance.
enum class RuoloColore {
    primario,
    secondario,
    terziario,
    separatore,
    accento,
    sfondoControllo,
    bianco,
    rosso,
    arancione,
    giallo,
    verde,
    blu,
    viola,
    grigio,
};

// The standard colour a task's label is drawn in.
constexpr RuoloColore ruolo(ColoreEtichetta colore)
{
    switch (colore) {
    case ColoreEtichetta::rosso:
        return RuoloColore::rosso;
    case ColoreEtichetta::arancione:
        return RuoloColore::arancione;
    case ColoreEtichetta::giallo:
        return RuoloColore::giallo;
    case ColoreEtichetta::verde:
        return RuoloColore::verde;
    case ColoreEtichetta::blu:
        return RuoloColore::blu;
    case ColoreEtichetta::viola:
        return RuoloColore::viola;
    case ColoreEtichetta::grigio:
        return RuoloColore::grigio;
    }
    return RuoloColore::grigio;
}
