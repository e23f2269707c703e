/*
 * Applies edits to tasks in memory and then saves them through scritto(), whose result says
 * whether the change was stored. Field edits and moves between projects go through
 * modificaEScrivi; rimanda sets the deadline itself but follows the same anchor rule. rimanda and
 * sposta copy the old values first and put them back when the save fails. A task that leaves its
 * project, by move or deletion, passes through accodaPerTogliere beforehand.
 */
#include "ZelbraniKit/Modello/Archivio.h"

#include "ZelbraniKit/Date/Giorni.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/OrdineManuale.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <algorithm>

namespace {

// relativoTesto reads the two fields as a pair, so they are cleared together and no offset
// outlives its key date.
void togliAncora(Compito& c)
{
    c.relativoA.clear();
    c.relativoGiorni = 0;
}

} // namespace

void Archivio::modifica(const std::shared_ptr<Compito>& compito, const std::optional<QString>& titolo,
                        const std::shared_ptr<Progetto>& progetto, const SceltaScadenza& scadenza,
                        const std::optional<bool>& haOra, const std::optional<QString>& nota)
{
    modificaEScrivi(compito, titolo, progetto, scadenza, haOra, nota);
}

bool Archivio::modificaEScrivi(const std::shared_ptr<Compito>& c, const std::optional<QString>& titolo,
                               const std::shared_ptr<Progetto>& progetto, const SceltaScadenza& scadenza,
                               const std::optional<bool>& haOra, const std::optional<QString>& nota)
{
    const auto eraScadenza = c->scadenza;
    const bool eraHaOra = c->haOra;
    if (titolo)
        c->titolo = *titolo;
    const auto attuale = c->progetto();
    // A null project, or the one the task already has, is no move: the shared link and the anchor
    // stay.
    if (progetto && (!attuale || attuale->id != progetto->id)) {
        // Must come first: the task still has its old project and its shared ID here, and the next
        // lines replace both.
        accodaPerTogliere(*c);
        c->condivisoID.reset();
        c->condivisoFirma.clear();
        c->impostaProgetto(progetto);
        togliAncora(*c);
    }
    if (scadenza.tipo == SceltaScadenza::Tipo::togli)
        c->scadenza.reset();
    else if (scadenza.tipo == SceltaScadenza::Tipo::imposta)
        c->scadenza = scadenza.data;
    if (haOra)
        c->haOra = *haOra;
    // Skipped when neither the date nor the time flag was passed, so a change of title leaves the
    // stored deadline exactly as it is.
    if (scadenza.tipo != SceltaScadenza::Tipo::lascia || haOra) {
        // A time needs a date. Removing the deadline of a timed task gives haOra false, even if
        // the caller passed true.
        c->haOra = c->haOra && c->scadenza;
        if (c->scadenza && !c->haOra)
            c->scadenza = aMezzogiorno(*c->scadenza);
        // Compared after the adjustments above, so a choice that ends in the same date and flag
        // keeps the anchor.
        if (!c->relativoA.isEmpty() && (c->scadenza != eraScadenza || c->haOra != eraHaOra))
            togliAncora(*c);
    }
    if (nota)
        c->nota = *nota;
    return scritto();
}

void Archivio::colora(const QUuid& id, const std::optional<ColoreEtichetta>& colore)
{
    const auto c = compito(id);
    // The same colour again costs no save.
    if (!c || c->colore() == colore)
        return;
    c->impostaColore(colore);
    scritto();
}

