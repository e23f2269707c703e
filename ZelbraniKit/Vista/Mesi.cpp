/*
 * Splits tasks into sections keyed by deadline and names each section. The tasks are sorted once,
 * then dealt into buckets in that order, so no bucket needs sorting again. The same calendar that
 * judges lateness also gives the year and month, which keeps the two in agreement.
 */
#include "ZelbraniKit/Vista/Mesi.h"

#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Ordine/Resoconto.h"
#include "ZelbraniKit/Vista/LinguaApp.h"

#include <map>

size_t qHash(const GruppoMese& gruppo, size_t seme)
{
    return qHashMulti(seme, int(gruppo.tipo), gruppo.anno, gruppo.mese);
}

size_t qHash(const SezioneMese& sezione, size_t seme)
{
    // Each task's hash seeds the next, so the order of the tasks counts, as it does for ==.
    size_t h = qHash(sezione.gruppo, seme);
    for (const CompitoVista& compito : sezione.compiti)
        h = qHash(compito, h);
    return h;
}

namespace Mesi {

std::vector<SezioneMese> raggruppa(const std::vector<CompitoVista>& compiti, const QDateTime& adesso,
                                   const Calendario& calendario)
{
    std::vector<CompitoVista> inRitardo;
    std::vector<CompitoVista> senzaData;
    // Keyed by year, then month, so that December 2025, {2025, 12}, comes before January 2026,
    // {2026, 1}.
    std::map<std::pair<int, int>, std::vector<CompitoVista>> mesi;
    for (const CompitoVista& compito : Resoconto::ordina(compiti, adesso, calendario)) {
        // Undated tasks leave first, since the last branch dereferences the deadline.
        if (!compito.scadenza) {
            senzaData.push_back(compito);
        } else if (Resoconto::gruppo(compito, adesso, calendario) == Gruppo::inRitardo) {
            inRitardo.push_back(compito);
        } else {
            const Componenti c = calendario.componenti(*compito.scadenza);
            mesi[{c.anno, c.mese}].push_back(compito);
        }
    }
    std::vector<SezioneMese> sezioni;
    if (!inRitardo.empty())
        sezioni.push_back({GruppoMese::inRitardo(), std::move(inRitardo)});
    for (auto& [chiave, elenco] : mesi)
        sezioni.push_back({GruppoMese::diMese(chiave.first, chiave.second), std::move(elenco)});
    if (!senzaData.empty())
        sezioni.push_back({GruppoMese::senzaData(), std::move(senzaData)});
    return sezioni;
}

QString titolo(const GruppoMese& gruppo, const QDateTime& adesso, const Calendario& calendario)
{
    switch (gruppo.tipo) {
    case GruppoMese::Tipo::inRitardo:
        return localizza("In ritardo");
    case GruppoMese::Tipo::senzaData:
        return localizza("Senza data");
    case GruppoMese::Tipo::mese:
        break;
    }
    const QStringList nomi = LinguaApp::nomiDeiMesi();
    // A month outside the list, or any month when ICU gave no names, shows as its number.
    QString testo =
        gruppo.mese >= 1 && gruppo.mese <= nomi.size() ? nomi[gruppo.mese - 1] : QString::number(gruppo.mese);
    if (gruppo.anno != calendario.componenti(adesso).anno)
        testo += u' ' + QString::number(gruppo.anno);
    return testo;
}

} // namespace Mesi
