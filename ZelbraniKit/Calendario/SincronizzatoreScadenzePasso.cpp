/*
 * Runs one pass of the mirror, from reading the store to committing the calendar. A single Passo
 * goes through the steps: the wanted events are worked out and the calendar read back, loose
 * events are adopted, merged or removed, then tasks and key dates are compared one by one. The
 * comparison is between the event wanted now, the one last written and the one read, which tells a
 * change in the store from a move made in the calendar. chiudi commits before it records what was
 * written. A calendar error on one event is noted in problemi and the pass goes on.
 */
#include "ZelbraniKit/Calendario/SincronizzatoreScadenze.h"

#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Calendario/ErroreAgenda.h"
#include "ZelbraniKit/Calendario/ScadenzaDaEvento.h"
#include "ZelbraniKit/Errori/DescrizioneErrore.h"
#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QSet>

#include <deque>
#include <tuple>

namespace {

// What an unlinked event must share with a task's wanted one to be taken as its own.
using Impronta = std::tuple<QString, qint64, int>;

Impronta impronta(const EventoScadenza& e)
{
    // An all-day event gets -1, which no time of day can give: 09:30 gives 570 and midnight 0.
    // Alarms and note do not count.
    return {e.titolo, e.giorno.toJulianDay(), e.ora ? e.ora->hour() * 60 + e.ora->minute() : -1};
}

// Key of ultimiChiave. The project's id alone would not do, as a project can have two key dates,
// each with its own event.
QString chiaveCache(const QUuid& progetto, DataChiave chiave)
{
    return progetto.toString(QUuid::WithoutBraces).toUpper() + u'.' + raw(chiave);
}

void logga(const char* formato, const std::exception& errore)
{
    sistema::errore(sistema::categoria("Calendario"),
                    formatta(QString::fromUtf8(formato), {descrizioneErrore(errore)}));
}

QString frase(const std::exception& errore)
{
    return spiega(errore, AmbitoErrore::calendario);
}

} // namespace

// The working state of one pass. What the pass writes waits in scritti and chiaviScritte until the
// commit has succeeded, so that dropping the Passo is enough to forget it.
struct SincronizzatoreScadenze::Passo {
    explicit Passo(Calendario c) : calendario(std::move(c)) { }

    Calendario calendario;
    std::vector<std::shared_ptr<const Compito>> compiti;
    std::vector<std::shared_ptr<Progetto>> progetti;
    QHash<QUuid, EventoScadenza> voluti;
    std::map<QString, EventoScadenza> letti;
    bool letturaFallita = false;
    // Points into the nodes of letti, which must not be changed once this map is filled.
    std::map<QString, const EventoScadenza*> liberi;
    QStringList problemi;
    QHash<QUuid, EventoScadenza> scritti;
    // An entry here is a link the store has yet to learn; chiudi enters a null one for a task
    // whose event was removed.
    std::map<QUuid, std::optional<QString>> collegamenti;
    std::vector<QUuid> scollegati;
    std::vector<Spostato> spostati;
    QStringList nuoveRimozioni;
    std::map<QString, EventoScadenza> chiaviScritte;
    std::vector<CollegamentoChiave> collegamentiChiave;

    // Null means no id or no such event in letti. After a failed read letti is empty, so null
    // alone does not prove that an event was deleted.
    const EventoScadenza* letto(const std::optional<QString>& id) const
    {
        if (!id)
            return nullptr;
        const auto trovato = letti.find(*id);
        return trovato == letti.end() ? nullptr : &trovato->second;
    }
};

