/*
 * Stages deadline events on the handle, commits them in batches and reads the calendar back,
 * keeping a copy of the last read-back so that an unchanged database need not be read again. Saves
 * and removals are queued as they are staged; confermaLotto() commits them and aggiornaCopia()
 * then uses the queues to patch the copy. A failed commit drops the staged changes, both queues
 * and the copy together. The copy is served only while the database's event generation, the
 * handle, the calendar and the day still match it.
 */
#include "ZelbraniKit/Calendario/AgendaEventKit.h"

#include "ZelbraniKit/Errori/DescrizioneErrore.h"
#include "ZelbraniKit/Lingua/Bundle.h"

#include "Piattaforma/Agenda/Occorrenze.h"

#include <QTimeZone>

#include <vector>

using agenda::Elenco;
using agenda::Evento;

namespace {

// The read-back looks at twelve years from four years ago, in three windows of four.
constexpr int mesiPerFinestra = 48;

// The three windows from `oggi`, start and end; those the calendar cannot reckon left out.
std::vector<std::pair<QDateTime, QDateTime>> finestre(const Calendario& c, const QDateTime& oggi)
{
    std::vector<std::pair<QDateTime, QDateTime>> fuori;
    for (int k = -1; k <= 1; ++k) {
        // With `oggi` on 1 March 2025 the windows start in March 2021, 2025 and 2029, and the last
        // one ends in March 2033.
        const auto da = c.aggiungiMesi(oggi, mesiPerFinestra * k);
        const auto a = da ? c.aggiungiMesi(*da, mesiPerFinestra) : std::nullopt;
        if (a)
            fuori.emplace_back(*da, *a);
    }
    return fuori;
}

std::optional<QDateTime> inizioDelGiorno(const QDate& giorno, const Calendario& calendario)
{
    return calendario.data(giorno.year(), giorno.month(), giorno.day());
}

} // namespace

// Recognises an event by its whole note, so a note edited by hand no longer matches. The first
// text is the default that eventoDaScrivere() writes and must stay equal to it; the second comes
// in through the event's own `nota`.
bool AgendaEventKit::scrittoDalProgramma(const QString& id)
{
    const auto trovato = store->elemento(id);
    const auto* evento = trovato ? std::get_if<Evento>(&*trovato) : nullptr;
    if (!evento || !evento->note)
        return false;
    const QString& nota = *evento->note;
    return nota
        == localizza("Scritto dall'app Kolva. Se sposti questo evento, la nuova data diventa la scadenza del task.")
        || nota == localizza("Scritto dall'app Kolva: data chiave del lavoro. Per cambiarla apri il lavoro in Kolva.");
}

// Goes from the event to its calendar and from there to the calendar's source; an unknown
// identifier or a missing calendar ends the search with none.
std::optional<QString> AgendaEventKit::uidCondiviso(const QString& id)
{
    const auto trovato = store->elemento(id);
    const auto* evento = trovato ? std::get_if<Evento>(&*trovato) : nullptr;
    const auto elenco = evento ? store->elenco(evento->elenco) : std::nullopt;
    if (!elenco)
        return std::nullopt;
    for (const agenda::Sorgente& s : store->sorgenti())
        if (s.id == elenco->sorgente && s.tipo == agenda::TipoSorgente::calDAV)
            return banca_->uid(id);
    return std::nullopt;
}

QString AgendaEventKit::salva(const EventoScadenza& evento, const std::optional<QString>& id)
{
    const Elenco elenco = trovaOCreaCalendario();
    const Evento daScrivere = eventoDaScrivere(evento, id, elenco.id);
    // Read before the save below adds a change of its own, so it tells whether earlier changes
    // were already waiting.
    const bool altreInAttesa = store->haModifiche();
    agenda::Gettone gettone = 0;
    try {
        gettone = store->salva(daScrivere, false);
    } catch (const std::exception& errore) {
        rifiutato("Evento non salvato: %@", errore);
    }
    // Queued before the possible early commit, because aggiornaCopia() takes its events from this
    // queue.
    salvatiInAttesa.push_back(gettone);
    QString scritto = store->identificativo(gettone);
    // The handle may have no identifier for the token until a commit. Committing here also writes
    // whatever else was waiting in the batch.
    if (scritto.isEmpty()) {
        try {
            confermaLotto();
        } catch (const ErroreAgenda& errore) {
            // With A and B staged and C failing here, C's caller gets this exception, while the
            // next conferma() throws it again for A and B, which salva() had already reported as
            // saved.
            if (altreInAttesa)
                lottoPerso = errore;
            throw;
        }
        scritto = store->identificativo(gettone);
    }
    if (scritto.isEmpty())
        throw ErroreAgenda::nonSalvato(localizza("l'evento salvato non ha un identificativo."));
    return scritto;
}

