/*
 * Turns the day and optional time of a calendar event into a deadline, flagged as timed or not.
 */
#include "ZelbraniKit/Calendario/ScadenzaDaEvento.h"

#include "ZelbraniKit/Date/Giorni.h"

std::optional<ScadenzaDaEvento::Scadenza> ScadenzaDaEvento::nuova(const EventoScadenza& evento,
                                                                  const Calendario& calendario)
{
    const QDate& g = evento.giorno;
    const auto giorno = calendario.data(g.year(), g.month(), g.day());
    if (!giorno)
        return std::nullopt;
    if (!evento.ora)
        return Scadenza{Giorni::mezzogiorno(*giorno, calendario), false};
    const auto inizio = calendario.data(g.year(), g.month(), g.day(), evento.ora->hour(), evento.ora->minute());
    // A time the calendar cannot form falls back to the date built from the day alone, still
    // marked as timed.
    return Scadenza{inizio.value_or(*giorno), true};
}
