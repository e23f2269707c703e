/*
 * Gives each cleanup choice its localized name and its number of days, where none means that done
 * tasks are never deleted by age.
 */
#include "ZelbraniKit/Modello/CancellaFattiDopo.h"

#include "ZelbraniKit/Lingua/Bundle.h"

QString nome(CancellaFattiDopo scelta)
{
    switch (scelta) {
    case CancellaFattiDopo::unaSettimana:
        return localizza("1 settimana");
    case CancellaFattiDopo::mai:
        return localizza("Mai");
    }
    return {};
}

std::optional<int> giorni(CancellaFattiDopo scelta)
{
    if (scelta == CancellaFattiDopo::unaSettimana)
        return 7;
    return std::nullopt;
}
