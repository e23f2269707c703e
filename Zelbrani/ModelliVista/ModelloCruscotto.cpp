/*
 * Turns one read of the archive into the dashboard's contents: summary, next tasks, waiting tasks,
 * project cards and menus. LetturaCruscotto::di() copies projects and open tasks into plain views,
 * and the constructor splits, groups and orders them once, in a fixed sequence of steps that
 * depend on each other. The queries then work on that snapshot and the moment in adesso_. Changes
 * go the other way, through azioni_ to the archive or the navigation, and do not touch the
 * snapshot, so a new model is needed to show them.
 */
#include "Zelbrani/ModelliVista/ModelloCruscotto.h"

#include "Zelbrani/ModelliVista/FormatoData.h"
#include "Zelbrani/ModelliVista/OrdiniProgetto.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "Zelbrani/ModelliVista/Trascinamento.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Ordine/Resoconto.h"

#include <QSet>

#include <algorithm>

// Done tasks and tasks without a project are left out, while projects are read in every state.
LetturaCruscotto LetturaCruscotto::di(Archivio& archivio)
{
    LetturaCruscotto lettura;
    const bool letto = Archivio::seLetto([&] {
        archivio.contesto().leggi<Progetto>(
            [&](const Progetto& p) { lettura.progetti.push_back(VistaProgetto::di(p)); });
        archivio.contesto().leggi<Compito>([&](const Compito& c) {
            if (c.fatto)
                return;
            if (const auto progetto = c.progettoLetto())
                lettura.aperti.push_back(ModelloCruscotto::vistaDi(c, *progetto));
        });
    });
    // A read that fails halfway may already have filled part of the lists; an empty result
    // replaces it, so a partial picture is never shown.
    if (!letto)
        return {};
    // Projects with the same posto keep the order in which they were read.
    std::stable_sort(lettura.progetti.begin(), lettura.progetti.end(),
                     [](const VistaProgetto& a, const VistaProgetto& b) { return a.posto < b.posto; });
    return lettura;
}

Archivio* AzioniCruscotto::archivio() const
{
    return navigazione ? navigazione->archivio.data() : nullptr;
}

AzioniRiga AzioniCruscotto::perRiga() const
{
    // The callbacks hold their own copy of navigazione and test it when they run, so they do not
    // depend on this object staying alive.
    return {[n = navigazione] { return n ? n->archivio.data() : nullptr; },
            [n = navigazione](const QUuid& id, const QString& titolo) {
                if (n)
                    n->mostraAvvisoSpunta(id, titolo);
            }};
}

void AzioniCruscotto::apriProgetto(const QUuid& progetto) const
{
    if (navigazione)
        navigazione->impostaPercorso({Navigazione::Pagina::progetto(progetto)});
}

void AzioniCruscotto::nuovoProgetto() const
{
    if (navigazione)
        navigazione->impostaMostraNuovoProgetto(true);
}

ModelloCruscotto::ModelloCruscotto(LetturaCruscotto lettura, QDateTime adesso, AzioniCruscotto azioni,
                                   Calendario calendario, bool strumentiFotoVideo)
    : lettura_(std::move(lettura))
    , adesso_(std::move(adesso))
    , azioni_(std::move(azioni))
    , calendario_(std::move(calendario))
    , strumentiFotoVideo_(strumentiFotoVideo)
{
    // The order of these steps matters. raccogliInAttesa() needs attivi_ from dividi() and must
    // run before raggruppa(), which empties lettura_.aperti; ordina() needs the finished groups
    // because it keeps pointers into them.
    dividi();
    raccogliInAttesa();
    raggruppa();
    ordina();
}

CompitoVista ModelloCruscotto::vistaDi(const Compito& c, const Progetto& p)
{
    const auto avanzamento = c.avanzamentoChecklist();
    // The values are matched by position, so their order must follow the fields of CompitoVista;
    // two swapped neighbours of the same type would still compile.
    return {c.id,
            c.titolo,
            p.id,
            p.posto,
            c.scadenza,
            c.haOra,
            c.creatoIl,
            c.ordineManuale,
            c.nota,
            c.colore(),
            c.aspettoDal,
            c.aspettoDa,
            c.relativoTesto(),
            c.ruoloEffettivo(),
            c.sollecitoGiorni,
            c.mailURL,
            avanzamento.fatte,
            avanzamento.totali};
}

