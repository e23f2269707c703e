/*
 * Ticks tasks off, reopens them, deletes them and marks them as waited for, keeping the store, the
 * toast and the undo manager in step. A saved tick goes through mostraAvvisoSpunta, which shows
 * the toast, registers riapri as its undo and notes the id in pilaSpunte_; riapri, run by the undo
 * manager or directly, takes these back. Checklist changes pass through passaChecklist to
 * dopoChecklist, which handles a task that closed or reopened by itself like a tick or a
 * reopening.
 */
#include "Zelbrani/Servizi/Navigazione.h"

#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Modello/Archivio.h"

#include <algorithm>

QString Navigazione::nomeAzione()
{
    return localizza("Segna fatto");
}

void Navigazione::segnaFatto(const QUuid& id)
{
    const auto a = archivio.data();
    if (!a)
        return;
    // Read before the tick, because the toast needs it; a task without a title is left unticked.
    const auto titolo = a->titolo(id);
    if (!titolo)
        return;
    if (a->spunta(id) == EsitoSpunta::salvata)
        mostraAvvisoSpunta(id, *titolo);
}

void Navigazione::mostraAvvisoSpunta(const QUuid& id, const QString& titolo)
{
    const SpuntaRecente avviso = SpuntaRecente::nuova(id, titolo);
    impostaSpuntaRecente(avviso);
    if (gestoreAnnulla) {
        registra(id, &Navigazione::riapri);
        pilaSpunte_.push_back(id);
    }
    // The timer closes only the toast it was started for. Tick A at 0 s and B at 4 s: at 6 s A's
    // timer finds B's gettone and leaves B on screen until 10 s.
    orologio_.attendi(durataAvviso, this, [this, gettone = avviso.gettone] {
        if (spuntaRecente_ && spuntaRecente_->gettone == gettone)
            impostaSpuntaRecente(std::nullopt);
    });
}

void Navigazione::annullaUltimaSpunta()
{
    if (!spuntaRecente_)
        return;
    // A copy, because riapri takes the id by reference and clears spuntaRecente_ on its way.
    const QUuid id = spuntaRecente_->id;
    // The undo manager is used only when its next undo is a tick and the newest id in the stack is
    // the toast's. Otherwise annulla could take back some other action, so the task is reopened
    // directly.
    if (gestoreAnnulla && gestoreAnnulla->puoAnnullare() && gestoreAnnulla->nomeAnnulla() == nomeAzione()
        && !pilaSpunte_.empty() && pilaSpunte_.back() == id)
        gestoreAnnulla->annulla();
    else
        riapri(id);
}

void Navigazione::riapri(const QUuid& id)
{
    const auto a = archivio.data();
    const bool salvata = a && a->riapri(id) == EsitoSpunta::salvata;
    // During an undo only this one tick leaves the stack, and segnaFatto is registered as the way
    // back if the store saved the reopening. On any other path all the task's undo actions go,
    // since they would act on a tick that no longer stands.
    if (gestoreAnnulla && gestoreAnnulla->staAnnullando()) {
        const auto ultima = std::find(pilaSpunte_.rbegin(), pilaSpunte_.rend(), id);
        // The base of a reverse iterator lies one element further on, hence std::next. With {A, B,
        // A} and id A, the last A goes and {A, B} stays.
        if (ultima != pilaSpunte_.rend())
            pilaSpunte_.erase(std::next(ultima).base());
        if (salvata)
            registra(id, &Navigazione::segnaFatto);
    } else {
        dimenticaAnnulla(id);
    }
    togliAvvisoDi(id);
}

void Navigazione::dimenticaAnnulla(const QUuid& id)
{
    const auto trovato = bersagli.find(id);
    if (trovato != bersagli.end()) {
        // The manager finds the actions by the target's address, so they are removed before the
        // map lets go of it.
        if (gestoreAnnulla)
            gestoreAnnulla->rimuoviTutto(trovato->second.get());
        bersagli.erase(trovato);
    }
    std::erase(pilaSpunte_, id);
}

void Navigazione::cancella(const QUuid& id)
{
    if (compitoScelto_ == id)
        impostaCompitoScelto(std::nullopt);
    togliAvvisoDi(id);
    dimenticaAnnulla(id);
    if (const auto a = archivio.data())
        a->cancella(id);
}

