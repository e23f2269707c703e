#include "Piattaforma/Agenda/Occorrenze.h"

#include <QTimeZone>

namespace agenda {

namespace {

// Others may store rules that never end or start centuries ago: stop well before that hurts.
constexpr int massimoPassi = 200000;

QDateTime passo(const QDateTime& inizio, const Ripetizione& r, int k)
{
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

}

bool nellaFinestra(const QDateTime& inizio, const QDateTime& fine, const QDateTime& da, const QDateTime& a)
{
    return inizio < a && (fine > da || inizio >= da);
}

QList<Evento> occorrenze(const Evento& serie, const QDateTime& da, const QDateTime& a)
{
    QList<Evento> fuori;
    if (!serie.inizio.isValid() || !serie.fine.isValid())
        return fuori;
    if (!serie.ripetizione) {
        if (nellaFinestra(serie.inizio, serie.fine, da, a))
            fuori.append(serie);
        return fuori;
    }
    const qint64 durata = serie.inizio.msecsTo(serie.fine);
    const QTimeZone zona(serie.ripetizione->fuso);
    const QDateTime locale = zona.isValid() ? serie.inizio.toTimeZone(zona) : serie.inizio.toUTC();
    const int volte = serie.ripetizione->volte.value_or(massimoPassi);
    for (int k = 0; k < std::min(volte, massimoPassi); ++k) {
        const QDateTime inizio = passo(locale, *serie.ripetizione, k).toUTC();
        if (!inizio.isValid() || inizio >= a)
            break;
        const QDateTime fine = inizio.addMSecs(durata);
        if (!nellaFinestra(inizio, fine, da, a))
            continue;
        Evento occ = serie;
        occ.inizio = inizio;
        occ.fine = fine;
        fuori.append(occ);
    }
    return fuori;
}

}
