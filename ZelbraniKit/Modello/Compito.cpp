/*
 * Links a task to its project through the generic parent of the model, and words its key-date
 * anchor.
 */
#include "ZelbraniKit/Modello/Compito.h"

#include "ZelbraniKit/Modello/DataChiave.h"
#include "ZelbraniKit/Modello/Progetto.h"

std::shared_ptr<Progetto> Compito::progetto() const
{
    // The cast is unchecked, so the parent must be a Progetto; a null parent stays null.
    return std::static_pointer_cast<Progetto>(genitore());
}

std::shared_ptr<const Progetto> Compito::progettoLetto() const
{
    return std::static_pointer_cast<const Progetto>(genitoreLetto());
}

void Compito::impostaProgetto(const std::shared_ptr<Progetto>& progetto)
{
    impostaGenitore(progetto);
}

QString Compito::relativoTesto() const
{
    const auto data = daRaw<DataChiave>(relativoA);
    return data ? descrizione(*data, relativoGiorni) : QString();
}
