/*
 * Feeds the split queue from the store. Each store change leads to accoda(), which passes the
 * waiting items and the active projects on, or remembers the store while the model is unusable. A
 * later notice from AvvisoModello then runs accoda() again for the remembered store.
 */
#include "ZelbraniKit/AI/CodaDaSmistare.h"

#include "ZelbraniKit/AI/AvvisoModello.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"

CodaDaSmistare::CodaDaSmistare(std::weak_ptr<Smistatore> smistatore) : smistatore_(std::move(smistatore))
{
    // Queued: a model may tell from inside an answer it is giving.
    connect(&AvvisoModello::delProcesso(), &AvvisoModello::disponibilitaCambiata, this,
            &CodaDaSmistare::quandoCambiaIlModello, Qt::QueuedConnection);
}

void CodaDaSmistare::archivioCambiato(Archivio& archivio)
{
    accoda(archivio);
}

void CodaDaSmistare::accoda(Archivio& archivio)
{
    const std::shared_ptr<Smistatore> coda = smistatore_.lock();
    if (!coda)
        return;
    if (coda->motivoNonDisponibile()) {
        rimandato = &archivio;
        return;
    }
    // Cleared before the hand-over, so a later model notice does not feed the same store again.
    rimandato.clear();
    const std::vector<std::shared_ptr<VoceDaSmistare>> voci = archivio.daSmistare();
    if (voci.empty())
        return;
    std::vector<ProgettoNoto> progetti;
    for (const auto& p : archivio.progettiAttivi())
        progetti.push_back(noto(*p));
    coda->dividiInAttesa(voci, progetti);
}

void CodaDaSmistare::quandoCambiaIlModello()
{
    const std::shared_ptr<Smistatore> coda = smistatore_.lock();
    // A store destroyed in the meantime reads as null here, because rimandato is a QPointer.
    if (rimandato && coda && !coda->motivoNonDisponibile())
        accoda(*rimandato);
}
