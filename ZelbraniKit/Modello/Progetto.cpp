/*
 * Gives a project's generic children back as tasks, in one list that may be changed and one for
 * reading only.
 */
#include "ZelbraniKit/Modello/Progetto.h"

#include "ZelbraniKit/Modello/Compito.h"

std::vector<std::shared_ptr<Compito>> Progetto::compiti() const
{
    std::vector<std::shared_ptr<Compito>> elenco;
    // The cast is unchecked: it relies on every child being a Compito.
    for (const auto& figlio : figli())
        elenco.push_back(std::static_pointer_cast<Compito>(figlio));
    return elenco;
}

std::vector<std::shared_ptr<const Compito>> Progetto::compitiLetti() const
{
    std::vector<std::shared_ptr<const Compito>> elenco;
    for (const auto& figlio : figliLetti())
        elenco.push_back(std::static_pointer_cast<const Compito>(figlio));
    return elenco;
}
