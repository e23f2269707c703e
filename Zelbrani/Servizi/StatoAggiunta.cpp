/*
 * Stores each change before emitting its signal, so a slot that reads back sees the new value.
 * Open forms are a set of tokens: one opened twice needs a single close.
 */
#include "Zelbrani/Servizi/StatoAggiunta.h"

void StatoAggiunta::apre(const QUuid& gettone)
{
    aperte_.insert(gettone);
    emit aperteCambiate();
}

void StatoAggiunta::chiude(const QUuid& gettone)
{
    aperte_.remove(gettone);
    emit aperteCambiate();
}

void StatoAggiunta::impostaRichiesta(const std::optional<Richiesta>& valore)
{
    if (richiesta_ == valore)
        return;
    richiesta_ = valore;
    emit richiestaCambiata();
}

void StatoAggiunta::impostaRichiestaDettatura(qint64 valore)
{
    if (richiestaDettatura_ == valore)
        return;
    richiestaDettatura_ = valore;
    emit richiestaDettaturaCambiata();
}
