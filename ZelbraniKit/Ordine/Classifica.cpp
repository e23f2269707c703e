/*
 * Moves one identifier within an order while only some of them are visible. The target place is
 * found among the visible ones, then the identifier is taken out and put back, so hidden ones keep
 * their order among themselves.
 */
#include "ZelbraniKit/Ordine/Classifica.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

using Posto = std::ptrdiff_t;

// Where the moved identifier goes, as an index into the order without it.
std::optional<Posto> destinazione(Posto p, Direzione direzione, const std::vector<QUuid>& ordine,
                                  const QSet<QUuid>& visibili)
{
    const auto visibile = [&](const QUuid& id) { return visibili.contains(id); };
    switch (direzione) {
    case Direzione::inCima: {
        // The moved identifier is visible itself, so the search finds at least that one.
        const Posto primo = std::find_if(ordine.begin(), ordine.end(), visibile) - ordine.begin();
        return primo == p ? std::nullopt : std::optional(primo);
    }
    case Direzione::su: {
        // The reversed search starts at the element just before `p`.
        const auto prima = std::find_if(std::make_reverse_iterator(ordine.begin() + p), ordine.rend(), visibile);
        if (prima == ordine.rend())
            return std::nullopt;
        return ordine.rend() - prima - 1;
    }
    case Direzione::giu: {
        const auto dopo = std::find_if(ordine.begin() + p + 1, ordine.end(), visibile);
        if (dopo == ordine.end())
            return std::nullopt;
        // Removing the identifier shifts later ones left, so this index lands just after the
        // neighbour: in [A, x, B] with x hidden, A goes to 2 and gives [x, B, A].
        return dopo - ordine.begin();
    }
    }
    return std::nullopt;
}

} // namespace

std::vector<QUuid> Classifica::sposta(const QUuid& id, Direzione direzione, const std::vector<QUuid>& ordine,
                                      const QSet<QUuid>& visibili)
{
    const auto trovato = std::find(ordine.begin(), ordine.end(), id);
    if (!visibili.contains(id) || trovato == ordine.end())
        return ordine;
    const Posto p = trovato - ordine.begin();
    const auto dove = destinazione(p, direzione, ordine, visibili);
    if (!dove)
        return ordine;
    std::vector<QUuid> nuovo = ordine;
    // Erase first, as the target index counts without the moved identifier.
    nuovo.erase(nuovo.begin() + p);
    nuovo.insert(nuovo.begin() + *dove, id);
    return nuovo;
}