void ModelloCruscotto::dividi()
{
    // The projects are already sorted by posto, so each of the three lists keeps that order.
    for (const auto& p : lettura_.progetti) {
        switch (p.stato) {
        case StatoProgetto::attivo:
            attivi_.push_back(p);
            break;
        case StatoProgetto::inPausa:
            inPausa_.push_back(p);
            break;
        case StatoProgetto::archiviato:
            archiviati_.push_back(p);
            break;
        }
    }
}

void ModelloCruscotto::raggruppa()
{
    // The read is spent here: every task lives on in one place only, thousands of them.
    for (auto& vista : lettura_.aperti) {
        // Waiting tasks are dropped here, as inAttesa_ already holds copies of those in active
        // projects. Groups are made for paused and archived projects too; schede() uses the paused
        // ones.
        if (!vista.attesaDal)
            perProgetto_[vista.progettoID].push_back(std::move(vista));
    }
    lettura_.aperti = {};
    for (auto& gruppo : perProgetto_)
        gruppo = Resoconto::ordina(gruppo, adesso_, calendario_);
}

// The project page's waiting order: earliest wait first, equal starts by title as plain text.
void ModelloCruscotto::raccogliInAttesa()
{
    QSet<QUuid> visibili;
    for (const auto& p : attivi_)
        visibili.insert(p.id);
    std::vector<CompitoVista> trovati;
    for (const auto& vista : lettura_.aperti) {
        // Waiting tasks of paused and archived projects are left out of the strip and of its
        // count.
        if (vista.attesaDal && visibili.contains(vista.progettoID))
            trovati.push_back(vista);
    }
    inAttesa_ = OrdiniProgetto::inAttesa(std::move(trovati));
}

// Each task is kept once, in its project's group; the global order only points at them.
void ModelloCruscotto::ordina()
{
    std::vector<const CompitoVista*> tutti;
    for (const auto& p : attivi_) {
        // A project without open tasks has no group, hence the lookup; constFind also avoids
        // creating an empty entry.
        const auto trovati = perProgetto_.constFind(p.id);
        if (trovati != perProgetto_.constEnd())
            for (const CompitoVista& vista : *trovati)
                tutti.push_back(&vista);
    }
    ordinati_.reserve(tutti.size());
    // The result is a list of positions in tutti, not of tasks: 2, 0, 1 would put the third task
    // first, then the first and the second.
    for (std::size_t i : Resoconto::posizioni(tutti, calendario_))
        ordinati_.push_back(tutti[i]);
}

// Searches projects in every state and returns null for an unknown id. The pointer leads into
// lettura_ and must not outlive the model.
const VistaProgetto* ModelloCruscotto::progetto(const QUuid& id) const
{
    const auto trovato = std::find_if(lettura_.progetti.begin(), lettura_.progetti.end(),
                                      [&](const VistaProgetto& p) { return p.id == id; });
    return trovato == lettura_.progetti.end() ? nullptr : &*trovato;
}

QString ModelloCruscotto::titolo() const
{
    return FormatoData::titolo(adesso_, calendario_);
}

// Counts only tasks of active projects that are not waiting. Two late tasks, none this week and
// three active projects give "2 in ritardo · 3 progetti attivi"; the phrase about nothing being
// due appears only when both counts are zero.
QString ModelloCruscotto::riassunto() const
{
    qint64 ritardo = 0;
    qint64 settimana = 0;
    for (const CompitoVista* vista : ordinati_) {
        const Gruppo gruppo = Resoconto::gruppo(*vista, adesso_, calendario_);
        // The comparison adds 1 or 0, so a task counts in at most one of the two totals.
        ritardo += gruppo == Gruppo::inRitardo;
        settimana += gruppo == Gruppo::questaSettimana;
    }
    QStringList parti;
    if (ritardo > 0)
        parti.append(Testi::testo("%lld in ritardo", {ritardo}));
    if (settimana > 0)
        parti.append(Testi::testo("%lld questa settimana", {settimana}));
    else if (ritardo == 0)
        parti.append(Testi::testo("niente in scadenza questa settimana"));
    const auto quanti = qint64(attivi_.size());
    parti.append(quanti == 1 ? Testi::testo("1 progetto attivo") : Testi::testo("%lld progetti attivi", {quanti}));
    return parti.join(QStringLiteral(" · "));
}

