/*
 * Pins the wording and the log names of the calendar and reminder errors, and how failures from
 * other layers become reminder errors. Each error has two texts: descrizione is the sentence for
 * the user, while testo names the type, case and detail for the log. The tables compare both word
 * for word, so a change of wording must be made here as well. The last test relies on the equality
 * checked before it, since it compares whole errors.
 */
#include "Prova.h"

#include "Piattaforma/Agenda/Errore.h"
#include "Piattaforma/Persistenza/Errore.h"
#include "ZelbraniKit/Calendario/ErroreAgenda.h"
#include "ZelbraniKit/Errori/ErroreSistema.h"
#include "ZelbraniKit/Promemoria/ErrorePromemoria.h"
#include "ZelbraniKit/Promemoria/PromemoriaEventKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

TEST(ErroreAgenda, FrasiDeiCasi)
{
    // The detail goes into the sentence untouched: "%@ e %1" must come out as it went in, so it
    // cannot be treated as a format or have its markers filled by a later substitution.
    const std::pair<ErroreAgenda, QString> casi[] = {
        {ErroreAgenda::nonSalvato("l'evento salvato non ha un identificativo."),
         "Calendario non ha accettato la modifica: l'evento salvato non ha un identificativo."},
        {ErroreAgenda::nonSalvato("%@ e %1"), "Calendario non ha accettato la modifica: %@ e %1"},
        {ErroreAgenda::permessoNegato(),
         "Kolva non ha il permesso di usare i calendari, quindi le scadenze non arrivano nel calendario «Scadenze». "
         "Dai il permesso in Impostazioni › Permessi › «Apri gli accessi»."},
        {ErroreAgenda::calendarioCancellato(),
         "Il calendario «Scadenze» non c'è più: forse è stato cancellato in Calendario. Le scadenze non vengono "
         "scritte finché non premi «Ricrea «Scadenze»»."},
        {ErroreAgenda::nessunaSorgente(),
         "Non trovo dove creare il calendario «Scadenze»: né l'account CalDAV né «Su questo computer» accettano "
         "calendari. Controlla l'account in Impostazioni ▸ Telefono ▸ Account CalDAV…, poi premi Riprova."},
    };
    // what() labels the failing row with its case.
    for (const auto& [errore, frase] : casi)
        EXPECT_EQ(errore.descrizione(), frase) << errore.what();
}

TEST(ErrorePromemoria, FrasiDeiCasi)
{
    // The list name also carries "%@", which must survive inside the quotation marks. Both cases
    // that take a reason from below, nonSalvato and importazioneNonSalvata, put it after the colon
    // as it is, but only the second says that Promemoria was left alone.
    const std::pair<ErrorePromemoria, QString> casi[] = {
        {ErrorePromemoria::nonSalvato("il disco è pieno"), "Promemoria non ha accettato la modifica: il disco è pieno"},
        {ErrorePromemoria::importazioneNonSalvata("disk I/O error"),
         "I task non sono entrati nell'archivio dell'app (Promemoria non è stato toccato): disk I/O error"},
        {ErrorePromemoria::elencoGiaPresente("Kolva · Casa %@"),
         "In Promemoria c'è già un elenco «Kolva · Casa %@»: Kolva non lo usa, perché potrebbe essere di qualcun "
         "altro. Se è un invito, aggiungilo dal cruscotto; altrimenti rinomina il progetto o l'elenco e riprova."},
        {ErrorePromemoria::permessoNegato(),
         "Kolva non ha il permesso di usare i promemoria, quindi le voci di «Da smistare» non arrivano dal telefono e "
         "«Prossime cose» non si aggiorna. Dai il permesso in Impostazioni › Permessi › «Apri gli accessi»."},
        {ErrorePromemoria::nessunaSorgente(),
         "Non trovo dove creare gli elenchi «Da smistare» e «Prossime cose»: né l'account CalDAV né «Su questo "
         "computer» accettano promemoria. Controlla l'account in Impostazioni ▸ Telefono ▸ Account CalDAV…, poi premi "
         "Riprova."},
        {ErrorePromemoria::elencoNonNostro(),
         "L'app ha provato a usare un elenco di Promemoria che non è «Da smistare» né «Prossime cose»: non l'ha "
         "toccato."},
        {ErrorePromemoria::nonLetto(),
         "Promemoria non ha restituito le voci dei suoi elenchi. Riprovo al prossimo controllo."},
        {ErrorePromemoria::elencoNonImportabile(),
         "Questo elenco non si può importare: non c'è più in Promemoria, oppure è «Da smistare» o «Prossime cose», che "
         "sono dell'app."},
        {ErrorePromemoria::accountSenzaPromemoria(), "Promemoria non ha accettato gli elenchi su questo account."},
    };
    for (const auto& [errore, frase] : casi)
        EXPECT_EQ(errore.descrizione(), frase) << errore.what();
}

