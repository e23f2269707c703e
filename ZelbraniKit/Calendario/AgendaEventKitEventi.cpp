#include "ZelbraniKit/Calendario/AgendaEventKit.h"

#include "ZelbraniKit/Errori/DescrizioneErrore.h"
#include "ZelbraniKit/Lingua/Bundle.h"

using agenda::Elenco;
using agenda::Evento;

namespace {

// The read-back looks at twelve years from four years ago, in three windows of four.
constexpr int mesiPerFinestra = 48;

std::optional<QDateTime> inizioDelGiorno(const QDate& giorno, const Calendario& calendario)
{
    return calendario.data(giorno.year(), giorno.month(), giorno.day());
}

} // namespace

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

QString AgendaEventKit::salva(const EventoScadenza& evento, const std::optional<QString>& id)
{
    const Elenco elenco = trovaOCreaCalendario();
    const Evento daScrivere = eventoDaScrivere(evento, id, elenco.id);
    const bool altreInAttesa = store->haModifiche();
    agenda::Gettone gettone = 0;
    try {
        gettone = store->salva(daScrivere, false);
    } catch (const std::exception& errore) {
        rifiutato("Evento non salvato: %@", errore);
    }
    QString scritto = store->identificativo(gettone);
    if (scritto.isEmpty()) {
        try {
            confermaLotto();
        } catch (const ErroreAgenda& errore) {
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
    e.inizio = inizio ? *inizio : inizioDelGiorno(g, c).value_or(QDateTime());
    e.fine = e.inizio.addSecs(EventoScadenza::durataConOra);
    e.giornoInizio = e.giornoFine = QDate();
}

void AgendaEventKit::rimuovi(const QString& id)
{
    const Elenco elenco = trovaOCreaCalendario();
    const auto trovato = store->elemento(id);
    const auto* evento = trovato ? std::get_if<Evento>(&*trovato) : nullptr;
    if (!evento || evento->elenco != elenco.id)
        return;
    try {
        store->rimuovi(id, false);
    } catch (const std::exception& errore) {
        rifiutato("Evento non tolto: %@", errore);
    }
}

void AgendaEventKit::conferma()
{
    if (lottoPerso) {
        const ErroreAgenda perso = *lottoPerso;
        lottoPerso.reset();
        store->annulla();
        throw perso;
    }
    confermaLotto();
}

void AgendaEventKit::confermaLotto()
{
    try {
        store->conferma();
    } catch (const std::exception& errore) {
        store->annulla();
        rifiutato("Modifiche al calendario non confermate: %@", errore);
    }
}

std::map<QString, EventoScadenza> AgendaEventKit::eventiDelCalendario()
{
    const Elenco scadenze = trovaOCreaCalendario();
    const Calendario c = calendario();
    const QDateTime oggi = c.inizioGiorno(orologio());
    std::map<QString, EventoScadenza> fuori;
    for (int k = -1; k <= 1; ++k) {
        const auto da = c.aggiungiMesi(oggi, mesiPerFinestra * k);
        const auto a = da ? c.aggiungiMesi(*da, mesiPerFinestra) : std::nullopt;
        if (!a)
            continue;
        for (const Evento& e : store->eventi(*da, *a, {scadenze.id})) {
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
        valore.ora = QTime(inizio.ora, inizio.minuto);
    }
    if (!valore.giorno.isValid())
        return std::nullopt;
    return valore;
}