bool Archivio::rimanda(const QUuid& id, Rimando scelta, const QDateTime& adesso, const Calendario& cal)
{
    const auto c = compito(id);
    if (!c || c->fatto)
        return false;
    const auto eraScadenza = c->scadenza;
    const bool eraHaOra = c->haOra;
    const QString relativoA = c->relativoA;
    const int relativoGiorni = c->relativoGiorni;
    c->scadenza = nuovaScadenza(scelta, c->scadenza, c->scadenza && c->haOra, adesso, cal);
    // nuovaScadenza may leave no deadline, and then the time flag must go too.
    c->haOra = c->haOra && c->scadenza;
    if (!c->relativoA.isEmpty() && (c->scadenza != eraScadenza || c->haOra != eraHaOra))
        togliAncora(*c);
    if (scritto())
        return true;
    // A failed save can leave the task no longer alive, so the old values go back only into one
    // that still is.
    if (c->ancoraVivo()) {
        c->scadenza = eraScadenza;
        c->haOra = eraHaOra;
        c->relativoA = relativoA;
        c->relativoGiorni = relativoGiorni;
    }
    return false;
}

bool Archivio::sposta(const QUuid& id, const QUuid& progettoID)
{
    const auto c = compito(id);
    if (!c)
        return false;
    const auto destinazione = progetto(progettoID);
    if (!destinazione)
        return false;
    const auto eraProgetto = c->progetto();
    const auto condivisoID = c->condivisoID;
    const QString firma = c->condivisoFirma;
    const QString relativoA = c->relativoA;
    const int relativoGiorni = c->relativoGiorni;
    // Copied because the move can change this list on the old project; on failure the whole list
    // is put back.
    const QStringList daTogliere = eraProgetto ? eraProgetto->condivisiDaTogliere : QStringList();
    if (modificaEScrivi(c, std::nullopt, destinazione, SceltaScadenza::lascia(), std::nullopt, std::nullopt))
        return true;
    if (c->ancoraVivo()) {
        c->impostaProgetto(eraProgetto);
        c->condivisoID = condivisoID;
        c->condivisoFirma = firma;
        c->relativoA = relativoA;
        c->relativoGiorni = relativoGiorni;
        if (eraProgetto)
            eraProgetto->condivisiDaTogliere = daTogliere;
    }
    return false;
}

void Archivio::riordinaCompiti(const std::vector<QUuid>& ordine, const std::shared_ptr<Progetto>& progetto)
{
    auto compiti = progetto->compiti();
    // Equal positions fall back to creation date, so tasks that all still have 0 start from a
    // defined order.
    std::stable_sort(compiti.begin(), compiti.end(), [](const auto& a, const auto& b) {
        if (a->ordineManuale != b->ordineManuale)
            return a->ordineManuale < b->ordineManuale;
        return a->creatoIl < b->creatoIl;
    });
    const auto nuovi = ordineManualeNuovo(compiti, ordine);
    // Positions are rewritten from 0 without gaps: three tasks get 0, 1 and 2 whatever they had
    // before.
    for (std::size_t i = 0; i < nuovi.size(); ++i)
        nuovi[i]->ordineManuale = int(i);
    scritto();
}

void Archivio::cancella(const QUuid& id)
{
    if (const auto c = compito(id))
        cancella(c);
}

void Archivio::cancella(const std::shared_ptr<Compito>& c)
{
    // Queued before the deletion, while the task can still be read with its project.
    accodaPerTogliere(*c);
    contesto().cancella(c);
    scritto();
}

std::optional<int> Archivio::scadenzeSenzaOraAMezzogiorno(const Calendario& cal)
{
    const auto daSpostare = [&](const Compito& c) {
        // A deadline the conversion leaves unchanged is not selected, so a run after a successful
        // one finds nothing and returns 0 without saving.
        return !c.haOra && c.scadenza && Giorni::giornoDaMezzanotte(*c.scadenza, cal) != *c.scadenza;
    };
    const auto compiti = seLetto([&] { return contesto().cerca<Compito>(daSpostare); });
    // Not "nothing to move": the caller tries again at the next start.
    if (!compiti)
        return std::nullopt;
    if (compiti->empty())
        return 0;
    for (const auto& c : *compiti)
        c->scadenza = Giorni::giornoDaMezzanotte(*c->scadenza, cal);
    // The count is reported only once stored; a failed save gives none, like a failed read.
    return scritto() ? std::optional(int(compiti->size())) : std::nullopt;
}
