/*
 * Puts a project's waiting and done tasks in order, taking each list by value and returning it
 * sorted. The waiting sort orders light keys and then moves the tasks once; the done sort orders
 * the shared pointers directly.
 */
#include "Zelbrani/ModelliVista/OrdiniProgetto.h"

#include "Zelbrani/ModelliVista/OrdineTesti.h"
#include "ZelbraniKit/Modello/Compito.h"

#include <algorithm>

namespace OrdiniProgetto {

std::vector<CompitoVista> inAttesa(std::vector<CompitoVista> compiti)
{
    struct Chiave {
        std::optional<QDateTime> dal;
        icu::UnicodeString titolo;
        std::size_t posto;
    };
    std::vector<Chiave> chiavi;
    chiavi.reserve(compiti.size());
    for (std::size_t i = 0; i < compiti.size(); ++i)
        chiavi.push_back({compiti[i].attesaDal, OrdineTesti::chiave(compiti[i].titolo), i});
    std::stable_sort(chiavi.begin(), chiavi.end(), [](const Chiave& a, const Chiave& b) {
        if (a.dal != b.dal) {
            // The starts differ, so at most one is missing here, and the task that has one goes
            // first.
            if (!a.dal || !b.dal)
                return a.dal.has_value();
            return *a.dal < *b.dal;
        }
        return OrdineTesti::confrontaChiavi(a.titolo, b.titolo) < 0;
    });
    std::vector<CompitoVista> ordinati;
    ordinati.reserve(compiti.size());
    for (const Chiave& chiave : chiavi)
        ordinati.push_back(std::move(compiti[chiave.posto]));
    return ordinati;
}

std::vector<std::shared_ptr<const Compito>> fatti(std::vector<std::shared_ptr<const Compito>> compiti)
{
    std::stable_sort(compiti.begin(), compiti.end(), [](const auto& a, const auto& b) {
        // Two undated tasks must compare false both ways, or the sort would lack a valid ordering.
        if (!b->fattoIl)
            return a->fattoIl.has_value();
        return a->fattoIl && *a->fattoIl > *b->fattoIl;
    });
    return compiti;
}

} // namespace OrdiniProgetto