std::vector<SincronizzatoreScadenze::Spostato> SincronizzatoreScadenze::eseguiSincronizzazione(Archivio& archivio)
{
    Passo passo(calendario_());
    if (!leggiArchivio(archivio, passo))
        return {};
    // Comes before the access check, so that events of deleted tasks are put on the removal list
    // even while the calendar cannot be reached.
    dimenticaCompitiCancellati(passo);
    if (!accessoChiesto || !calendarioTrovato())
        return {};
    voluti(passo);
    rileggi(passo);
    // Without a reading there is nothing to adopt or clean up; the wanted events are still written
    // from the caches.
    if (!passo.letturaFallita) {
        // The order matters: togliEstranei deletes what is left in liberi, so adoption and merging
        // must have taken their events out before it runs.
        liberi(passo);
        adottaNonCollegati(passo);
        unisciDoppioni(passo);
        togliEstranei(passo);
    }
    rimozioniInAttesa(passo);
    compiti(passo);
    dateChiave(passo);
    return chiudi(archivio, passo);
}

// Either failure ends the pass before anything is changed: with a missing list of tasks,
// dimenticaCompitiCancellati would take live tasks for deleted ones and queue their events for
// removal.
bool SincronizzatoreScadenze::leggiArchivio(Archivio& archivio, Passo& passo)
{
    try {
        passo.compiti = archivio.tuttiICompitiDaLeggere();
    } catch (const std::exception& errore) {
        logga("Compiti non letti: %@", errore);
        impostaProblema(spiega(errore, AmbitoErrore::letturaTaskCalendario));
        impostaAzione(std::nullopt);
        return false;
    }
    try {
        passo.progetti = archivio.tuttiIProgetti();
    } catch (const std::exception& errore) {
        logga("Progetti non letti: %@", errore);
        impostaProblema(spiega(errore, AmbitoErrore::letturaTaskCalendario));
        impostaAzione(std::nullopt);
        return false;
    }
    return true;
}

// The event of a task that is gone must still leave the calendar, across launches too.
void SincronizzatoreScadenze::dimenticaCompitiCancellati(const Passo& passo)
{
    QSet<QUuid> vivi;
    vivi.reserve(passo.compiti.size());
    for (const auto& c : passo.compiti)
        vivi.insert(c->id);
    bool trovati = false;
    for (auto it = eventiNoti.begin(); it != eventiNoti.end();) {
        if (vivi.contains(it.key())) {
            ++it;
            continue;
        }
        trovati = true;
        if (!rimozioniInSospeso.contains(it.value()))
            rimozioniInSospeso.append(it.value());
        ultimiScritti.remove(it.key());
        it = eventiNoti.erase(it);
    }
    // A link in the store replaces the one in memory. A task without one in the store keeps what
    // memory holds, such as an event just adopted by adottaNonCollegati.
    for (const auto& c : passo.compiti)
        if (c->eventoCalendarioID)
            eventiNoti[c->id] = *c->eventoCalendarioID;
    // Saved at once, not at the end of the pass, because the pass may still stop for lack of
    // access or of a calendar.
    if (trovati)
        salvaRimozioni_(rimozioniInSospeso);
}

bool SincronizzatoreScadenze::calendarioTrovato()
{
    QString id;
    try {
        id = agenda_->calendarioScadenze();
    } catch (const std::exception& errore) {
        // An expected error ends the pass without a message; the others are shown together with
        // the action that fits them.
        if (!ErroreAgenda::èAttesa(errore))
            segnala(errore);
        return false;
    }
    // Also true on the first pass. What was written to another calendar says nothing about this
    // one, and stale entries would make compito skip events that are not there.
    if (calendarioNoto != id) {
        ultimiScritti.clear();
        ultimiChiave.clear();
        calendarioNoto = id;
    }
    return true;
}

