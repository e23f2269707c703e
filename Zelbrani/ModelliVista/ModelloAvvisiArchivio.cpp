/*
 * Turns a snapshot of the services' states into an ordered list of warning rows. righe tests the
 * problems in a fixed order, which is the order of the rows, and riga fills each one, taking the
 * button's text from the remedy through pulsante so that the two agree. ciSonoAvvisi and
 * opacitaSfondo ask righe again instead of testing the state themselves, so a background is given
 * exactly when there is a row.
 */
#include "Zelbrani/ModelliVista/ModelloAvvisiArchivio.h"

#include "Zelbrani/ModelliVista/Testi.h"

namespace ModelloAvvisiArchivio {

namespace {

const QString triangolo = QStringLiteral("exclamationmark.triangle");
const QString elenco = QStringLiteral("checklist");

RigaAvviso riga(QualeAvviso quale, const QString& simbolo, const QString& testo, RuoloColore colore,
                std::optional<Rimedio> rimedio, QString suggerimento = {})
{
    // Without a remedy the button's text is empty.
    return {quale, simbolo, testo, colore, rimedio, rimedio ? pulsante(*rimedio) : QString(), std::move(suggerimento)};
}

Rimedio rimedioCalendario(const std::optional<SincronizzatoreScadenze::Azione>& azione)
{
    // A problem that names no action still gets a button, the one that tries the calendar again.
    if (!azione)
        return Rimedio::aggiornaCalendario;
    switch (*azione) {
    case SincronizzatoreScadenze::Azione::apriImpostazioni:
        return Rimedio::apriImpostazioniCalendari;
    case SincronizzatoreScadenze::Azione::ricreaCalendario:
        return Rimedio::ricreaCalendario;
    }
    return Rimedio::aggiornaCalendario;
}

} // namespace

bool ciSonoAvvisi(const StatoServizi& stato)
{
    return !righe(stato).empty();
}

std::vector<RigaAvviso> righe(const StatoServizi& s)
{
    std::vector<RigaAvviso> fuori;
    // The archive and agenda rows pass no remedy, so they have no button and stay until the state
    // changes.
    if (s.problemaArchivio)
        fuori.push_back(riga(QualeAvviso::archivio, triangolo, *s.problemaArchivio, RuoloColore::arancione, {}));
    if (s.problemaAgenda)
        fuori.push_back(riga(QualeAvviso::agenda, triangolo, *s.problemaAgenda, RuoloColore::arancione, {}));
    if (s.ultimoErrore)
        fuori.push_back(
            riga(QualeAvviso::errore, triangolo, *s.ultimoErrore, RuoloColore::rosso, Rimedio::nascondiErrore));
    if (s.scadenze && s.scadenze->problema)
        fuori.push_back(riga(QualeAvviso::calendario, QStringLiteral("calendar.badge.exclamationmark"),
                             *s.scadenze->problema, RuoloColore::rosso, rimedioCalendario(s.scadenze->azione)));
    if (s.condivisione && s.condivisione->problema)
        fuori.push_back(riga(QualeAvviso::condivisione, QStringLiteral("person.2.slash"), *s.condivisione->problema,
                             RuoloColore::rosso, Rimedio::richiediCondivisione));
    if (s.iPhone && s.iPhone->problema) {
        // Any other action, or none, falls back to asking for a new check.
        const bool permesso = s.iPhone->azione == PonteIPhone::Azione::apriImpostazioni;
        fuori.push_back(riga(QualeAvviso::problemaIPhone, elenco, *s.iPhone->problema, RuoloColore::rosso,
                             permesso ? Rimedio::apriImpostazioniPromemoria : Rimedio::richiediControllo));
    }
    if (s.account && s.account->inErrore()) {
        // An account can be in error without a text of its own; the general sentence keeps the row
        // from being blank.
        const QString testo =
            s.account->problema.isEmpty() ? Testi::testo("L'account CalDAV non si sincronizza.") : s.account->problema;
        fuori.push_back(riga(QualeAvviso::account, triangolo, testo, RuoloColore::rosso, Rimedio::apriAccount));
    }
    // Separate from the iPhone problem above, so one state can give both rows. With lists outside
    // the account the row offers two ways to act and no way to hide it; otherwise the notice can
    // be dismissed.
    if (s.iPhone && s.iPhone->avviso && s.iPhone->elenchiFuori) {
        RigaAvviso r =
            riga(QualeAvviso::avvisoIPhone, elenco, *s.iPhone->avviso, RuoloColore::arancione, Rimedio::apriElenchi);
        // riga sets the first remedy alone, so the second and its text are added here and must be
        // kept as a pair.
        r.secondo = Rimedio::spostaNellAccount;
        r.pulsanteSecondo = pulsante(Rimedio::spostaNellAccount);
        fuori.push_back(r);
    } else if (s.iPhone && s.iPhone->avviso)
        fuori.push_back(riga(QualeAvviso::avvisoIPhone, elenco, *s.iPhone->avviso, RuoloColore::arancione,
                             Rimedio::nascondiAvvisoIPhone,
                             Testi::testo("Nasconde l'avviso sulle righe non scritte dall'app; quelli sugli elenchi "
                                          "doppi o fuori dall'account CalDAV restano finché il problema c'è.")));
    if (s.problemaScorciatoia)
        fuori.push_back(riga(QualeAvviso::scorciatoia, triangolo, *s.problemaScorciatoia, RuoloColore::arancione,
                             Rimedio::apriImpostazioni));
    return fuori;
}

std::optional<double> opacitaSfondo(const StatoServizi& stato)
{
    if (!ciSonoAvvisi(stato))
        return std::nullopt;
    // The archive's problem wins over the others: together with a calendar problem the result is
    // 0.28, while the calendar problem alone gives 0.08.
    return stato.problemaArchivio ? 0.28 : 0.08;
}

QString pulsante(Rimedio rimedio)
{
    // Several remedies share a text, such as "Riprova" for three of them, so a caller must act on
    // the Rimedio and not on the button's words.
    switch (rimedio) {
    case Rimedio::nascondiErrore:
    case Rimedio::nascondiAvvisoIPhone:
        return Testi::testo("Ho capito");
    case Rimedio::apriImpostazioniCalendari:
    case Rimedio::apriImpostazioniPromemoria:
        return Testi::testo("Apri gli accessi");
    case Rimedio::ricreaCalendario:
        return Testi::testo("Ricrea «Scadenze»");
    case Rimedio::aggiornaCalendario:
    case Rimedio::richiediCondivisione:
    case Rimedio::richiediControllo:
        return Testi::testo("Riprova");
    case Rimedio::apriImpostazioni:
        return Testi::testo("Cambia…");
    case Rimedio::apriElenchi:
        return Testi::testo("Apri Elenchi");
    case Rimedio::apriAccount:
        return Testi::testo("Account CalDAV…");
    case Rimedio::spostaNellAccount:
        return Testi::testo("Sposta tutto nell'account");
    }
    return {};
}

} // namespace ModelloAvvisiArchivio
