/*
 * Builds the task lists for display and changes the waiting state of single tasks. The lists come
 * from one read-only pass over open tasks that have a project, split by aspettoDal: a task with
 * that date is left out of vista and can appear in vistaInAttesa. The methods that change the
 * state load the task by id, refuse one in the wrong state with false, and otherwise return the
 * result of the save.
 */
#include "ZelbraniKit/Modello/Archivio.h"

#include "ZelbraniKit/Lingua/TestoIcu.h"
#include "ZelbraniKit/Modello/Attesa.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Modello/TestoComposto.h"

#include <algorithm>

namespace {

// Each open task with its project, read only; an unreadable store visits none.
template <class Visita>
void perOgniAperto(persistenza::Contesto& contesto, Visita&& visita)
{
    Archivio::seLetto([&] {
        contesto.leggi<Compito>([&](const Compito& c) {
            if (c.fatto)
                return;
            if (const auto p = c.progettoLetto())
                visita(c, *p);
        });
    });
}

// Compares the raw text, so any value other than these two, even an unknown one, counts as active.
bool attivo(const Progetto& p)
{
    return p.statoRaw != QLatin1String("inPausa") && p.statoRaw != QLatin1String("archiviato");
}

// What vistaInAttesa lists: an open waiting task of an active project.
bool inAttesaVisibile(const Compito& c, const Progetto& p)
{
    return c.aspettoDal && p.stato() == StatoProgetto::attivo;
}

// Values are given by position and must follow the field order of CompitoVista. Note, colour,
// waiting data, role, mail and checklist counts stay empty here, which spares vista from decoding
// the checklist of every task.
CompitoVista leggera(const Compito& c, const Progetto& p)
{
    return {c.id,
            c.titolo,
            p.id,
            p.posto,
            c.scadenza,
            c.haOra,
            c.creatoIl,
            c.ordineManuale,
            {},
            std::nullopt,
            std::nullopt,
            {},
            {},
            std::nullopt,
            0,
            {},
            0,
            0};
}

CompitoVista completa(const Compito& c, const Progetto& p)
{
    const auto avanzamento = c.avanzamentoChecklist();
    return {c.id,       c.titolo,           p.id,
            p.posto,    c.scadenza,         c.haOra,
            c.creatoIl, c.ordineManuale,    c.nota,
            c.colore(), c.aspettoDal,       c.aspettoDa,
            {},         c.ruoloEffettivo(), c.sollecitoGiorni,
            c.mailURL,  avanzamento.fatte,  avanzamento.totali};
}

// Composed, then by code point: a separately typed accent sorts as its accented letter,
// and text outside the basic plane after U+FFFF as it should.
bool primaPerTitolo(const QString& a, const QString& b)
{
    return versoIcu(composto(a)).compareCodePointOrder(versoIcu(composto(b))) < 0;
}

bool primaInAttesa(const CompitoVista& a, const CompitoVista& b)
{
    // The longest wait comes first and a missing date last; equal dates are ordered by title.
    if (a.attesaDal != b.attesaDal)
        return a.attesaDal && (!b.attesaDal || *a.attesaDal < *b.attesaDal);
    return primaPerTitolo(a.titolo, b.titolo);
}

} // namespace

std::vector<CompitoVista> Archivio::vista(const QDateTime&)
{
    std::vector<CompitoVista> viste;
    perOgniAperto(contesto(), [&](const Compito& c, const Progetto& p) {
        if (attivo(p) && !c.aspettoDal)
            viste.push_back(leggera(c, p));
    });
    return viste;
}

std::vector<CompitoVista> Archivio::vistaInAttesa()
{
    std::vector<CompitoVista> viste;
    perOgniAperto(contesto(), [&](const Compito& c, const Progetto& p) {
        if (inAttesaVisibile(c, p))
            viste.push_back(completa(c, p));
    });
    std::stable_sort(viste.begin(), viste.end(), primaInAttesa);
    return viste;
}

std::size_t Archivio::quantiInAttesa()
{
    std::size_t quanti = 0;
    // Uses the same test as vistaInAttesa, so the number matches the length of that list; each
    // true adds 1.
    perOgniAperto(contesto(), [&](const Compito& c, const Progetto& p) { quanti += inAttesaVisibile(c, p); });
    return quanti;
}

bool Archivio::aspetta(const QUuid& id, const QString& da, const QDateTime& adesso)
{
    const auto c = compito(id);
    if (!c || c->fatto)
        return false;
    // A task already waiting keeps its first date, so correcting the name does not restart the
    // count: waiting since 3 March and renamed on the 8th, it still counts from the 3rd.
    if (!c->aspettoDal)
        c->aspettoDal = adesso;
    c->aspettoDa = Attesa::suUnaRiga(da);
    return scritto();
}

bool Archivio::nonAspettoPiu(const QUuid& id)
{
    const auto c = compito(id);
    // Checks the date alone, not inAttesa(), so a done task can be cleared too.
    if (!c || !c->aspettoDal)
        return false;
    c->aspettoDal.reset();
    c->aspettoDa.clear();
    return scritto();
}

bool Archivio::hoSollecitato(const QUuid& id, const QDateTime& adesso)
{
    const auto c = compito(id);
    if (!c || !c->inAttesa())
        return false;
    // The follow-up restarts the count: after 6 days of waiting the task is back at 0, with the
    // same party.
    c->aspettoDal = adesso;
    return scritto();
}

bool Archivio::inAttesa(const QUuid& id)
{
    const auto c = compitoLetto(id);
    return c && c->inAttesa();
}
