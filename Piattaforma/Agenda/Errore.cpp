/*
 * Turns an error code, plus an optional detail, into a translated sentence a user can read. The
 * sentence is built twice: once when the error is made, stored as UTF-8 for what(), and again at
 * each call of descrizione(), which follows the translation installed at that moment.
 */
#include "Piattaforma/Agenda/Errore.h"

#include <QCoreApplication>

namespace agenda {

namespace {

QString frase(CodiceErrore codice)
{
    switch (codice) {
    case CodiceErrore::accessoNegato:
        return QCoreApplication::translate("agenda", "Il programma non ha il permesso di usare questi dati.");
    case CodiceErrore::nessunElenco:
        return QCoreApplication::translate("agenda", "L'elemento non è in nessun calendario o elenco.");
    case CodiceErrore::elencoSolaLettura:
        return QCoreApplication::translate("agenda", "Il calendario o l'elenco non si può modificare.");
    case CodiceErrore::elencoSenzaEventi:
        return QCoreApplication::translate("agenda", "Il calendario non accetta eventi.");
    case CodiceErrore::elencoSenzaPromemoria:
        return QCoreApplication::translate("agenda", "L'elenco non accetta promemoria.");
    case CodiceErrore::sorgenteSenzaEventi:
        return QCoreApplication::translate("agenda", "L'account non accetta calendari di eventi.");
    case CodiceErrore::sorgenteSenzaPromemoria:
        return QCoreApplication::translate("agenda", "L'account non accetta elenchi di promemoria.");
    case CodiceErrore::dateNonValide:
        return QCoreApplication::translate("agenda", "Le date dell'evento non sono valide.");
    case CodiceErrore::nonTrovato:
        return QCoreApplication::translate("agenda", "L'elemento non c'è più.");
    case CodiceErrore::fileEstraneo:
        return QCoreApplication::translate(
            "agenda", "Il file dell'agenda non è un'agenda di Kolva o è danneggiato: l'ho lasciato com'era.");
    // Falls out to the general sentence below; without a default label, compilers that check enum
    // switches can point out a code that has no sentence.
    case CodiceErrore::interno:
        break;
    }
    return QCoreApplication::translate("agenda", "Il database dell'agenda non ha risposto.");
}

} // namespace

// testo_ is built by descrizione(), which reads codice_ and dettaglio_, so those two must stay
// declared before it in the class. what() returns a pointer into testo_, valid as long as this
// object lives.
Errore::Errore(CodiceErrore codice, QString dettaglio)
    : codice_(codice)
    , dettaglio_(std::move(dettaglio))
    , testo_(descrizione().toUtf8())
{
}

QString Errore::descrizione() const
{
    const QString base = frase(codice_);
    return dettaglio_.isEmpty() ? base : base + u' ' + dettaglio_;
}

} // namespace agenda