TEST(ErroriAdattatori, ComeLiNominaIlRegistro)
{
    const std::pair<std::function<QString()>, QString> casi[] = {
        {[] { return ErroreAgenda::nonSalvato("disco pieno").testo(); }, "ErroreAgenda.nonSalvato(\"disco pieno\")"},
        {[] { return ErroreAgenda::permessoNegato().testo(); }, "ErroreAgenda.permessoNegato"},
        {[] { return ErroreAgenda::calendarioCancellato().testo(); }, "ErroreAgenda.calendarioCancellato"},
        {[] { return ErroreAgenda::nonSalvato("").testo(); }, "ErroreAgenda.nonSalvato(\"\")"},
        {[] { return ErrorePromemoria::importazioneNonSalvata("tab\there\x01").testo(); },
         "ErrorePromemoria.importazioneNonSalvata(\"tab\\there\\u{1}\")"},
        {[] { return ErrorePromemoria::elencoGiaPresente("«Casa»").testo(); },
         "ErrorePromemoria.elencoGiaPresente(\"«Casa»\")"},
        {[] { return ErrorePromemoria::accountSenzaPromemoria().testo(); }, "ErrorePromemoria.accountSenzaPromemoria"},
        {[] { return ErrorePromemoria::nonLetto().testo(); }, "ErrorePromemoria.nonLetto"},
        {[] { return QString::fromUtf8(ErrorePromemoria::nonSalvato("è").what()); },
         "ErrorePromemoria.nonSalvato(\"è\")"},
    };
    for (const auto& [testo, atteso] : casi)
        EXPECT_EQ(testo(), atteso);
}

TEST(ErroriAdattatori, UgualiSeStessoCasoEStessoDettaglio)
{
    // Both parts count: the same detail "a" under two cases is different, and so is one case with
    // two details. Cases that carry no detail are told apart by the case alone.
    EXPECT_EQ(ErrorePromemoria::permessoNegato(), ErrorePromemoria::permessoNegato());
    EXPECT_NE(ErrorePromemoria::nonSalvato("a"), ErrorePromemoria::nonSalvato("b"));
    EXPECT_NE(ErrorePromemoria::nonSalvato("a"), ErrorePromemoria::importazioneNonSalvata("a"));
    EXPECT_NE(ErrorePromemoria::nonLetto(), ErrorePromemoria::elencoNonNostro());
    EXPECT_EQ(ErroreAgenda::nonSalvato("a"), ErroreAgenda::nonSalvato("a"));
    EXPECT_NE(ErroreAgenda::nonSalvato("a"), ErroreAgenda::nonSalvato("b"));
    EXPECT_NE(ErroreAgenda::permessoNegato(), ErroreAgenda::nessunaSorgente());
}

TEST(PromemoriaEventKit, AvvolgiTraduceIGuastiDelDatabase)
{
    // Two agenda codes, for a source or a list that cannot hold reminders, become
    // accountSenzaPromemoria; the other failures here become nonSalvato with a reason. That reason
    // is the sentence for the user where the error has one: the ErroreAgenda row expects its
    // descrizione, not the log form with type and case. From ErroreSistema only the message is
    // kept, without the domain or the number 24.
    const std::pair<std::function<ErrorePromemoria()>, ErrorePromemoria> casi[] = {
        {[] { return PromemoriaEventKit::avvolgi(agenda::Errore(agenda::CodiceErrore::sorgenteSenzaPromemoria)); },
         ErrorePromemoria::accountSenzaPromemoria()},
        {[] { return PromemoriaEventKit::avvolgi(agenda::Errore(agenda::CodiceErrore::elencoSenzaPromemoria)); },
         ErrorePromemoria::accountSenzaPromemoria()},
        {[] { return PromemoriaEventKit::avvolgi(agenda::Errore(agenda::CodiceErrore::elencoSolaLettura)); },
         ErrorePromemoria::nonSalvato("Il calendario o l'elenco non si può modificare.")},
        {[] {
             // The extra text follows the code's own sentence after a space, so the user reads
             // both.
             return PromemoriaEventKit::avvolgi(
                 agenda::Errore(agenda::CodiceErrore::dateNonValide, "(fine prima dell'inizio)"));
         },
         ErrorePromemoria::nonSalvato("Le date dell'evento non sono valide. (fine prima dell'inizio)")},
        {[] { return PromemoriaEventKit::avvolgi(ErroreSistema("Aggiornamenti", 24, "nessun indirizzo")); },
         ErrorePromemoria::nonSalvato("nessun indirizzo")},
        {[] { return PromemoriaEventKit::avvolgi(std::runtime_error("connessione persa")); },
         ErrorePromemoria::nonSalvato("connessione persa")},
        {[] {
             return PromemoriaEventKit::avvolgi(
                 persistenza::Errore(persistenza::Errore::Tipo::salvataggio, "disk I/O error"));
         },
         ErrorePromemoria::nonSalvato("disk I/O error")},
        {[] { return PromemoriaEventKit::avvolgi(ErroreAgenda::nonSalvato("rifiutato")); },
         ErrorePromemoria::nonSalvato("Calendario non ha accettato la modifica: rifiutato")},
    };
    // Equality covers case and detail, so a right case with a wrong reason fails too.
    for (const auto& [avvolto, atteso] : casi)
        EXPECT_EQ(avvolto(), atteso) << atteso.what();
}

} // namespace
