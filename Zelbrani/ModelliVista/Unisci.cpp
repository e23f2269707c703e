/*
 * Joins a day and an optional time of day, both read through the same calendar, into one moment.
 */
#include "Zelbrani/ModelliVista/Unisci.h"

QDateTime unisci(const QDateTime& giorno, const std::optional<QDateTime>& ora, const Calendario& calendario)
{
    const QDateTime inizio = calendario.inizioGiorno(giorno);
    if (!ora)
        return inizio;
    const Componenti orario = calendario.componenti(*ora);
    return calendario.impostaOra(inizio, orario.ora, orario.minuto, 0).value_or(inizio);
}
