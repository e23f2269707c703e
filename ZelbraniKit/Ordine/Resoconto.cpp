/*
 * Sorts tasks into one display order and assigns each an urgency group, with day starts taken from
 * InizioGiorni. The overloads that take a Calendario build an InizioGiorni for that one call,
 * while the others use the caller's. Ordering goes from chiave() to sorted positions; ordina()
 * copies the tasks in that sequence and prossimaCosa() takes the front of it.
 */
#include "ZelbraniKit/Ordine/Resoconto.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <tuple>

namespace {

// Computed once per task before sorting, so that comparing touches six numbers only.
using Chiave = std::tuple<int, double, double, int, int, double>;

double numero(const QDateTime& istante)
{
    return double(istante.toMSecsSinceEpoch());
}

// Tuples compare left to right, so the leading 0 or 1 puts dated tasks before undated ones. Dated
// keys hold 0 in the manual-order slot, so manual order never separates two of them.
Chiave chiave(const CompitoVista& v, InizioGiorni& giorni)
{
    if (!v.scadenza)
        return {1, 0, 0, v.postoProgetto, v.ordineManuale, numero(v.creatoIl)};
    const QDateTime giorno = giorni.di(*v.scadenza);
    // Infinity sorts a date-only task after the timed ones of its day: 09:00, 18:00, then no time.
    const double ora = v.haOra ? numero(*v.scadenza) : std::numeric_limits<double>::infinity();
    return {0, numero(giorno.isValid() ? giorno : *v.scadenza), ora, v.postoProgetto, 0, numero(v.creatoIl)};
}

} // namespace

std::vector<std::size_t> Resoconto::posizioni(const std::vector<CompitoVista>& viste, const QDateTime&,
                                              const Calendario& calendario)
{
    InizioGiorni giorni(calendario);
    return posizioni(viste, giorni);
}

std::vector<std::size_t> Resoconto::posizioni(const std::vector<CompitoVista>& viste, InizioGiorni& giorni)
{
    std::vector<Chiave> chiavi;
    chiavi.reserve(viste.size());
    for (const auto& v : viste)
        chiavi.push_back(chiave(v, giorni));
    std::vector<std::size_t> posti(viste.size());
    std::iota(posti.begin(), posti.end(), std::size_t{0});
    // Indexes are sorted rather than tasks, so chiavi stays aligned with viste while the
    // comparator reads it.
    std::stable_sort(posti.begin(), posti.end(), [&](std::size_t a, std::size_t b) { return chiavi[a] < chiavi[b]; });
    return posti;
}

std::vector<CompitoVista> Resoconto::ordina(const std::vector<CompitoVista>& viste, const QDateTime& adesso,
                                            const Calendario& calendario)
{
    std::vector<CompitoVista> ordinate;
    ordinate.reserve(viste.size());
    for (std::size_t i : posizioni(viste, adesso, calendario))
        ordinate.push_back(viste[i]);
    return ordinate;
}

Gruppo Resoconto::gruppo(const CompitoVista& vista, const QDateTime& adesso, const Calendario& calendario)
{
    InizioGiorni giorni(calendario);
    return gruppo(vista, adesso, giorni);
}

Gruppo Resoconto::gruppo(const CompitoVista& vista, const QDateTime& adesso, InizioGiorni& giorni)
{
    if (!vista.scadenza)
        return Gruppo::senzaScadenza;
    const QDateTime oggi = giorni.di(adesso);
    const QDateTime giorno = giorni.di(*vista.scadenza);
    // A timed task is late from the first instant past its time; a date-only one due today is not,
    // since its day must come before today.
    const bool inRitardo = vista.haOra ? *vista.scadenza < adesso : giorno < oggi;
    if (inRitardo)
        return Gruppo::inRitardo;
    const auto limite = giorni.aggiungiGiorni(oggi, 7);
    if (!limite)
        return Gruppo::piuAvanti;
    // With today the 1st the limit is the 8th: a task due on the 7th falls in questaSettimana, one
    // due on the 8th in piuAvanti.
    return giorno < *limite ? Gruppo::questaSettimana : Gruppo::piuAvanti;
}

std::optional<CompitoVista> Resoconto::prossimaCosa(const std::vector<CompitoVista>& viste, const QUuid& progetto,
                                                    const QDateTime& adesso, const Calendario& calendario)
{
    std::vector<CompitoVista> delProgetto;
    std::copy_if(viste.begin(), viste.end(), std::back_inserter(delProgetto),
                 [&](const CompitoVista& v) { return v.progettoID == progetto; });
    const auto ordinate = ordina(delProgetto, adesso, calendario);
    if (ordinate.empty())
        return std::nullopt;
    return ordinate.front();
}
