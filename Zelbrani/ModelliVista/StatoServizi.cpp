/*
 * Copies into one comparable value what the store and the background services report at the moment
 * of the call. The optional parts stay empty for a service whose pointer is null, so a reader can
 * tell an absent service from one without problems.
 */
#include "Zelbrani/ModelliVista/StatoServizi.h"

#include "Zelbrani/Servizi/Dati.h"

bool StatoServizi::Account::inErrore() const
{
    return fase == agenda::FaseSincronia::nonRaggiungibile || fase == agenda::FaseSincronia::credenzialiRifiutate
        || fase == agenda::FaseSincronia::erroreServer;
}

StatoServizi StatoServizi::di(const Dati& dati)
{
    StatoServizi stato;
    stato.problemaArchivio = dati.problemaArchivio();
    stato.problemaAgenda = dati.problemaAgenda();
    if (dati.archivio)
        stato.ultimoErrore = dati.archivio->ultimoErrore();
    if (const auto& s = dati.scadenze)
        stato.scadenze = Scadenze{s->problema(), s->azione(), s->ultimaSincronizzazione()};
    if (const auto& p = dati.iPhone)
        stato.iPhone =
            IPhone{p->problema(), p->azione(), p->avviso(), p->ultimoControllo(), p->elenchiFuoriDallAccount()};
    if (const auto& c = dati.condivisione)
        stato.condivisione = Condivise{c->problema()};
    // An engine whose settings are switched off counts as no account, so the failure of an earlier
    // run is not carried along.
    if (const auto& m = dati.motore; m && m->impostazioni().attivo) {
        const agenda::StatoSincronia s = m->stato();
        stato.account = Account{s.fase, s.problema};
    }
    if (const auto& w = dati.scrittore)
        stato.scrittore = Widget{w->problema(), w->ultimaScrittura(), w->widgetMaiAvviato()};
    return stato;
}