// Only an event of the calendar itself is reused: one elsewhere, or in none, stays as it is.
Evento AgendaEventKit::eventoDaScrivere(const EventoScadenza& evento, const std::optional<QString>& id,
                                        const QString& calendarioID) const
{
    Evento e;
    if (const auto trovato = id ? store->elemento(*id) : std::nullopt) {
        const auto* vecchio = std::get_if<Evento>(&*trovato);
        // Starting from the stored event keeps its identifier and the fields not set below.
        if (vecchio && vecchio->elenco == calendarioID)
            e = *vecchio;
    }
    e.elenco = calendarioID;
    e.titolo = evento.titolo;
    e.note = evento.nota.value_or(
        localizza("Scritto dall'app Kolva. Se sposti questo evento, la nuova data diventa la scadenza del task."));
    impostaDate(e, evento);
    e.avvisi = evento.avvisi;
    return e;
}

// Fills one pair of dates and clears the other, since a reused event may have been of the other
// kind. The end day is exclusive: all day on 10 May runs from 10 to 11 May. At 14:30 the event
// ends at 15:00.
void AgendaEventKit::impostaDate(Evento& e, const EventoScadenza& valore) const
{
    e.tuttoIlGiorno = !valore.ora;
    if (!valore.ora) {
        e.giornoInizio = valore.giorno;
        e.giornoFine = valore.giorno.addDays(1);
        e.inizio = e.fine = QDateTime();
        return;
    }
    const Calendario c = calendario();
    const QDate& g = valore.giorno;
    const auto inizio = c.data(g.year(), g.month(), g.day(), valore.ora->hour(), valore.ora->minute());
    // An hour the calendar cannot place on that day falls back to the start of the day.
    e.inizio = inizio ? *inizio : inizioDelGiorno(g, c).value_or(QDateTime());
    e.fine = e.inizio.addSecs(EventoScadenza::durataConOra);
    e.giornoInizio = e.giornoFine = QDate();
}

void AgendaEventKit::rimuovi(const QString& id)
{
    const Elenco elenco = trovaOCreaCalendario();
    const auto trovato = store->elemento(id);
    const auto* evento = trovato ? std::get_if<Evento>(&*trovato) : nullptr;
    // An unknown identifier or an event of another calendar is left alone without an error.
    if (!evento || evento->elenco != elenco.id)
        return;
    try {
        store->rimuovi(id, false);
    } catch (const std::exception& errore) {
        rifiutato("Evento non tolto: %@", errore);
    }
    toltiInAttesa.append(id);
}

void AgendaEventKit::conferma()
{
    // Changes staged after the lost batch are dropped too. The error is cleared before it is
    // thrown, so the conferma() after this one commits normally.
    if (lottoPerso) {
        const ErroreAgenda perso = *lottoPerso;
        lottoPerso.reset();
        store->annulla();
        dimenticaAttese();
        throw perso;
    }
    confermaLotto();
}

void AgendaEventKit::confermaLotto()
{
    // Taken before the commit, so that aggiornaCopia() can tell whether the copy was still current
    // when the commit began.
    const quint64 prima = banca_->generazione(agenda::Cambio::eventi);
    try {
        store->conferma();
    } catch (const std::exception& errore) {
        store->annulla();
        dimenticaAttese();
        rifiutato("Modifiche al calendario non confermate: %@", errore);
    }
    aggiornaCopia(prima);
}

// Tokens and identifiers of dropped changes must not reach the next commit's aggiornaCopia().
void AgendaEventKit::dimenticaAttese()
{
    salvatiInAttesa.clear();
    toltiInAttesa.clear();
    copia.reset();
}

