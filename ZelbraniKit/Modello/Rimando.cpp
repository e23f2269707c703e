/*
 * Works out a postponed deadline in two steps, first the new day and then the time of day on it,
 * and gives each choice its label and shortcut digit.
 */
#include "ZelbraniKit/Modello/Rimando.h"

#include "ZelbraniKit/Date/Giorni.h"
#include "ZelbraniKit/Lingua/Bundle.h"

#include <algorithm>

namespace {

constexpr int lunedi = 2;

// Expects `oggi` as the start of a day; when the calendar gives no answer, the day counted from is
// returned instead.
QDateTime nuovoGiorno(Rimando rimando, const std::optional<QDateTime>& da, const QDateTime& oggi,
                      const Calendario& calendario)
{
    switch (rimando) {
    case Rimando::domani:
        return calendario.aggiungiGiorni(oggi, 1).value_or(oggi);
    case Rimando::lunedi:
        return calendario.prossimoGiornoSettimana(oggi, lunedi).value_or(oggi);
    case Rimando::settimana: {
        // With today the 10th, a deadline on the 12th moves to the 19th, while one overdue since
        // the 3rd moves to the 17th, not to the 10th.
        const QDateTime base = da ? std::max(oggi, calendario.inizioGiorno(*da)) : oggi;
        return calendario.aggiungiGiorni(base, 7).value_or(base);
    }
    }
    return oggi;
}

} // namespace

QString nome(Rimando rimando)
{
    switch (rimando) {
    case Rimando::domani:
        return localizza("a domani");
    case Rimando::lunedi:
        return localizza("a lunedì");
    case Rimando::settimana:
        return localizza("di una settimana");
    }
    return {};
}

QChar tasto(Rimando rimando)
{
    constexpr auto tutti = casi<Rimando>();
    const auto posto = std::find(tutti.begin(), tutti.end(), rimando) - tutti.begin();
    // "settimana" stands at index 2 and gets '3'. A single digit is made, so this holds for nine
    // cases at most.
    return QChar(u'1' + char16_t(posto));
}

QDateTime nuovaScadenza(Rimando rimando, const std::optional<QDateTime>& da, bool haOra, const QDateTime& adesso,
                        const Calendario& calendario)
{
    const QDateTime giorno = nuovoGiorno(rimando, da, calendario.inizioGiorno(adesso), calendario);
    // With no old deadline there is no time to keep, whatever `haOra` says.
    if (!haOra || !da)
        return Giorni::mezzogiorno(giorno, calendario);
    // An instant the calendar cannot read has no time of day: it counts as 9:00.
    const Componenti vecchia = calendario.componenti(*da);
    // The month tells, since hour 0 is also a true midnight.
    const bool letta = vecchia.mese != 0;
    return calendario
        .impostaOra(giorno, letta ? vecchia.ora : 9, letta ? vecchia.minuto : 0, letta ? vecchia.secondo : 0)
        .value_or(giorno);
}