QString ModelloCruscotto::intestazioneAdesso()
{
    return Testi::testo("ADESSO");
}

std::vector<CompitoVista> ModelloCruscotto::fasciaAdesso() const
{
    std::vector<CompitoVista> primi;
    // With fewer than three tasks the strip is shorter, and it is empty when there are none.
    for (std::size_t i = 0; i < std::min<std::size_t>(3, ordinati_.size()); ++i)
        primi.push_back(*ordinati_[i]);
    return primi;
}

QString ModelloCruscotto::testoAdessoVuoto() const
{
    // An archive without projects gets a hint on how to start; otherwise projects exist but the
    // active ones have nothing to do now.
    if (lettura_.progetti.empty())
        return Testi::testo("Crea il primo progetto con «Nuovo progetto», oppure porta qui i tuoi task da File ▸ "
                            "Importa da Promemoria…");
    return Testi::testo("Niente da fare nei progetti attivi.");
}

QString ModelloCruscotto::intestazioneAttesa() const
{
    return Testi::testo("IN ATTESA · %lld", {qint64(inAttesa_.size())});
}

QString ModelloCruscotto::etichettaArchiviati() const
{
    return Testi::testo("Archiviati (%lld)", {qint64(archiviati_.size())});
}

// Active projects come first, numbered from 1, then the paused ones without a number. Each card
// shows the first task of its group and the group's size, so waiting tasks are not in that size
// but counted apart.
std::vector<DatiScheda> ModelloCruscotto::schede(const std::optional<QUuid>& sopra) const
{
    QHash<QUuid, int> attese;
    // inAttesa_ covers active projects only, so a paused project's card shows zero waiting tasks.
    for (const auto& vista : inAttesa_)
        ++attese[vista.progettoID];
    std::vector<DatiScheda> celle;
    celle.reserve(attivi_.size() + inPausa_.size());
    const auto cella = [&](const VistaProgetto& p, std::optional<int> posto) {
        const auto aperti = perProgetto_.constFind(p.id);
        const bool conAperti = aperti != perProgetto_.constEnd() && !aperti->empty();
        // An empty sopra equals no project id, so no card is highlighted when nothing is being
        // dragged over the grid.
        celle.push_back({p, posto, conAperti ? std::optional(aperti->front()) : std::nullopt,
                         conAperti ? int(aperti->size()) : 0, adesso_, attese.value(p.id), sopra == p.id, false,
                         strumentiFotoVideo_});
    };
    for (std::size_t i = 0; i < attivi_.size(); ++i)
        cella(attivi_[i], int(i) + 1);
    for (const auto& p : inPausa_)
        cella(p, std::nullopt);
    return celle;
}

QString ModelloCruscotto::nuovoProgetto()
{
    return Testi::testo("Nuovo progetto");
}

QString ModelloCruscotto::suggerimentoNuovoProgetto()
{
    return Testi::testo("Nuovo progetto (Ctrl+Shift+N)");
}

// Holds the ids of all projects, paused and archived included, because reordering hands the
// archive the complete list.
std::vector<QUuid> ModelloCruscotto::ordine() const
{
    std::vector<QUuid> ids;
    ids.reserve(lettura_.progetti.size());
    for (const auto& p : lettura_.progetti)
        ids.push_back(p.id);
    return ids;
}

std::vector<QUuid> ModelloCruscotto::nuovoOrdine(const QUuid& id, Direzione direzione) const
{
    QSet<QUuid> visibili;
    for (const auto& p : attivi_)
        visibili.insert(p.id);
    // Only active projects count as visible for the move, while the list given and returned is the
    // full order.
    return Classifica::sposta(id, direzione, ordine(), visibili);
}

bool ModelloCruscotto::puoMuovere(const QUuid& id, Direzione direzione) const
{
    // A move that would leave the order as it is counts as impossible, which disables its menu
    // entry.
    return nuovoOrdine(id, direzione) != ordine();
}

