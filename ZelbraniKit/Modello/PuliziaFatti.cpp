/*
 * Picks the done tasks to delete by working out one time limit and holding each task against it.
 */
#include "ZelbraniKit/Modello/PuliziaFatti.h"

namespace PuliziaFatti {

std::optional<QDateTime> limite(const QDateTime& adesso, std::optional<int> giorni, const Calendario& calendario)
{
    if (!giorni)
        return std::nullopt;
    return calendario.aggiungiGiorni(adesso, -*giorni);
}

bool vaCancellato(bool fatto, const std::optional<QDateTime>& fattoIl, const std::optional<QDateTime>& limite)
{
    // A done task without a completion time stays, and without a limit everything stays.
    return fatto && fattoIl && limite && *fattoIl <= *limite;
}

std::vector<QUuid> scaduti(const std::vector<Voce>& voci, const QDateTime& adesso, std::optional<int> giorni,
                           const Calendario& calendario)
{
    // Worked out once, so the whole list is judged by the same instant.
    const auto soglia = limite(adesso, giorni, calendario);
    std::vector<QUuid> id;
    for (const auto& v : voci) {
        if (vaCancellato(v.fatto, v.fattoIl, soglia))
            id.push_back(v.id);
    }
    return id;
}

} // namespace PuliziaFatti
