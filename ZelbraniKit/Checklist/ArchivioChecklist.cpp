/*
 * Manages kits and keeps the checklists of linked tasks in step with them. A change to a kit's
 * items goes through propagaKit, which rebuilds the rows of the tasks found by compitiCollegati
 * and lets valutaChecklist close or reopen them. Edits to a single task follow a similar path:
 * change the rows, evaluate, then save once through scritto. Kit items with the same matching key
 * share one row, and the row records them as its origins, which is how later changes find it
 * again.
 */
#include "ZelbraniKit/Modello/Archivio.h"

#include "ZelbraniKit/Checklist/Checklist.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Kit.h"

#include <algorithm>
#include <map>

namespace {

// At most this many tasks are taken by their links alone.
constexpr std::size_t limiteCollegati = 10000;

bool usabile(const std::shared_ptr<Kit>& kit)
{
    return kit && kit->ancoraVivo();
}

// Texts that are empty once cleaned are dropped. Duplicates are kept as separate items; raggruppa
// later merges them into one row.
std::vector<VoceKit> vociNuove(const QStringList& testi)
{
    std::vector<VoceKit> voci;
    for (const auto& testo : testi)
        if (const QString pulito = Checklist::pulisci(testo); !pulito.isEmpty())
            voci.push_back({QUuid::createUuid(), pulito});
    return voci;
}

// The elements named in `ordine` in that order (each name once), then the rest as they were.
template <class T>
std::vector<T> riordinati(const std::vector<T>& elementi, const std::vector<QUuid>& ordine)
{
    std::vector<T> risultato;
    // Marks positions already placed. With elements A, B, C and the order C, X, C, the unknown X
    // matches nothing, the second C is ignored and the result is C, A, B.
    std::vector<bool> presi(elementi.size(), false);
    for (const auto& id : ordine)
        for (std::size_t i = 0; i < elementi.size(); ++i)
            if (!presi[i] && elementi[i].id == id) {
                presi[i] = true;
                risultato.push_back(elementi[i]);
            }
    for (std::size_t i = 0; i < elementi.size(); ++i)
        if (!presi[i])
            risultato.push_back(elementi[i]);
    return risultato;
}

// The bare sequence of ids, enough to tell whether a reorder changed anything.
template <class T>
std::vector<QUuid> identificativi(const std::vector<T>& elementi)
{
    std::vector<QUuid> id;
    for (const auto& e : elementi)
        id.push_back(e.id);
    return id;
}

// Looks at the links the task lists, whereas usaIlKit looks at the origins of its rows; either can
// hold without the other.
bool collegaIlKit(const Compito& c, const QUuid& kit)
{
    const auto collegati = c.kitCollegati();
    return std::find(collegati.begin(), collegati.end(), kit) != collegati.end();
}

bool usaIlKit(const Compito& c, const QUuid& kit)
{
    const auto righe = c.checklist();
    return std::any_of(righe.begin(), righe.end(), [&](const RigaChecklist& r) {
        return std::any_of(r.origini.begin(), r.origini.end(), [&](const OrigineRiga& o) { return o.kit == kit; });
    });
}

// One future row: every item of the linked kits that shares a matching key.
struct Gruppo {
    QString testo;
    std::vector<OrigineRiga> origini;
    // Index of the output row that took this group, empty until allineate places it.
    std::optional<std::size_t> riga;
};

struct Raggruppamento {
    std::vector<Gruppo> gruppi;
    std::map<QUuid, std::size_t> gruppoDellaVoce;
};

// Groups follow the order in which kits and items first appear, and the first item's text wins.
// Kits [Tripod, Lens] and [lens, Cable] give three groups, Tripod, Lens and Cable, with two
// origins on Lens.
Raggruppamento raggruppa(const std::vector<std::shared_ptr<Kit>>& kit)
{
    Raggruppamento r;
    std::map<QString, std::size_t> perChiave;
    for (const auto& k : kit) {
        for (const auto& voce : k->voci()) {
            // The current size is the index a new group is about to get; for a key already present
            // it is ignored.
            auto [posto, nuovo] = perChiave.try_emplace(Checklist::chiave(voce.testo), r.gruppi.size());
            if (nuovo)
                r.gruppi.push_back({voce.testo, {}, std::nullopt});
            r.gruppi[posto->second].origini.push_back({k->id, voce.id});
            r.gruppoDellaVoce.try_emplace(voce.id, posto->second);
        }
    }
    return r;
}

// The first origin whose item still exists decides. If a row came from two items that no longer
// share a key, it follows the earlier origin and the other item gets a row of its own. None means
// that all its items are gone.
std::optional<std::size_t> gruppoDi(const RigaChecklist& riga, const Raggruppamento& r)
{
    for (const auto& o : riga.origini)
        if (const auto trovato = r.gruppoDellaVoce.find(o.voce); trovato != r.gruppoDellaVoce.end())
            return trovato->second;
    return std::nullopt;
}

// Existing rows keep their order and new groups go at the end, unticked. The grouping is taken by
// value because placement is marked in it.
std::vector<RigaChecklist> allineate(const std::vector<RigaChecklist>& righe, Raggruppamento r)
{
    std::vector<RigaChecklist> nuove;
    for (const auto& riga : righe) {
        if (riga.manuale()) {
            nuove.push_back(riga);
            continue;
        }
        const auto g = gruppoDi(riga, r);
        // None of the row's items is left in the linked kits, so the row is dropped.
        if (!g)
            continue;
        auto& gruppo = r.gruppi[*g];
        // Two rows can land in one group after an item is renamed to match another. They merge
        // into the first, which stays ticked only if both were: ticked plus unticked gives
        // unticked.
        if (gruppo.riga) {
            nuove[*gruppo.riga].fatta = nuove[*gruppo.riga].fatta && riga.fatta;
            continue;
        }
        gruppo.riga = nuove.size();
        // The row keeps its id and tick but takes text and origins from the group, so a renamed
        // item reaches the task without losing its tick.
        nuove.push_back({riga.id, gruppo.testo, riga.fatta, gruppo.origini});
    }
    for (const auto& gruppo : r.gruppi)
        if (!gruppo.riga)
            nuove.push_back({QUuid::createUuid(), gruppo.testo, false, gruppo.origini});
    return nuove;
}

} // namespace

