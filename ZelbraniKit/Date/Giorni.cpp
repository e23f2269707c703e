/*
 * Moves date-only values to noon of their day through the `Calendario` that the caller passes in.
 */
#include "ZelbraniKit/Date/Giorni.h"

QDateTime Giorni::mezzogiorno(const QDateTime& di, const Calendario& calendario)
{
    return calendario.impostaOra(calendario.inizioGiorno(di), 12, 0).value_or(di);
}

std::optional<QDateTime> Giorni::normalizza(const std::optional<QDateTime>& data, bool haOra,
                                            const Calendario& calendario)
{
    if (!data || haOra)
        return data;
    return mezzogiorno(*data, calendario);
}

QDateTime Giorni::giornoDaMezzanotte(const QDateTime& data, const Calendario& calendario)
{
    // Midnight at UTC+2 is 22:00 UTC the day before; twelve hours on, 10:00 UTC, names the right
    // day.
    const Componenti giorno = Calendario::utc().componenti(data.addSecs(12 * 60 * 60));
    return calendario.data(giorno.anno, giorno.mese, giorno.giorno, 12, 0).value_or(data);
}
