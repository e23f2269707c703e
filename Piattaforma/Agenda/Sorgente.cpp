/*
 * Picks the title to display from the source's type and stored title together, both matched
 * exactly; other titles pass through as stored, so a source of type `altro` keeps its own.
 */
#include "Piattaforma/Agenda/Sorgente.h"

#include <QCoreApplication>

namespace agenda {

QString titoloMostrato(const Sorgente& sorgente)
{
    if (sorgente.tipo == TipoSorgente::locale && sorgente.titolo == QLatin1String("Sul mio Mac"))
        return QCoreApplication::translate("agenda", "Su questo computer");
    if (sorgente.tipo == TipoSorgente::calDAV && sorgente.titolo == QLatin1String("iCloud"))
        return QCoreApplication::translate("agenda", "Account CalDAV");
    return sorgente.titolo;
}

} // namespace agenda
