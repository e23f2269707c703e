/*
 * Creates, edits and reorders projects, each change ending in a save through scritto(). The
 * display order lives in posto: a new project goes after the highest one, and a reorder numbers
 * them all again from 0. Only nuovoProgetto reports a failed save to its caller, by returning
 * null.
 */
#include "ZelbraniKit/Modello/Archivio.h"

#include "ZelbraniKit/Modello/OrdineManuale.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <algorithm>

std::shared_ptr<Progetto> Archivio::nuovoProgetto(const QString& nome, const QStringList& abbreviazioni,
                                                  const QString& coloreHex, std::optional<TipoLavoro> tipo)
{
    auto progetto = std::make_shared<Progetto>();
    progetto->nome = nome;
    progetto->impostaTipo(tipo);
    progetto->abbreviazioni = abbreviazioni;
    progetto->coloreHex = coloreHex;
    const auto esistenti = progettiInOrdine();
    // The highest place plus one, not the number of projects, because places can have gaps: 0, 1
    // and 4 give 5, where a count would give 3. Read before the insertion, so the new project is
    // not among them.
    progetto->posto = esistenti.empty()
        ? 0
        : 1 + (*std::max_element(esistenti.begin(), esistenti.end(), [](const auto& a, const auto& b) {
                  return a->posto < b->posto;
              }))->posto;
    contesto().inserisci(progetto);
    // A project taken out again by the rollback must not reach the caller.
    return scritto() ? progetto : nullptr;
}

void Archivio::modificaProgetto(const std::shared_ptr<Progetto>& progetto, const std::optional<QString>& nome,
                                const std::optional<QStringList>& abbreviazioni,
                                const std::optional<QString>& coloreHex)
{
    // An absent value keeps the field, while a present but empty one clears it.
    if (nome)
        progetto->nome = *nome;
    if (abbreviazioni)
        progetto->abbreviazioni = *abbreviazioni;
    if (coloreHex)
        progetto->coloreHex = *coloreHex;
    scritto();
}

void Archivio::cambiaStato(const std::shared_ptr<Progetto>& progetto, StatoProgetto stato)
{
    progetto->impostaStato(stato);
    scritto();
}

void Archivio::riordinaProgetti(const std::vector<QUuid>& ordine)
{
    const auto progetti = ordineManualeNuovo(progettiInOrdine(), ordine);
    // Closes gaps as well: places 0, 1 and 4 become 0, 1 and 2.
    for (std::size_t i = 0; i < progetti.size(); ++i)
        progetti[i]->posto = int(i);
    scritto();
}
