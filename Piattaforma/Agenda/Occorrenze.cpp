/*
 * Turns an event, repeated or not, into the occurrences that meet a time window. Each occurrence
 * is computed from the start of the series and its index, then placed on the time line by
 * `inizioDi` and `fineDi` and tested by `nellaFinestra`. Timed events step in the time zone of
 * their rule, while all-day events step by date and take their midnights from the caller's zone.
 */
#include "Piattaforma/Agenda/Occorrenze.h"

#include <QTimeZone>

namespace agenda {

namespace {

// Others may store rules that never end or start centuries ago: stop well before that hurts.
constexpr int massimoPassi = 200000;

// A step of the rule on a day or on a wall-clock time, which move alike.
template <class T>
T passo(const T& inizio, const Ripetizione& r, int k)
{
    // An interval of zero or less counts as one, or the series would never advance. Counting from
    // the start keeps the day of the month: monthly from 31 January gives 28 February, then 31
    // March, where stepping from the previous date would stay on the 28th.
    const int n = k * std::max(1, r.intervallo);
    switch (r.frequenza) {
    case Ripetizione::Frequenza::giornaliera:
        return inizio.addDays(n);
    case Ripetizione::Frequenza::settimanale:
        return inizio.addDays(7LL * n);
    case Ripetizione::Frequenza::mensile:
        return inizio.addMonths(n);
    case Ripetizione::Frequenza::annuale:
        break;
    }
    return inizio.addYears(n);
}

bool valido(const Evento& e)
{
    return e.tuttoIlGiorno ? e.giornoInizio.isValid() && e.giornoFine.isValid()
                           : e.inizio.isValid() && e.fine.isValid();
}

// The k-th occurrence of a series, or an invalid event when the rule runs out of dates.
Evento occorrenza(const Evento& serie, const QDateTime& locale, int k)
{
    Evento occ = serie;
    if (serie.tuttoIlGiorno) {
        occ.giornoInizio = passo(serie.giornoInizio, *serie.ripetizione, k);
        occ.giornoFine = occ.giornoInizio.addDays(serie.giornoInizio.daysTo(serie.giornoFine));
        return occ;
    }
    // Stepping on the wall clock keeps the hour across daylight saving: 9:00 in Rome is 08:00 UTC
    // in winter and 07:00 in summer. The end then follows at the same elapsed distance.
    occ.inizio = passo(locale, *serie.ripetizione, k).toUTC();
    occ.fine = occ.inizio.addMSecs(serie.inizio.msecsTo(serie.fine));
    return occ;
}

} // namespace

QDateTime inizioDi(const Evento& e)
{
    return inizioDi(e, QTimeZone::systemTimeZone());
}

QDateTime fineDi(const Evento& e)
{
    return fineDi(e, QTimeZone::systemTimeZone());
}

QDateTime inizioDi(const Evento& e, const QTimeZone& zona)
{
    return e.tuttoIlGiorno ? e.giornoInizio.startOfDay(zona) : e.inizio;
}

QDateTime fineDi(const Evento& e, const QTimeZone& zona)
{
    // The end is the midnight that opens `giornoFine`, so from the 3rd to the 4th covers only the
    // 3rd.
    return e.tuttoIlGiorno ? e.giornoFine.startOfDay(zona) : e.fine;
}

bool nellaFinestra(const QDateTime& inizio, const QDateTime& fine, const QDateTime& da, const QDateTime& a)
{
    // For a window from 10 to 11, an event from 9 to 10 is out, an instant one at 10 is in, and
    // one from 11 to 12 is out.
    return inizio < a && (fine > da || inizio >= da);
}

QList<Evento> occorrenze(const Evento& serie, const QDateTime& da, const QDateTime& a)
{
    return occorrenze(serie, da, a, QTimeZone::systemTimeZone());
}

QList<Evento> occorrenze(const Evento& serie, const QDateTime& da, const QDateTime& a, const QTimeZone& zona)
{
    QList<Evento> fuori;
    if (!valido(serie))
        return fuori;
    if (!serie.ripetizione) {
        if (nellaFinestra(inizioDi(serie, zona), fineDi(serie, zona), da, a))
            fuori.append(serie);
        return fuori;
    }
    const QTimeZone zonaSerie(serie.ripetizione->fuso);
    // A rule whose zone is unknown steps in UTC.
    const QDateTime locale = zonaSerie.isValid() ? serie.inizio.toTimeZone(zonaSerie) : serie.inizio.toUTC();
    const int volte = serie.ripetizione->volte.value_or(massimoPassi);
    // Runs from the first occurrence even when the window is much later, because `volte` counts
    // from the start of the series.
    for (int k = 0; k < std::min(volte, massimoPassi); ++k) {
        const Evento occ = occorrenza(serie, locale, k);
        const QDateTime inizio = inizioDi(occ, zona);
        // Starts only move forward, so the first one at or past the window's end closes the
        // search.
        if (!inizio.isValid() || inizio >= a)
            break;
        if (nellaFinestra(inizio, fineDi(occ, zona), da, a))
            fuori.append(occ);
    }
    return fuori;
}

} // namespace agenda