// None means the read failed, an empty list that there are no kits; sincronizzaChecklist depends
// on the difference.
std::optional<std::vector<std::shared_ptr<Kit>>> Archivio::kitLetti()
{
    return seLetto([this] {
        return contesto().cerca<Kit>([](const Kit&) { return true; },
                                     [](const Kit& a, const Kit& b) {
                                         // Kits with the same posto are ordered by creation time.
                                         return a.posto != b.posto ? a.posto < b.posto : a.creatoIl < b.creatoIl;
                                     });
    });
}

// A failed read looks like an empty list here. Use kitLetti where that would matter.
std::vector<std::shared_ptr<Kit>> Archivio::tuttiIKit()
{
    return kitLetti().value_or(std::vector<std::shared_ptr<Kit>>{});
}

std::vector<std::shared_ptr<Kit>> Archivio::kitOrdinati()
{
    return tuttiIKit();
}

std::shared_ptr<Kit> Archivio::nuovoKit(const QString& nome, const QStringList& voci)
{
    const QString pulito = Checklist::pulisci(nome);
    if (pulito.isEmpty())
        return nullptr;
    const auto esistenti = tuttiIKit();
    auto kit = std::make_shared<Kit>();
    kit->nome = pulito;
    // One above the highest posto, so the kit goes last; gaps do no harm, as 0 and 4 give 5.
    kit->posto = esistenti.empty()
        ? 0
        : 1 + (*std::max_element(esistenti.begin(), esistenti.end(), [](const auto& a, const auto& b) {
                  return a->posto < b->posto;
              }))->posto;
    kit->impostaVoci(vociNuove(voci));
    contesto().inserisci(kit);
    return scritto() ? kit : nullptr;
}

bool Archivio::rinominaKit(const std::shared_ptr<Kit>& kit, const QString& nome)
{
    const QString pulito = Checklist::pulisci(nome);
    if (!usabile(kit) || pulito.isEmpty())
        return false;
    if (kit->nome == pulito)
        return true;
    kit->nome = pulito;
    return scritto();
}

