/*
 * Turns a deadline into the event wanted for it, placing day and hour in the given calendar and
 * giving the alarms as offsets from the start.
 */
#include "ZelbraniKit/Calendario/EventoScadenza.h"

namespace {

// Where a deadline's alarms ring: 09:00 of its day and of the day before.
constexpr int oraAvviso = 9;

double secondiTra(const QDateTime& da, const QDateTime& a)
{
    return double(da.msecsTo(a)) / 1000.0;
}

} // namespace

std::optional<EventoScadenza> EventoScadenza::per(const QString& titolo, const std::optional<QString>& progetto,
                                                  const std::optional<QDateTime>& scadenza, bool haOra,
                                                  const Calendario& calendario)
{
    if (!scadenza || !scadenza->isValid())
        return std::nullopt;
    const Componenti c = calendario.componenti(*scadenza);
    const QDate giorno(c.anno, c.mese, c.giorno);
    if (!giorno.isValid())
        return std::nullopt;
    EventoScadenza evento{
        progetto ? titolo + QStringLiteral(" · ") + *progetto : titolo, giorno, std::nullopt, {}, std::nullopt};
    // An all-day event leaves here with no hour and no alarms.
    if (!haOra)
        return evento;
    const QDateTime inizio = calendario.impostaOra(*scadenza, c.ora, c.minuto).value_or(*scadenza);
    const QDateTime primo = calendario.impostaOra(*scadenza, oraAvviso, 0).value_or(calendario.inizioGiorno(*scadenza));
    if (!primo.isValid())
        return std::nullopt;
    const QDateTime secondo = calendario.aggiungiGiorni(primo, -1).value_or(primo);
    evento.ora = QTime(c.ora, c.minuto);
    // For a deadline at 14:30 the offsets are -19800 and -106200 seconds when no clock change
    // falls between. At 08:00 the first is +3600, after the start.
    evento.avvisi = {secondiTra(inizio, primo), secondiTra(inizio, secondo)};
    return evento;
}
