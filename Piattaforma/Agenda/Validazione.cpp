/*
 * Decides whether a change to an item or a list may be saved, throwing an Errore with the code of
 * the first rule broken and returning silently otherwise. An item is checked in order: it must
 * exist if it is not new, its present list must be writable, then its destination must suit it,
 * then its dates must hold. Nothing is altered here, and the lists and sources are judged just as
 * the caller passes them.
 */
#include "Piattaforma/Agenda/Validazione.h"

#include "Piattaforma/Agenda/Errore.h"

#include <algorithm>

namespace agenda {

namespace {

// Hands back a copy, so the result does not depend on the list passed in. An empty id finds
// nothing, even if some list had an empty id too.
std::optional<Elenco> trova(const QList<Elenco>& elenchi, const QString& id)
{
    const auto it = std::find_if(elenchi.begin(), elenchi.end(), [&](const Elenco& e) { return e.id == id; });
    if (id.isEmpty() || it == elenchi.end())
        return std::nullopt;
    return *it;
}

// Looks at the list the item is in now, not the one it is going to, so an item can be neither
// moved nor removed out of a read-only list. An item whose list is not among `elenchi` passes.
void staFuoriDaElencoBloccato(const QList<Elenco>& elenchi, const std::optional<Elemento>& attuale)
{
    if (!attuale)
        return;
    const auto dov = trova(elenchi, elencoDi(*attuale));
    if (dov && !dov->modificabile)
        throw Errore(CodiceErrore::elencoSolaLettura);
}

void validaDestinazione(const Elemento& e, const QList<Elenco>& elenchi)
{
    const auto dest = trova(elenchi, elencoDi(e));
    if (!dest)
        throw Errore(CodiceErrore::nessunElenco);
    // The kind is checked before the lock: an event sent to a read-only list that takes only
    // reminders fails with `elencoSenzaEventi`.
    const TipoEntita tipo = tipoDi(e);
    if (!dest->accetta(tipo))
        throw Errore(tipo == TipoEntita::evento ? CodiceErrore::elencoSenzaEventi
                                                : CodiceErrore::elencoSenzaPromemoria);
    if (!dest->modificabile)
        throw Errore(CodiceErrore::elencoSolaLettura);
}

// An all-day event has days and no instants, a timed one the other way round.
bool dateValide(const Evento& e)
{
    // The end day must come after the start day: 3 May to 3 May is refused, 3 May to 4 May passes.
    if (e.tuttoIlGiorno) {
        return e.giornoInizio.isValid() && e.giornoFine.isValid() && e.giornoFine > e.giornoInizio
            && !e.inizio.isValid() && !e.fine.isValid();
    }
    // A timed event may end at the instant it starts, so zero length is accepted here.
    return e.inizio.isValid() && e.fine.isValid() && e.fine >= e.inizio && e.giornoInizio.isNull()
        && e.giornoFine.isNull();
}

void validaDate(const Elemento& e)
{
    // A reminder gives a null pointer and passes with no check of its dates.
    const auto* ev = std::get_if<Evento>(&e);
    if (ev && !dateValide(*ev))
        throw Errore(CodiceErrore::dateNonValide);
}

} // namespace

TipoEntita tipoDi(const Elemento& e)
{
    return std::holds_alternative<Evento>(e) ? TipoEntita::evento : TipoEntita::promemoria;
}

void validaModifica(const Modifica& m, const QList<Elenco>& elenchi, const std::optional<Elemento>& attuale)
{
    // The test for a missing item comes first, since `*attuale` may be read only when it is there.
    // An event cannot become a reminder under the same identifier: that too counts as not found.
    if (!m.nuovo && (!attuale || tipoDi(*attuale) != tipoDi(m.elemento)))
        throw Errore(CodiceErrore::nonTrovato);
    staFuoriDaElencoBloccato(elenchi, attuale);
    // A removal stops here, after the lock check, because it has no destination and its dates no
    // longer matter.
    if (m.tipo == Modifica::Tipo::rimuovi)
        return;
    validaDestinazione(m.elemento, elenchi);
    validaDate(m.elemento);
}

void validaElenco(const Elenco& e, const std::optional<Elenco>& vecchio, const QList<Sorgente>& sorgenti)
{
    // An existing list needs only to be modifiable; its source is not looked up, so the checks
    // below apply to new lists alone.
    if (vecchio) {
        if (!vecchio->modificabile)
            throw Errore(CodiceErrore::elencoSolaLettura);
        return;
    }
    const auto s =
        std::find_if(sorgenti.begin(), sorgenti.end(), [&](const Sorgente& x) { return x.id == e.sorgente; });
    if (s == sorgenti.end())
        throw Errore(CodiceErrore::nonTrovato);
    if (e.promemoria && !s->accettaPromemoria)
        throw Errore(CodiceErrore::sorgenteSenzaPromemoria);
    if (e.eventi && !s->accettaEventi)
        throw Errore(CodiceErrore::sorgenteSenzaEventi);
}

} // namespace agenda