// Only the texts are copied. The items get fresh ids through nuovoKit, so rows that came from the
// source kit do not refer to the copy.
std::shared_ptr<Kit> Archivio::duplicaKit(const std::shared_ptr<Kit>& kit, const QString& nome)
{
    if (!kit)
        return nullptr;
    QStringList testi;
    for (const auto& voce : kit->voci())
        testi << voce.testo;
    return nuovoKit(nome, testi);
}

bool Archivio::eliminaKit(const std::shared_ptr<Kit>& kit)
{
    if (!usabile(kit))
        return false;
    // Detach first, so that the tasks found hold no link to or origin from the deleted kit; their
    // rows stay. One save covers the tasks and the deletion.
    for (const auto& c : compitiCollegati(kit->id)) {
        scollega(kit->id, c);
        valutaChecklist(c);
    }
    contesto().cancella(kit);
    return scritto();
}

// Works in two passes: tasks that list the kit, cut at the limit, then tasks with a row that came
// from it. A task cut from the first pass can still enter through the second. A failed read counts
// as no tasks.
std::vector<std::shared_ptr<Compito>> Archivio::compitiCollegati(const QUuid& kit)
{
    const auto leggi = [this](auto&& predicato) {
        return seLetto([&] { return contesto().cerca<Compito>(predicato); })
            .value_or(std::vector<std::shared_ptr<Compito>>{});
    };
    // The parsed identifiers are compared: no text made from the kit's id is ever matched.
    auto collegati = leggi([&](const Compito& c) { return !c.kitCollegatiRaw.isEmpty() && collegaIlKit(c, kit); });
    if (collegati.size() > limiteCollegati)
        collegati.resize(limiteCollegati);
    const auto perLink = collegati.size();
    for (const auto& c : leggi([](const Compito& c) { return !c.checklistJSON.isEmpty(); })) {
        // Computed again on each turn because push_back may move the vector's storage. The range
        // covers just the matches by link, whose count was fixed before the loop.
        const auto fine = collegati.begin() + std::ptrdiff_t(perLink);
        if (usaIlKit(*c, kit) && std::none_of(collegati.begin(), fine, [&](const auto& x) { return x->id == c->id; }))
            collegati.push_back(c);
    }
    return collegati;
}

bool Archivio::aggiungiVoci(const std::shared_ptr<Kit>& kit, const QStringList& testi)
{
    const auto nuove = vociNuove(testi);
    if (!usabile(kit) || nuove.empty())
        return false;
    auto voci = kit->voci();
    voci.insert(voci.end(), nuove.begin(), nuove.end());
    kit->impostaVoci(voci);
    return propagaKit(kit);
}

bool Archivio::rinominaVoce(const std::shared_ptr<Kit>& kit, const QUuid& voce, const QString& testo)
{
    const QString pulito = Checklist::pulisci(testo);
    if (!usabile(kit) || pulito.isEmpty())
        return false;
    auto voci = kit->voci();
    const auto trovata = std::find_if(voci.begin(), voci.end(), [&](const VoceKit& v) { return v.id == voce; });
    if (trovata == voci.end())
        return false;
    // The same text counts as success, with nothing saved or propagated.
    if (trovata->testo == pulito)
        return true;
    // The item keeps its id, so rows in the tasks still find it through their origins.
    trovata->testo = pulito;
    kit->impostaVoci(voci);
    return propagaKit(kit);
}

bool Archivio::eliminaVoce(const std::shared_ptr<Kit>& kit, const QUuid& voce)
{
    if (!usabile(kit))
        return false;
    auto voci = kit->voci();
    if (std::erase_if(voci, [&](const VoceKit& v) { return v.id == voce; }) == 0)
        return false;
    kit->impostaVoci(voci);
    return propagaKit(kit);
}

bool Archivio::riordinaVoci(const std::shared_ptr<Kit>& kit, const std::vector<QUuid>& ordine)
{
    if (!usabile(kit))
        return false;
    // Rows already in the tasks do not move, because allineate follows their existing order; the
    // new order shows when rows are first created.
    kit->impostaVoci(riordinati(kit->voci(), ordine));
    return propagaKit(kit);
}