void SincronizzatoreScadenze::voluti(Passo& passo)
{
    // The cached events were computed with the previous calendar, so a different one makes them
    // all invalid.
    if (calendarioDeiVoluti != passo.calendario)
        volutiNoti.clear();
    calendarioDeiVoluti = passo.calendario;
    QSet<QUuid> visti;
    visti.reserve(volutiNoti.size());
    for (const auto& c : passo.compiti) {
        const auto progetto = c->progetto();
        if (!c->scadenza || c->fatto || (progetto && progetto->stato() == StatoProgetto::archiviato))
            continue;
        const auto nome = progetto ? std::optional(progetto->nome) : std::nullopt;
        Voluto& voluto = volutiNoti[c->id];
        // A new task gets an empty entry from operator[], and its missing event forces the
        // computation. For the same reason a deadline that gave no event is tried again on each
        // pass.
        if (!voluto.evento || voluto.titolo != c->titolo || voluto.progetto != nome || voluto.scadenza != c->scadenza
            || voluto.haOra != c->haOra)
            voluto = {c->titolo, nome, c->scadenza, c->haOra,
                      EventoScadenza::per(c->titolo, nome, c->scadenza, c->haOra, passo.calendario)};
        visti.insert(c->id);
        // A task left out of passo.voluti is one that should have no event: compito removes the
        // event it may still have.
        if (voluto.evento)
            passo.voluti.insert(c->id, *voluto.evento);
    }
    // Tasks gone, done or archived leave their entries behind: dropped once they are many.
    if (volutiNoti.size() > 2 * visti.size() + 64)
        volutiNoti.removeIf([&](const auto& voce) { return !visti.contains(voce.key()); });
}

void SincronizzatoreScadenze::rileggi(Passo& passo)
{
    try {
        passo.letti = agenda_->eventiDelCalendario();
    } catch (const std::exception& errore) {
        passo.problemi.append(frase(errore));
        passo.letti.clear();
        passo.letturaFallita = true;
    }
}

// What is left belongs to nothing the program knows.
void SincronizzatoreScadenze::liberi(Passo& passo)
{
    QSet<QString> noti;
    for (const QString& evento : std::as_const(eventiNoti))
        noti.insert(evento);
    // Events waiting for removal count as known. Otherwise a task with the same title and time
    // could adopt one that rimozioniInAttesa deletes later in the same pass.
    for (const QString& id : rimozioniInSospeso)
        noti.insert(id);
    for (const auto& p : passo.progetti) {
        if (p->eventoRiprese)
            noti.insert(*p->eventoRiprese);
        if (p->eventoConsegna)
            noti.insert(*p->eventoConsegna);
    }
    // An id stays here after its task has let go of it, which is how togliEstranei tells a
    // leftover of this mirror from an event of another computer.
    eventiPropri.unite(noti);
    for (const auto& [id, evento] : passo.letti)
        if (!noti.contains(id))
            passo.liberi.emplace(id, &evento);
}

void SincronizzatoreScadenze::adottaNonCollegati(Passo& passo)
{
    if (passo.liberi.empty())
        return;
    // Several events can share an imprint, and each task takes one, in order of id. With two
    // matching tasks and three events, the third stays in liberi for the steps that follow.
    std::map<Impronta, std::deque<QString>> perImpronta;
    for (const auto& [id, evento] : passo.liberi)
        perImpronta[impronta(*evento)].push_back(id);
    for (const auto& c : passo.compiti) {
        const auto voluto = passo.voluti.constFind(c->id);
        if (eventiNoti.contains(c->id) || voluto == passo.voluti.cend())
            continue;
        const auto uguali = perImpronta.find(impronta(*voluto));
        if (uguali == perImpronta.end() || uguali->second.empty())
            continue;
        const QString id = uguali->second.front();
        uguali->second.pop_front();
        eventiNoti[c->id] = id;
        // What was last written belonged to an earlier event. Without it compito compares the
        // adopted event with the wanted one alone.
        ultimiScritti.remove(c->id);
        passo.liberi.erase(id);
    }
}

