/*
 * Translates between a task's two stored strings, checklistJSON and kitCollegatiRaw, and the lists
 * the rest of the code works with.
 */
#include "ZelbraniKit/Checklist/Checklist.h"
#include "ZelbraniKit/Modello/Compito.h"

#include "Piattaforma/Persistenza/Valore.h"

#include <algorithm>

std::vector<RigaChecklist> Compito::checklist() const
{
    // Unreadable JSON looks the same as having no checklist.
    return Checklist::leggi<std::vector<RigaChecklist>>(checklistJSON).value_or(std::vector<RigaChecklist>{});
}

void Compito::impostaChecklist(const std::vector<RigaChecklist>& righe)
{
    // An empty list is stored as an empty string, not "[]", because other code tests checklistJSON
    // with isEmpty.
    checklistJSON = righe.empty() ? QString() : Checklist::scrivi(righe);
}

std::vector<QUuid> Compito::kitCollegati() const
{
    std::vector<QUuid> kit;
    // Parts that are not valid ids are skipped, so they vanish at the next write.
    for (const auto& parte : kitCollegatiRaw.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (const auto letto = persistenza::uuidDaTesto(parte))
            kit.push_back(*letto);
    return kit;
}

void Compito::impostaKitCollegati(const std::vector<QUuid>& kit)
{
    QStringList testi;
    for (const auto& uno : kit)
        testi << persistenza::testoUUID(uno);
    kitCollegatiRaw = testi.join(QLatin1Char(','));
}

Compito::Avanzamento Compito::avanzamentoChecklist() const
{
    // Returns the default without parsing when there is no checklist.
    if (checklistJSON.isEmpty())
        return {};
    const auto righe = checklist();
    const auto fatte = std::count_if(righe.begin(), righe.end(), [](const auto& r) { return r.fatta; });
    return {int(fatte), int(righe.size())};
}