// Rows are rebuilt before evaluation, which has to see the new state: an added, unticked item
// reopens a task that its checklist had closed. All the tasks share one save.
bool Archivio::propagaKit(const std::shared_ptr<Kit>& kit)
{
    for (const auto& c : compitiCollegati(kit->id)) {
        sincronizzaChecklist(c);
        valutaChecklist(c);
    }
    return scritto();
}

// Takes the text of every row, manual or from a kit. The task is not linked to the new kit.
std::shared_ptr<Kit> Archivio::kitDaChecklist(const QUuid& id, const QString& nome)
{
    const auto c = compito(id);
    if (!c)
        return nullptr;
    QStringList testi;
    for (const auto& riga : c->checklist())
        testi << riga.testo;
    return testi.isEmpty() ? nullptr : nuovoKit(nome, testi);
}

std::optional<EsitoRiga> Archivio::collegaKit(const QUuid& id, const std::shared_ptr<Kit>& kit)
{
    const auto c = compito(id);
    if (!c || !usabile(kit))
        return std::nullopt;
    // Linking a kit twice adds no second link, but the rows are still brought up to date.
    if (!collegaIlKit(*c, kit->id)) {
        auto collegati = c->kitCollegati();
        collegati.push_back(kit->id);
        c->impostaKitCollegati(collegati);
    }
    sincronizzaChecklist(c);
    return esitoScritto(valutaChecklist(c));
}

// Needs only the kit's id, so it does not matter whether the kit itself can still be found.
std::optional<EsitoRiga> Archivio::scollegaKit(const QUuid& id, const QUuid& kit)
{
    const auto c = compito(id);
    if (!c)
        return std::nullopt;
    scollega(kit, c);
    return esitoScritto(valutaChecklist(c));
}

// Changes the task without saving; callers evaluate and save afterwards. Rows are kept, and one
// shared with a second kit keeps that kit's origin.
void Archivio::scollega(const QUuid& kit, const std::shared_ptr<Compito>& compito)
{
    auto collegati = compito->kitCollegati();
    std::erase(collegati, kit);
    compito->impostaKitCollegati(collegati);
    auto righe = compito->checklist();
    for (auto& riga : righe)
        std::erase_if(riga.origini, [&](const OrigineRiga& o) { return o.kit == kit; });
    compito->impostaChecklist(righe);
}

// The outcome is reported only if the save succeeded. The argument is evaluated before this call,
// so changes made by valutaChecklist are part of that save.
std::optional<EsitoRiga> Archivio::esitoScritto(EsitoRiga esito)
{
    return scritto() ? std::optional(esito) : std::nullopt;
}

void Archivio::sincronizzaChecklist(const std::shared_ptr<Compito>& compito)
{
    // With the kits unreadable every kit row would look orphaned: better to leave the rows alone.
    const auto tutti = kitLetti();
    if (!tutti)
        return;
    const auto collegati = compito->kitCollegati();
    std::vector<QUuid> tenuti;
    std::vector<std::shared_ptr<Kit>> kit;
    // Links to kits that no longer exist are discarded. The order of the others is kept, since it
    // decides the order of the groups and whose text wins.
    for (const auto& id : collegati) {
        const auto trovato = std::find_if(tutti->begin(), tutti->end(), [&](const auto& k) { return k->id == id; });
        if (trovato != tutti->end()) {
            tenuti.push_back(id);
            kit.push_back(*trovato);
        }
    }
    if (tenuti != collegati)
        compito->impostaKitCollegati(tenuti);
    compito->impostaChecklist(allineate(compito->checklist(), raggruppa(kit)));
}