// Two computers of the account that wrote a task's event before either saw the other's hold
// one each: both keep the one whose UID comes first, and the other goes with the computer
// that wrote it.
void SincronizzatoreScadenze::unisciDoppioni(Passo& passo)
{
    std::map<Impronta, std::vector<QString>> altrui;
    for (const auto& [id, evento] : passo.liberi) {
        try {
            // The set is asked first, which spares a call to the agenda for events this mirror
            // already knows as its own.
            if (!eventiPropri.contains(id) && agenda_->scrittoDalProgramma(id))
                altrui[impronta(*evento)].push_back(id);
        } catch (const std::exception& errore) {
            passo.problemi.append(frase(errore));
        }
    }
    if (altrui.empty())
        return;
    for (const auto& c : passo.compiti) {
        const auto voluto = passo.voluti.constFind(c->id);
        const auto noto = eventiNoti.constFind(c->id);
        if (voluto == passo.voluti.cend() || noto == eventiNoti.cend())
            continue;
        const EventoScadenza* letto = passo.letto(*noto);
        const auto uguali = altrui.find(impronta(*voluto));
        // Only an event still standing where the task wants it can be a twin. One that was moved
        // or renamed is left for compito to judge.
        if (!letto || impronta(*letto) != impronta(*voluto) || uguali == altrui.end())
            continue;
        try {
            const auto primo = primoAltrui(*noto, uguali->second);
            if (!primo)
                continue;
            // Removed before the task is linked to the other event: if this throws, the old link
            // stays whole and the other event stays listed.
            agenda_->rimuovi(*noto);
            eventiNoti[c->id] = *primo;
            ultimiScritti.remove(c->id);
            passo.liberi.erase(*primo);
            // Taken off the list so that a second task with the same imprint cannot be linked to
            // the same event.
            std::erase(uguali->second, *primo);
        } catch (const std::exception& errore) {
            passo.problemi.append(frase(errore));
        }
    }
}

// Among the other computers' events, the one whose UID comes before the task's own event's.
std::optional<QString> SincronizzatoreScadenze::primoAltrui(const QString& proprio, const std::vector<QString>& altrui)
{
    // An event without a shared UID cannot be ranked, so the task keeps its own.
    auto primo = agenda_->uidCondiviso(proprio);
    if (!primo)
        return std::nullopt;
    std::optional<QString> fuori;
    for (const QString& id : altrui) {
        // The bar drops with each hit, so the lowest UID wins: own M against K, C, F picks K, then
        // C, and F no longer passes. With own A nothing passes and the own event stays.
        if (const auto uid = agenda_->uidCondiviso(id); uid && *uid < *primo) {
            primo = uid;
            fuori = id;
        }
    }
    return fuori;
}

// Events made by hand in "Scadenze" go too; those another computer of the account wrote for
// its own tasks stay, or the two would remove and rewrite each other's for ever.
void SincronizzatoreScadenze::togliEstranei(Passo& passo)
{
    for (const auto& [id, evento] : passo.liberi) {
        try {
            // If the origin cannot be told because the call throws, the event stays and the
            // problem is noted.
            if (!eventiPropri.contains(id) && agenda_->scrittoDalProgramma(id))
                continue;
            agenda_->rimuovi(id);
        } catch (const std::exception& errore) {
            passo.problemi.append(frase(errore));
        }
    }
}

void SincronizzatoreScadenze::rimozioniInAttesa(Passo& passo)
{
    for (const QString& id : rimozioniInSospeso) {
        try {
            agenda_->rimuovi(id);
        } catch (const std::exception& errore) {
            // Only failures are carried over. The member list is replaced in chiudi after the
            // commit, so a failed commit leaves every removal to be tried again.
            passo.nuoveRimozioni.append(id);
            passo.problemi.append(frase(errore));
        }
    }
}

void SincronizzatoreScadenze::compiti(Passo& passo)
{
    for (const auto& c : passo.compiti)
        compito(passo, *c);
}