void Navigazione::confermaCancella()
{
    // A copy, because the next step empties the field and the id is still needed.
    const auto richiesta = cancellaRichiesta_;
    if (!richiesta)
        return;
    impostaCancellaRichiesta(std::nullopt);
    cancella(richiesta->id);
}

void Navigazione::chiediAspetto(const QUuid& id)
{
    const auto a = archivio.data();
    if (!a)
        return;
    const auto titolo = a->titolo(id);
    // Only an open task can be waited for.
    if (!titolo || a->fatto(id) != false)
        return;
    // Emptied before the request is announced, so whoever follows that signal finds no text from
    // an earlier request.
    impostaTestoAspetto(QString());
    impostaAspettoRichiesto(SpuntaRecente::nuova(id, *titolo));
}

void Navigazione::alternaAspetto(const QUuid& id)
{
    const auto a = archivio.data();
    if (a && a->inAttesa(id)) {
        a->nonAspettoPiu(id);
        return;
    }
    chiediAspetto(id);
}

void Navigazione::confermaAspetto()
{
    const auto richiesta = aspettoRichiesto_;
    if (!richiesta)
        return;
    // Closing the request closes its dialog, which empties the text: read it first.
    const QString da = testoAspetto_;
    impostaAspettoRichiesto(std::nullopt);
    if (const auto a = archivio.data())
        a->aspetta(richiesta->id, da, a->orologio());
    impostaTestoAspetto(QString());
}

void Navigazione::dopoChecklist(std::optional<EsitoRiga> esito, const QUuid& task)
{
    // An empty result, as when there is no store, matches neither branch and changes nothing.
    if (esito == EsitoRiga::chiusoDaSolo) {
        const auto a = archivio.data();
        if (const auto titolo = a ? a->titolo(task) : std::nullopt)
            mostraAvvisoSpunta(task, *titolo);
    } else if (esito == EsitoRiga::riapertoDaSolo) {
        dimenticaAnnulla(task);
        togliAvvisoDi(task);
    }
}

void Navigazione::aggiungiRighe(const QUuid& id, const QStringList& testi)
{
    passaChecklist(id, [&](Archivio& a) { return a.aggiungiRighe(id, testi); });
}

void Navigazione::spuntaRiga(const QUuid& id, const QUuid& riga)
{
    passaChecklist(id, [&](Archivio& a) { return a.spuntaRiga(id, riga, std::nullopt); });
}

void Navigazione::eliminaRiga(const QUuid& id, const QUuid& riga)
{
    passaChecklist(id, [&](Archivio& a) { return a.eliminaRiga(id, riga); });
}

void Navigazione::collegaKit(const QUuid& id, const std::shared_ptr<Kit>& kit)
{
    passaChecklist(id, [&](Archivio& a) { return a.collegaKit(id, kit); });
}

void Navigazione::scollegaKit(const QUuid& id, const QUuid& kit)
{
    passaChecklist(id, [&](Archivio& a) { return a.scollegaKit(id, kit); });
}

void Navigazione::passaChecklist(const QUuid& id, const std::function<std::optional<EsitoRiga>(Archivio&)>& cambio)
{
    const auto a = archivio.data();
    dopoChecklist(a ? cambio(*a) : std::nullopt, id);
}

std::shared_ptr<Navigazione::BersaglioAnnulla> Navigazione::bersaglio(const QUuid& id)
{
    auto& suo = bersagli[id];
    // One target per task, made at first use and shared by all its actions, so that rimuoviTutto
    // can drop them together.
    if (!suo)
        suo = std::make_shared<BersaglioAnnulla>(BersaglioAnnulla{this});
    return suo;
}

void Navigazione::registra(const QUuid& id, void (Navigazione::*azione)(const QUuid&))
{
    const auto suo = bersaglio(id);
    // Callers check gestoreAnnulla first. The action holds its target alive, and the QPointer
    // inside turns null if this object goes before the action runs.
    gestoreAnnulla->registra(suo.get(), [suo, azione, id] {
        if (suo->navigazione)
            (suo->navigazione->*azione)(id);
    });
    gestoreAnnulla->impostaNomeAzione(nomeAzione());
}

void Navigazione::togliAvvisoDi(const QUuid& id)
{
    if (spuntaRecente_ && spuntaRecente_->id == id)
        impostaSpuntaRecente(std::nullopt);
}
