/*
 * Builds the task lists as plain values from the open tasks of active projects. One helper does
 * the query and the project filter for both lists; a set aspettoDal then sends a task to the
 * waiting list and an unset one to the ordinary list. The ordinary list carries a reduced view in
 * the order of the search, the waiting list a full one sorted by date.
 */
#include "ZelbraniKit/Modello/Archivio.h"

#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <algorithm>
#include <tuple>

namespace {

// The open tasks that belong to a project, with that project; none when the store
// cannot be read.
std::vector<std::pair<std::shared_ptr<Compito>, std::shared_ptr<Progetto>>> apertiConProgetto(Archivio& archivio)
{
    std::vector<std::shared_ptr<Compito>> aperti;
    try {
        aperti = archivio.contesto().cerca<Compito>([](const Compito& c) { return !c.fatto; });
    } catch (const persistenza::Errore&) {
        // A failed read looks the same as an empty store to both callers.
        return {};
    }
    std::vector<std::pair<std::shared_ptr<Compito>, std::shared_ptr<Progetto>>> coppie;
    coppie.reserve(aperti.size());
    for (auto& c : aperti) {
        auto p = c->progetto();
        if (p && p->stato() == StatoProgetto::attivo)
            coppie.emplace_back(std::move(c), std::move(p));
    }
    return coppie;
}

CompitoVista leggera(const Compito& c, const Progetto& p)
{
    // Arguments go by position, and those left empty here are the details completa fills, such as
    // note, colour and checklist.
    return CompitoVista(c.id, c.titolo, p.id, p.posto, c.scadenza, c.haOra, c.creatoIl, c.ordineManuale, {},
                        std::nullopt, std::nullopt, {}, {}, std::nullopt, 0, {}, 0, 0);
}

CompitoVista completa(const Compito& c, const Progetto& p)
{
    const auto avanzamento = c.avanzamentoChecklist();
    return CompitoVista(c.id, c.titolo, p.id, p.posto, c.scadenza, c.haOra, c.creatoIl, c.ordineManuale, c.nota,
                        c.colore(), c.aspettoDal, c.aspettoDa, {}, c.ruoloEffettivo(), c.sollecitoGiorni, c.mailURL,
                        avanzamento.fatte, avanzamento.totali);
}

} // namespace

std::vector<CompitoVista> Archivio::vista(const QDateTime&)
{
    const auto aperti = apertiConProgetto(*this);
    std::vector<CompitoVista> viste;
    viste.reserve(aperti.size());
    for (const auto& [c, p] : aperti)
        if (!c->aspettoDal)
            viste.push_back(leggera(*c, *p));
    return viste;
}

std::vector<CompitoVista> Archivio::vistaInAttesa()
{
    std::vector<CompitoVista> viste;
    for (const auto& [c, p] : apertiConProgetto(*this))
        if (c->aspettoDal)
            viste.push_back(completa(*c, *p));
    // The dereference relies on the filter above, which admits only tasks with aspettoDal set;
    // equal dates fall back on the title, and full ties keep the search order.
    std::stable_sort(viste.begin(), viste.end(), [](const CompitoVista& a, const CompitoVista& b) {
        return std::tie(*a.attesaDal, a.titolo) < std::tie(*b.attesaDal, b.titolo);
    });
    return viste;
}