// Settles one task in a fixed order: remove an event no longer wanted, report a moved one, skip an
// unchanged one, and save what is left.
void SincronizzatoreScadenze::compito(Passo& passo, const Compito& c)
{
    const auto notoTrovato = eventiNoti.constFind(c.id);
    const std::optional<QString> noto = notoTrovato == eventiNoti.cend() ? std::nullopt : std::optional(*notoTrovato);
    const auto volutoTrovato = passo.voluti.constFind(c.id);
    if (volutoTrovato == passo.voluti.cend()) {
        if (!noto)
            return;
        try {
            agenda_->rimuovi(*noto);
            // The link is cut in chiudi, after the commit; until then the event is still known and
            // a later pass can try again.
            passo.scollegati.push_back(c.id);
        } catch (const std::exception& errore) {
            passo.problemi.append(frase(errore));
        }
        return;
    }
    const EventoScadenza& voluto = *volutoTrovato;
    const auto scritto = ultimiScritti.constFind(c.id);
    const EventoScadenza* ultimo = scritto == ultimiScritti.cend() ? nullptr : &*scritto;
    if (const EventoScadenza* letto = passo.letto(noto)) {
        // A move is a place that is neither the last written nor the wanted one. Written 10,
        // wanted 10, read 12: moved. Written 10, wanted 12, read 10: the store changed, so the
        // event is rewritten. Written 10, wanted 12, read 12: already in agreement. With nothing
        // written yet, as after a launch, the wanted place stands in for the written one.
        if (!stessoPosto(*letto, ultimo ? *ultimo : voluto) && !stessoPosto(*letto, voluto)) {
            const auto nuova = ScadenzaDaEvento::nuova(*letto, passo.calendario);
            const auto progetto = c.progetto();
            const auto nome = progetto ? std::optional(progetto->nome) : std::nullopt;
            if (const auto evento = nuova
                    ? EventoScadenza::per(c.titolo, nome, nuova->data, nuova->haOra, passo.calendario)
                    : std::nullopt)
                passo.spostati.push_back({c.id, c.titolo, nuova->data, nuova->haOra, *evento});
            // Returns even when the moved event gives no deadline; going on would save the wanted
            // event over the user's move.
            return;
        }
        // After a launch the caches are empty, and an event that already matches is recorded as
        // written, which spares a needless save.
        if (!ultimo && uguali(*letto, voluto))
            ultimo = &(ultimiScritti[c.id] = voluto);
    }
    if (ultimo && *ultimo == voluto) {
        // Nothing to write, but the store may not know the link yet, as after an adoption or a
        // merge.
        if (c.eventoCalendarioID != noto)
            passo.collegamenti[c.id] = noto;
        return;
    }
    QString nuovo;
    try {
        nuovo = agenda_->salva(voluto, noto);
    } catch (const std::exception& errore) {
        passo.problemi.append(frase(errore));
        return;
    }
    passo.scritti[c.id] = voluto;
    eventiNoti[c.id] = nuovo;
    eventiPropri.insert(nuovo);
    if (c.eventoCalendarioID != nuovo)
        passo.collegamenti[c.id] = nuovo;
}

void SincronizzatoreScadenze::dateChiave(Passo& passo)
{
    // Asked once, so that the whole pass works with one answer.
    const bool attive = dateChiaveAttive();
    for (const auto& p : passo.progetti) {
        if (!p->ancoraVivo())
            continue;
        for (const DataChiave chiave : {DataChiave::riprese, DataChiave::consegna})
            dataChiave(passo, *p, chiave, attive);
    }
}

