/*
 * Each setter hands its field and that field's signal to one template, which compares, stores and
 * then emits, so a slot that reads the state back finds the new value. The project on show is
 * worked out from the path at each call and not stored.
 */
#include "Zelbrani/ModelliVista/StatoFinestra.h"

QString StatoFinestra::Pagina::chiave() const
{
    switch (tipo) {
    case Tipo::progetto: return QStringLiteral("progetto:") + id.toString(QUuid::WithoutBraces);
    case Tipo::daSmistare: return QStringLiteral("daSmistare");
    case Tipo::liste: return QStringLiteral("liste");
    }
    return {};
}

StatoFinestra::StatoFinestra(QObject* genitore)
    : QObject(genitore)
{
}

void StatoFinestra::impostaPercorso(const QList<Pagina>& valore)
{
    imposta(percorso_, valore, &StatoFinestra::percorsoCambiato);
}

void StatoFinestra::impostaSchedaAperta(const std::optional<QUuid>& valore)
{
    imposta(schedaAperta_, valore, &StatoFinestra::schedaApertaCambiata);
}

void StatoFinestra::impostaMostraNuovoProgetto(bool valore)
{
    imposta(mostraNuovoProgetto_, valore, &StatoFinestra::mostraNuovoProgettoCambiato);
}

void StatoFinestra::impostaMostraImporta(bool valore)
{
    imposta(mostraImporta_, valore, &StatoFinestra::mostraImportaCambiato);
}

std::optional<QUuid> StatoFinestra::progettoAperto() const
{
    // The emptiness test has to come first, because last() on an empty list is undefined.
    if (percorso_.isEmpty() || percorso_.last().tipo != Pagina::Tipo::progetto)
        return std::nullopt;
    return percorso_.last().id;
}
