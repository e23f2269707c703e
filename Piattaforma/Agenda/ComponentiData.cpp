/*
 * Builds a day from year, month and day, or nothing when they form none.
 */
#include "Piattaforma/Agenda/ComponentiData.h"

namespace agenda {

std::optional<QDate> ComponentiData::data() const
{
    if (!anno || !mese || !giorno)
        return std::nullopt;
    const QDate d(*anno, *mese, *giorno);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

} // namespace agenda
