#include "ZelbraniKit/Ordine/Resoconto.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <tuple>
#include <unordered_map>

namespace {

// Computed once per task before sorting, so that comparing touches six numbers only.
using Chiave = std::tuple<int, double, double, int, int, double>;

double numero(const QDateTime& istante)
{
    return double(istante.toMSecsSinceEpoch());
}

// Start of day per deadline instant: date-only deadlines of one day share their noon,
// so a large list asks the calendar only once per distinct instant.
using GiorniVisti = std::unordered_map<qint64, QDateTime>;

Chiave chiave(const CompitoVista& v, const Calendario& calendario, GiorniVisti& visti)
{
    if (!v.scadenza)
        return {1, 0, 0, v.postoProgetto, v.ordineManuale, numero(v.creatoIl)};
    auto [posto, nuovo] = visti.try_emplace(v.scadenza->toMSecsSinceEpoch());
    if (nuovo)
        posto->second = calendario.inizioGiorno(*v.scadenza);
    const QDateTime& giorno = posto->second;
    const double ora = v.haOra ? numero(*v.scadenza) : std::numeric_limits<double>::infinity();
    return {0, numero(giorno.isValid() ? giorno : *v.scadenza), ora, v.postoProgetto, 0, numero(v.creatoIl)};
}

} // namespace

std::vector<std::size_t> Resoconto::posizioni(const std::vector<CompitoVista>& viste, const QDateTime&,
                                              const Calendario& calendario)
{
    std::vector<Chiave> chiavi;
    chiavi.reserve(viste.size());
    GiorniVisti visti;
    for (const auto& v : viste)
        chiavi.push_back(chiave(v, calendario, visti));
    std::vector<std::size_t> posti(viste.size());
    std::iota(posti.begin(), posti.end(), std::size_t{0});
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
    if (!vista.scadenza)
        return Gruppo::senzaScadenza;
    const QDateTime oggi = calendario.inizioGiorno(adesso);
    const QDateTime giorno = calendario.inizioGiorno(*vista.scadenza);
    const bool inRitardo = vista.haOra ? *vista.scadenza < adesso : giorno < oggi;
    if (inRitardo)
        return Gruppo::inRitardo;
    const auto limite = calendario.aggiungiGiorni(oggi, 7);
    if (!limite)
        return Gruppo::piuAvanti;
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
