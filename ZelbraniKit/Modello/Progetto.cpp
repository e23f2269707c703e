#include "ZelbraniKit/Modello/Progetto.h"

#include "ZelbraniKit/Modello/Compito.h"

std::vector<std::shared_ptr<Compito>> Progetto::compiti() const
{
    std::vector<std::shared_ptr<Compito>> elenco;
    for (const auto& figlio : figli())
        elenco.push_back(std::static_pointer_cast<Compito>(figlio));
    return elenco;
}
