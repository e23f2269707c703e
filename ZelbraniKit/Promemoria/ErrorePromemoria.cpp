/*
 * Builds the reminders errors and turns them into text for the user. Each factory fixes a case
 * and, for three of them, one text that dettaglio() reads back; descrizione() words every case,
 * and frase() decides by ambito whether to speak and whether to replace that wording. A function
 * registered here gives errors of the agenda platform their sentences too.
 */
#include "ZelbraniKit/Promemoria/ErrorePromemoria.h"

#include "Piattaforma/Agenda/Errore.h"
#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Promemoria/PromemoriaEventKit.h"

namespace {

// These four ambiti are the ones where a reminders sentence is given; for another, frase() returns
// none and the choice of words stays with the caller.
bool ambitoDiPromemoria(AmbitoErrore ambito)
{
    return ambito == AmbitoErrore::promemoria || ambito == AmbitoErrore::letturaElenchi
        || ambito == AmbitoErrore::letturaElenco || ambito == AmbitoErrore::importazione;
}

// Answers only for agenda::Errore and types derived from it; other exceptions get none. The error
// first goes through PromemoriaEventKit::avvolgi(), and the sentence is the one its result gives
// for this ambito.
std::optional<QString> fraseDaAgenda(const std::exception& errore, AmbitoErrore ambito)
{
    if (!dynamic_cast<const agenda::Errore*>(&errore))
        return std::nullopt;
    return PromemoriaEventKit::avvolgi(errore).frase(ambito);
}

// Registration is a side effect of initialising this constant, so no explicit call is needed; the
// value itself is not read, hence the attribute.
[[maybe_unused]] const bool fraseRegistrata = registraFraseDiPiattaforma(fraseDaAgenda);

} // namespace

ErrorePromemoria::ErrorePromemoria(Caso caso, const QList<Campo>& campi)
    : ErroreConCaso(QStringLiteral("ErrorePromemoria"), caso, campi)
{
}

ErrorePromemoria ErrorePromemoria::nonSalvato(const QString& motivo)
{
    // The text goes in as the first and only field, with its other part left empty; dettaglio()
    // depends on finding it at index 0.
    return {Caso::nonSalvato, {{{}, motivo}}};
}
ErrorePromemoria ErrorePromemoria::importazioneNonSalvata(const QString& motivo)
{
    return {Caso::importazioneNonSalvata, {{{}, motivo}}};
}
ErrorePromemoria ErrorePromemoria::elencoGiaPresente(const QString& nome)
{
    return {Caso::elencoGiaPresente, {{{}, nome}}};
}
ErrorePromemoria ErrorePromemoria::permessoNegato()
{
    return {Caso::permessoNegato};
}
ErrorePromemoria ErrorePromemoria::nessunaSorgente()
{
    return {Caso::nessunaSorgente};
}
ErrorePromemoria ErrorePromemoria::elencoNonNostro()
{
    return {Caso::elencoNonNostro};
}
ErrorePromemoria ErrorePromemoria::nonLetto()
{
    return {Caso::nonLetto};
}
ErrorePromemoria ErrorePromemoria::elencoNonImportabile()
{
    return {Caso::elencoNonImportabile};
}
ErrorePromemoria ErrorePromemoria::accountSenzaPromemoria()
{
    return {Caso::accountSenzaPromemoria};
}
ErrorePromemoria ErrorePromemoria::inAttesaAccount()
{
    return {Caso::inAttesaAccount};
}
bool ErrorePromemoria::èAttesa(const std::exception& errore)
{
    // The pointer form of dynamic_cast yields null for another exception type, so an unrelated
    // error simply answers false.
    const auto* promemoria = dynamic_cast<const ErrorePromemoria*>(&errore);
    return promemoria && promemoria->caso() == Caso::inAttesaAccount;
}

QString ErrorePromemoria::descrizione() const
{
    // There is no default, so a compiler can warn about an enumerator added without a sentence;
    // until it has one, it would reach the empty text at the end.
    switch (caso()) {
    case Caso::nonSalvato:
        return localizza("Promemoria non ha accettato la modifica: %@", {dettaglio()});
    case Caso::importazioneNonSalvata:
        return localizza("I task non sono entrati nell'archivio dell'app (Promemoria non è stato toccato): %@",
                         {dettaglio()});
    case Caso::elencoGiaPresente:
        return localizza(
            "In Promemoria c'è già un elenco «%@»: Kolva non lo usa, perché potrebbe essere di qualcun "
            "altro. Se è un invito, aggiungilo dal cruscotto; altrimenti rinomina il progetto o l'elenco e "
            "riprova.",
            {dettaglio()});
    case Caso::permessoNegato:
        return localizza(
            "Kolva non ha il permesso di usare i promemoria, quindi le voci di «Da smistare» non arrivano dal telefono "
            "e «Prossime cose» non si aggiorna. Dai il permesso in Impostazioni › Permessi › «Apri gli accessi».");
    case Caso::nessunaSorgente:
        return localizza("Non trovo dove creare gli elenchi «Da smistare» e «Prossime cose»: né l'account CalDAV né "
                         "«Su questo computer» accettano promemoria. Controlla l'account in Impostazioni ▸ Telefono ▸ "
                         "Account CalDAV…, poi premi Riprova.");
    case Caso::elencoNonNostro:
        return localizza("L'app ha provato a usare un elenco di Promemoria che non è «Da smistare» né «Prossime cose»: "
                         "non l'ha toccato.");
    case Caso::nonLetto:
        return localizza("Promemoria non ha restituito le voci dei suoi elenchi. Riprovo al prossimo controllo.");
    case Caso::elencoNonImportabile:
        return localizza("Questo elenco non si può importare: non c'è più in Promemoria, oppure è «Da smistare» o "
                         "«Prossime cose», che sono dell'app.");
    case Caso::accountSenzaPromemoria:
        return localizza("Promemoria non ha accettato gli elenchi su questo account.");
    case Caso::inAttesaAccount:
        return localizza("Gli elenchi di Kolva aspettano la prima sincronizzazione dell'account CalDAV: vengono "
                         "creati lì appena finisce, così arrivano sul telefono.");
    }
    return {};
}

std::optional<QString> ErrorePromemoria::frase(AmbitoErrore ambito) const
{
    // The ambito is tested before the case, so outside the reminders ambiti even a failed import
    // gives none.
    if (!ambitoDiPromemoria(ambito))
        return std::nullopt;
    switch (caso()) {
    // A refused change gets no sentence here, although descrizione() can word it together with its
    // reason.
    case Caso::nonSalvato:
        return std::nullopt;
    // The user gets advice instead of the cause: unlike descrizione(), this sentence leaves
    // dettaglio() out.
    case Caso::importazioneNonSalvata:
        return localizza("I task di questo elenco non sono entrati nell'app (Promemoria non è stato toccato). Riprova "
                         "l'importazione (File ▸ Importa da Promemoria…); se torna, %@.",
                         {chiudiERiapri()});
    case Caso::accountSenzaPromemoria:
        return localizza("L'account CalDAV non ha accettato gli elenchi di promemoria. Controlla l'account in "
                         "Impostazioni ▸ Telefono ▸ Account CalDAV…, poi premi Riprova.");
    default:
        return descrizione();
    }
}