// Each written event is read back by its identifier, as the database keeps it, and placed
// in the windows as the whole read would place it.
void AgendaEventKit::aggiornaCopia(quint64 generazione)
{
    // The queues are emptied even when the copy is dropped below, so a later commit does not
    // replay them.
    const std::vector<agenda::Gettone> salvati = std::exchange(salvatiInAttesa, {});
    const QStringList tolti = std::exchange(toltiInAttesa, {});
    // One notice at most, the commit's own: any other means someone else wrote meanwhile.
    const quint64 adesso = banca_->generazione(agenda::Cambio::eventi);
    // A copy at 41 with a commit that began at 41 and ended at 42 is patched; ending at 43, or a
    // copy still at 40, drops it.
    if (!copia || copia->generazione != generazione || adesso - generazione > 1 || copia->store != store.get()) {
        copia.reset();
        return;
    }
    for (const QString& id : tolti)
        copia->eventi.erase(id);
    for (agenda::Gettone g : salvati) {
        const QString id = store->identificativo(g);
        const auto scritto = id.isEmpty() ? std::nullopt : store->elemento(id);
        const auto* evento = scritto ? std::get_if<Evento>(&*scritto) : nullptr;
        // An event that is not found, such as one saved and then removed in the same batch, or one
        // that repeats, drops the whole copy; the next read-back is then a full one.
        if (!evento || evento->ripetizione) {
            copia.reset();
            return;
        }
        // Erased first because emplace() does not overwrite, and because an event moved out of the
        // calendar or the windows must leave the copy.
        copia->eventi.erase(id);
        if (evento->elenco != copia->calendario)
            continue;
        if (auto visto = vistoDi(*evento, copia->calendarioDate, copia->oggi))
            copia->eventi.emplace(id, std::move(*visto));
    }
    copia->generazione = adesso;
}

std::map<QString, EventoScadenza> AgendaEventKit::eventiDelCalendario()
{
    const Elenco scadenze = trovaOCreaCalendario();
    const Calendario c = calendario();
    // Cut to the start of the day, so reads on the same day can share the copy and the next day
    // shifts the windows.
    const QDateTime oggi = c.inizioGiorno(orologio());
    banca_->rileva();
    if (copia && copia->calendario == scadenze.id && copia->store == store.get() && copia->oggi == oggi
        && copia->calendarioDate == c && copia->generazione == banca_->generazione(agenda::Cambio::eventi)
        && !store->haModifiche())
        return copia->eventi;
    auto fuori = letturaCompleta(scadenze, c, oggi);
    // A read made over uncommitted changes is not kept, since the copy stands for a committed
    // generation.
    if (store->haModifiche())
        copia.reset();
    else
        copia = Copia{scadenze.id, store.get(), c, oggi, banca_->generazione(agenda::Cambio::eventi), fuori};
    return fuori;
}

// Takes the windows in the same order as letturaCompleta(), so the earliest one with a readable
// occurrence decides. An event outside them gives none.
std::optional<EventoScadenza> AgendaEventKit::vistoDi(const Evento& e, const Calendario& c, const QDateTime& oggi) const
{
    const QTimeZone zona = QTimeZone::systemTimeZone();
    for (const auto& [da, a] : finestre(c, oggi)) {
        const QList<Evento> volte = agenda::occorrenze(e, da, a, zona);
        if (!volte.isEmpty())
            if (auto valore = letto(volte.first(), c))
                return valore;
    }
    return std::nullopt;
}

std::map<QString, EventoScadenza> AgendaEventKit::letturaCompleta(const Elenco& scadenze, const Calendario& c,
                                                                  const QDateTime& oggi) const
{
    std::map<QString, EventoScadenza> fuori;
    for (const auto& [da, a] : finestre(c, oggi)) {
        for (const Evento& e : store->eventi(da, a, {scadenze.id})) {
            // An identifier can come up again, in another window or for a repeating event; the
            // first readable one found is kept.
            if (e.id.isEmpty() || e.elenco != scadenze.id || fuori.contains(e.id))
                continue;
            if (auto valore = letto(e, c))
                fuori.emplace(e.id, std::move(*valore));
        }
    }
    return fuori;
}

// An event whose day cannot be read in the calendar is left out.
std::optional<EventoScadenza> AgendaEventKit::letto(const Evento& e, const Calendario& c) const
{
    EventoScadenza valore{e.titolo, e.giornoInizio, std::nullopt, e.avvisi, std::nullopt};
    if (!e.tuttoIlGiorno) {
        const Componenti inizio = c.componenti(e.inizio);
        valore.giorno = QDate(inizio.anno, inizio.mese, inizio.giorno);
        // Seconds are dropped: a start at 14:30:45 reads back as 14:30.
        valore.ora = QTime(inizio.ora, inizio.minuto);
    }
    if (!valore.giorno.isValid())
        return std::nullopt;
    return valore;
}