// The dragged project takes the position its target had. With A, B, C, D, dropping A on C gives B,
// C, A, D, after the target; dropping D on B gives A, D, B, C, before it. There is no result when
// both ids are the same or one is unknown.
std::optional<std::vector<QUuid>> ModelloCruscotto::ordineDopoLascia(const QUuid& id, const QUuid& bersaglio) const
{
    if (id == bersaglio)
        return std::nullopt;
    auto ids = ordine();
    const auto da = std::find(ids.begin(), ids.end(), id);
    const auto a = std::find(ids.begin(), ids.end(), bersaglio);
    if (da == ids.end() || a == ids.end())
        return std::nullopt;
    // The position is taken as a number before the erase, which invalidates the iterators from the
    // erased element on.
    const auto posto = a - ids.begin();
    ids.erase(da);
    ids.insert(ids.begin() + posto, id);
    return ids;
}

std::vector<VoceMenuProgetto> ModelloCruscotto::menuProgetto(const QUuid& id) const
{
    using A = VoceMenuProgetto::Azione;
    const VistaProgetto* p = progetto(id);
    if (!p)
        return {};
    const bool attivo = p->stato == StatoProgetto::attivo;
    std::vector<VoceMenuProgetto> voci{{A::apri, Testi::testo("Apri")}, {A::separatore, {}}};
    voci.push_back(attivo ? VoceMenuProgetto{A::pausa, Testi::testo("Metti in pausa")}
                          : VoceMenuProgetto{A::riattiva, Testi::testo("Riattiva")});
    voci.push_back({A::archivia, Testi::testo("Archivia")});
    // Moves are offered only for active projects, the ones that have a numbered place among the
    // cards.
    if (attivo) {
        voci.push_back({A::separatore, {}});
        voci.push_back({A::inCima, Testi::testo("Sposta in cima"), puoMuovere(id, Direzione::inCima)});
        voci.push_back({A::su, Testi::testo("Sposta su"), puoMuovere(id, Direzione::su)});
        voci.push_back({A::giu, Testi::testo("Sposta giù"), puoMuovere(id, Direzione::giu)});
    }
    return voci;
}

void ModelloCruscotto::apriCompito(const CompitoVista& compito) const
{
    if (!azioni_.navigazione)
        return;
    // The task is set before the page opens, so the project page can already find it when it
    // appears.
    azioni_.navigazione->impostaCompitoDaAprire(compito.id);
    azioni_.apriProgetto(compito.progettoID);
}

// The result tells whether the text named a known project, not whether the order changed: a
// project dropped on itself is accepted and stays where it is.
bool ModelloCruscotto::lascia(const QString& testo, const QUuid& bersaglio) const
{
    const auto id = Trascinamento::idDa(testo);
    if (!id || !progetto(*id))
        return false;
    sposta(*id, bersaglio);
    return true;
}

void ModelloCruscotto::sposta(const QUuid& id, const QUuid& bersaglio) const
{
    if (const auto nuovo = ordineDopoLascia(id, bersaglio))
        riordina(*nuovo);
}

void ModelloCruscotto::muovi(const QUuid& id, Direzione direzione) const
{
    riordina(nuovoOrdine(id, direzione));
}

void ModelloCruscotto::riordina(const std::vector<QUuid>& nuovo) const
{
    Archivio* archivio = azioni_.archivio();
    if (!archivio)
        return;
    // The hook runs before the archive changes, while the old order still stands, and is skipped
    // when there is no archive.
    azioni_.primaDiRiordinare();
    archivio->riordinaProgetti(nuovo);
}

void ModelloCruscotto::esegui(VoceMenuProgetto::Azione azione, const QUuid& id) const
{
    using A = VoceMenuProgetto::Azione;
    const auto cambia = [&](StatoProgetto stato) {
        // The project is looked up again by id because the snapshot holds only a view of it; if it
        // has gone in the meantime, nothing happens.
        if (Archivio* archivio = azioni_.archivio()) {
            if (const auto p = archivio->progetto(id))
                archivio->cambiaStato(p, stato);
        }
    };
    switch (azione) {
    case A::apri:
        azioni_.apriProgetto(id);
        break;
    case A::separatore:
        break;
    case A::pausa:
        cambia(StatoProgetto::inPausa);
        break;
    case A::riattiva:
        cambia(StatoProgetto::attivo);
        break;
    case A::archivia:
        cambia(StatoProgetto::archiviato);
        break;
    case A::inCima:
        muovi(id, Direzione::inCima);
        break;
    case A::su:
        muovi(id, Direzione::su);
        break;
    case A::giu:
        muovi(id, Direzione::giu);
        break;
    }
}
