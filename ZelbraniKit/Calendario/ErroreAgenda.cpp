/*
 * Builds the agenda failures and words them for the user. Each factory fixes one case, and
 * descrizione() turns that case into a localised sentence. frase() then decides, from the place
 * that asks, whether the sentence is told there.
 */
#include "ZelbraniKit/Calendario/ErroreAgenda.h"

#include "ZelbraniKit/Lingua/Bundle.h"

ErroreAgenda::ErroreAgenda(Caso caso, const QList<Campo>& campi)
    : ErroreConCaso(QStringLiteral("ErroreAgenda"), caso, campi)
{
}

ErroreAgenda ErroreAgenda::nonSalvato(const QString& dettaglio)
{
    // The detail is the first field, with an empty label, because dettaglio() reads the value at
    // index 0.
    return {Caso::nonSalvato, {{{}, dettaglio}}};
}
ErroreAgenda ErroreAgenda::permessoNegato()
{
    return {Caso::permessoNegato};
}
ErroreAgenda ErroreAgenda::calendarioCancellato()
{
    return {Caso::calendarioCancellato};
}
ErroreAgenda ErroreAgenda::nessunaSorgente()
{
    return {Caso::nessunaSorgente};
}
ErroreAgenda ErroreAgenda::inAttesaAccount()
{
    return {Caso::inAttesaAccount};
}
bool ErroreAgenda::èAttesa(const std::exception& errore)
{
    // The cast gives null for an exception of another type, so callers can pass whatever they
    // caught and get false.
    const auto* agenda = dynamic_cast<const ErroreAgenda*>(&errore);
    return agenda && agenda->caso() == Caso::inAttesaAccount;
}

QString ErroreAgenda::descrizione() const
{
    // There is no default branch, so a new case needs its own sentence here or it falls through to
    // the empty text.
    switch (caso()) {
    case Caso::nonSalvato:
        return localizza("Calendario non ha accettato la modifica: %@", {dettaglio()});
    case Caso::permessoNegato:
        return localizza("Kolva non ha il permesso di usare i calendari, quindi le scadenze non arrivano nel "
                         "calendario «Scadenze». Dai il permesso in Impostazioni › Permessi › «Apri gli accessi».");
    case Caso::calendarioCancellato:
        return localizza("Il calendario «Scadenze» non c'è più: forse è stato cancellato in Calendario. Le scadenze "
                         "non vengono scritte finché non premi «Ricrea «Scadenze»».");
    case Caso::nessunaSorgente:
        return localizza(
            "Non trovo dove creare il calendario «Scadenze»: né l'account CalDAV né «Su questo computer» accettano "
            "calendari. Controlla l'account in Impostazioni ▸ Telefono ▸ Account CalDAV…, poi premi Riprova.");
    case Caso::inAttesaAccount:
        return localizza("Il calendario «Scadenze» viene creato nell'account CalDAV appena finisce la sua prima "
                         "sincronizzazione.");
    }
    return {};
}

// A refused change gives none in both places. inAttesaAccount gives its sentence for `calendario`
// but none for `colore`.
std::optional<QString> ErroreAgenda::frase(AmbitoErrore ambito) const
{
    if (ambito == AmbitoErrore::calendario && caso() != Caso::nonSalvato)
        return descrizione();
    if (ambito == AmbitoErrore::colore && (caso() == Caso::permessoNegato || caso() == Caso::calendarioCancellato))
        return descrizione();
    return std::nullopt;
}
