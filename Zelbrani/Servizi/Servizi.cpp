#include "Zelbrani/Servizi/Servizi.h"

#include "Zelbrani/Servizi/AspettoApplicazione.h"

Servizi::Servizi(const QStringList& argomenti, Dati::Ambiente ambiente)
    : dati(std::make_unique<Dati>(argomenti, std::move(ambiente)))
    , navigazione(std::make_shared<Navigazione>())
    , aggiornamenti(std::make_unique<Aggiornamenti>())
{
    AspettoApplicazione::applica(dati->vista->aspetto());
    navigazione->archivio = dati->archivio.get();
    dati->archivio->aggiungiOsservatore(navigazione);
    aggiornamenti->controllaAllApertura(std::chrono::seconds(3));
}
