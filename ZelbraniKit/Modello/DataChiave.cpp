/*
 * Words a key date for the interface, for calendar titles and as an anchor with an offset in days.
 */
#include "ZelbraniKit/Modello/DataChiave.h"

#include "ZelbraniKit/Lingua/Bundle.h"

QString nome(DataChiave data)
{
    switch (data) {
    case DataChiave::riprese:
        return localizza("Riprese");
    case DataChiave::consegna:
        return localizza("Consegna");
    }
    return {};
}

QString nomeInCalendario(DataChiave data)
{
    switch (data) {
    case DataChiave::riprese:
        return QStringLiteral("Riprese");
    case DataChiave::consegna:
        return QStringLiteral("Consegna");
    }
    return {};
}

QString descrizione(DataChiave data, int giorni)
{
    const QString n = nome(data).toLower();
    if (giorni > 0)
        return localizza("%@ + %lld gg", {n, qint64(giorni)});
    // The pattern carries the minus sign, so the count is negated: -3 reads "− 3". Widening comes
    // first, so even the lowest int negates without overflow.
    if (giorni < 0)
        return localizza("%@ − %lld gg", {n, -qint64(giorni)});
    return n;
}
