/*
 * Picks one of two ICU skeletons by comparing both instants' years in the calendar's zone, and
 * leaves pattern, caching and formatting to FormatoData::conScheletro.
 */
#include "Zelbrani/ModelliVista/FormatoDataChiave.h"

#include "Zelbrani/ModelliVista/FormatoData.h"

namespace FormatoDataChiave {

QString testo(const QDateTime& data, const QDateTime& adesso, const Calendario& calendario, const QString& locale)
{
    const bool altroAnno = calendario.componenti(data).anno != calendario.componenti(adesso).anno;
    return FormatoData::conScheletro(data, altroAnno ? u"EEEdMMMy" : u"EEEdMMM", calendario, locale);
}

} // namespace FormatoDataChiave