void SincronizzatoreScadenze::dataChiave(Passo& passo, const Progetto& p, DataChiave chiave, bool attive)
{
    const std::optional<QString>& noto = chiave == DataChiave::riprese ? p.eventoRiprese : p.eventoConsegna;
    const std::optional<QDateTime>& data = chiave == DataChiave::riprese ? p.riprese : p.consegna;
    const QString cache = chiaveCache(p.id, chiave);
    std::optional<EventoScadenza> voluto;
    // When any of these conditions fails, the date wants no event, and one that exists is removed
    // below. Switching the key dates off thus clears them from the calendar.
    if (attive && p.tipo() && p.stato() != StatoProgetto::archiviato && data) {
        voluto = EventoScadenza::per(nomeInCalendario(chiave), p.nome, data, false, passo.calendario);
        if (voluto)
            voluto->nota = localizza("Scritto dall'app Kolva: data chiave del lavoro. Per cambiarla apri il lavoro in "
                                     "Kolva.");
    }
    if (!voluto) {
        if (!noto)
            return;
        try {
            agenda_->rimuovi(*noto);
            ultimiChiave.erase(cache);
            passo.collegamentiChiave.push_back({p.id, chiave, std::nullopt});
        } catch (const std::exception& errore) {
            passo.problemi.append(frase(errore));
        }
        return;
    }
    const EventoScadenza* letto = passo.letto(noto);
    if (letto && !ultimiChiave.contains(cache) && uguali(*letto, *voluto))
        ultimiChiave[cache] = *voluto;
    if (letto) {
        const auto ultimo = ultimiChiave.find(cache);
        const EventoScadenza& riferimento = ultimo == ultimiChiave.end() ? *voluto : ultimo->second;
        // Same test as in compito: the event has moved when it stands neither where it was last
        // written nor where it is wanted.
        if (!stessoPosto(*letto, riferimento) && !stessoPosto(*letto, *voluto)) {
            const auto nuova = ScadenzaDaEvento::nuova(*letto, passo.calendario);
            auto evento =
                nuova ? EventoScadenza::per(nome(chiave), p.nome, nuova->data, false, passo.calendario) : std::nullopt;
            if (evento) {
                evento->nota = voluto->nota;
                // Kept in a member, not in the Passo: sincronizza collects these entries once the
                // pass has ended.
                chiaveSpostate.push_back({p.id, chiave, nuova->data, *evento});
            }
            return;
        }
    }
    // A good reading without the event means it is gone from the calendar; forgetting what was
    // written makes the code below save it again. After a failed reading its absence proves
    // nothing.
    if (noto && !passo.letturaFallita && !letto)
        ultimiChiave.erase(cache);
    const auto ultimo = ultimiChiave.find(cache);
    if (ultimo != ultimiChiave.end() && ultimo->second == *voluto)
        return;
    QString nuovo;
    try {
        nuovo = agenda_->salva(*voluto, noto);
    } catch (const std::exception& errore) {
        passo.problemi.append(frase(errore));
        return;
    }
    passo.chiaviScritte[cache] = *voluto;
    eventiPropri.insert(nuovo);
    if (nuovo != noto)
        passo.collegamentiChiave.push_back({p.id, chiave, nuovo});
}

std::vector<SincronizzatoreScadenze::Spostato> SincronizzatoreScadenze::chiudi(Archivio& archivio, Passo& passo)
{
    // A failed commit drops only this pass's changes: the caches still tell what earlier
    // commits wrote. Emptied, they would make the next pass take every event this pass failed
    // to move for a move made in Calendar, and put the old date back into the store.
    try {
        agenda_->conferma();
    } catch (const std::exception& errore) {
        passo.problemi.append(frase(errore));
        mostra(passo.problemi);
        // No task moves are handed back, so sincronizza adopts none of those this pass found.
        return {};
    }
    for (auto it = passo.scritti.cbegin(); it != passo.scritti.cend(); ++it)
        ultimiScritti[it.key()] = it.value();
    for (auto& [chiave, evento] : passo.chiaviScritte)
        ultimiChiave[chiave] = std::move(evento);
    for (const QUuid& id : passo.scollegati) {
        eventiNoti.remove(id);
        ultimiScritti.remove(id);
        passo.collegamenti[id] = std::nullopt;
    }
    // An unchanged list is not saved again.
    if (passo.nuoveRimozioni != rimozioniInSospeso) {
        rimozioniInSospeso = passo.nuoveRimozioni;
        salvaRimozioni_(rimozioniInSospeso);
    }
    // The caches are up to date by now, and a change notice raised by these two calls finds
    // inCorso still set, so it asks for a repeat and does not start a pass inside this one.
    archivio.collegaEventi(passo.collegamenti);
    archivio.collegaEventiChiave(passo.collegamentiChiave);
    mostra(passo.problemi);
    // A member of a parameter is not moved on return by itself, hence the explicit move.
    return std::move(passo.spostati);
}
