/*
 * Maps sizes to text and back; the way back compares against raw() itself, so a new size needs
 * adding in both functions.
 */
#include "Piattaforma/WidgetHost/Famiglia.h"

namespace widgethost {

QLatin1StringView raw(Famiglia famiglia)
{
    return famiglia == Famiglia::grande ? QLatin1StringView("grande") : QLatin1StringView("medio");
}

std::optional<Famiglia> famigliaDaRaw(QLatin1StringView testo)
{
    for (Famiglia famiglia : {Famiglia::medio, Famiglia::grande})
        if (raw(famiglia) == testo)
            return famiglia;
    return std::nullopt;
}

} // namespace widgethost