// Closes a task when every row is ticked and reopens it when one no longer is. It changes the task
// but does not save it.
EsitoRiga Archivio::valutaChecklist(const std::shared_ptr<Compito>& compito)
{
    const auto righe = compito->checklist();
    // Without this exit all_of would be true for an empty list and would close a task that has no
    // checklist.
    if (righe.empty())
        return EsitoRiga::aggiornata;
    const bool tutteFatte = std::all_of(righe.begin(), righe.end(), [](const auto& r) { return r.fatta; });
    if (tutteFatte && !compito->fatto) {
        applicaSpunta(compito);
        compito->chiusaDaChecklist = true;
        return EsitoRiga::chiusoDaSolo;
    }
    // Only a task closed by its checklist is reopened. One that is done without the flag stays
    // done, even with unticked rows.
    if (!tutteFatte && compito->fatto && compito->chiusaDaChecklist) {
        applicaRiapri(compito);
        compito->chiusaDaChecklist = false;
        return EsitoRiga::riapertoDaSolo;
    }
    return EsitoRiga::aggiornata;
}

std::optional<EsitoRiga> Archivio::aggiungiRighe(const QUuid& id, const QStringList& testi)
{
    QStringList nuove;
    for (const auto& testo : testi)
        nuove << Checklist::righe(testo);
    // Nothing to add counts as success, and is decided before the task is even looked up.
    if (nuove.isEmpty())
        return EsitoRiga::aggiornata;
    const auto c = compito(id);
    if (!c)
        return std::nullopt;
    auto righe = c->checklist();
    for (const auto& testo : nuove)
        righe.push_back({QUuid::createUuid(), testo, false, {}});
    c->impostaChecklist(righe);
    return esitoScritto(valutaChecklist(c));
}

std::optional<EsitoRiga> Archivio::spuntaRiga(const QUuid& id, const QUuid& riga, const std::optional<bool>& fatta)
{
    const auto c = compito(id);
    if (!c)
        return std::nullopt;
    auto righe = c->checklist();
    const auto trovata = std::find_if(righe.begin(), righe.end(), [&](const auto& r) { return r.id == riga; });
    // Without a requested state, value_or gives the opposite of the current one, so the test fails
    // and the row is flipped. Asking for the state it already has, or for an unknown row, saves
    // nothing.
    if (trovata == righe.end() || trovata->fatta == fatta.value_or(!trovata->fatta))
        return EsitoRiga::aggiornata;
    trovata->fatta = !trovata->fatta;
    c->impostaChecklist(righe);
    return esitoScritto(valutaChecklist(c));
}

// Only manual rows can be renamed, as the text of a kit row comes from its group at each
// synchronization. False also covers an unchanged text.
bool Archivio::rinominaRiga(const QUuid& id, const QUuid& riga, const QString& testo)
{
    const QString pulito = Checklist::pulisci(testo);
    const auto c = pulito.isEmpty() ? nullptr : compito(id);
    if (!c)
        return false;
    auto righe = c->checklist();
    const auto trovata =
        std::find_if(righe.begin(), righe.end(), [&](const auto& r) { return r.id == riga && r.manuale(); });
    if (trovata == righe.end() || trovata->testo == pulito)
        return false;
    trovata->testo = pulito;
    c->impostaChecklist(righe);
    valutaChecklist(c);
    return scritto();
}

// Rows that are not manual are left alone and reported as aggiornata.
std::optional<EsitoRiga> Archivio::eliminaRiga(const QUuid& id, const QUuid& riga)
{
    const auto c = compito(id);
    if (!c)
        return std::nullopt;
    auto righe = c->checklist();
    const auto trovata =
        std::find_if(righe.begin(), righe.end(), [&](const auto& r) { return r.id == riga && r.manuale(); });
    if (trovata == righe.end())
        return EsitoRiga::aggiornata;
    righe.erase(trovata);
    c->impostaChecklist(righe);
    // Removing the last unticked row can close the task, if ticked ones remain.
    return esitoScritto(valutaChecklist(c));
}

bool Archivio::riordinaRighe(const QUuid& id, const std::vector<QUuid>& ordine)
{
    const auto c = compito(id);
    if (!c)
        return false;
    const auto righe = c->checklist();
    const auto nuove = riordinati(righe, ordine);
    // Covers orders that repeat the current one or name only unknown rows: false is returned and
    // nothing is saved.
    if (identificativi(nuove) == identificativi(righe))
        return false;
    c->impostaChecklist(nuove);
    valutaChecklist(c);
    return scritto();
}
