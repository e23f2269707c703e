/*
 * Gives each colour label its localized name and its number, which follows the order of the casi
 * table.
 */
#include "ZelbraniKit/Modello/ColoreEtichetta.h"

#include "ZelbraniKit/Lingua/Bundle.h"

#include <algorithm>

QString nome(ColoreEtichetta colore)
{
    switch (colore) {
    case ColoreEtichetta::rosso:
        return localizza("Rosso");
    case ColoreEtichetta::arancione:
        return localizza("Arancione");
    case ColoreEtichetta::giallo:
        return localizza("Giallo");
    case ColoreEtichetta::verde:
        return localizza("Verde");
    case ColoreEtichetta::blu:
        return localizza("Blu");
    case ColoreEtichetta::viola:
        return localizza("Viola");
    case ColoreEtichetta::grigio:
        return localizza("Grigio");
    }
    return {};
}

int numero(ColoreEtichetta colore)
{
    constexpr auto tutti = casi<ColoreEtichetta>();
    // The position is counted from 0, hence the 1 added: rosso gives 1 and grigio 7. Reordering
    // casi would change these numbers.
    return static_cast<int>(std::find(tutti.begin(), tutti.end(), colore) - tutti.begin()) + 1;
}
