#include "Piattaforma/Agenda/Banca.h"

namespace agenda {

void Banca::registraRisposta(const QString& programma, TipoEntita tipo, bool concesso)
{
    impostaAccesso(programma, tipo, concesso ? StatoAccesso::completo : StatoAccesso::negato);
}

void Banca::ricordaConcessione(const QString& programma, TipoEntita tipo)
{
    concessi_.insert({programma, static_cast<int>(tipo)});
}

StatoAccesso Banca::accessoInVigore(const QString& programma, TipoEntita tipo)
{
    const StatoAccesso registrato = accesso(programma, tipo);
    if (registrato == StatoAccesso::nonDeterminato && concessi_.contains({programma, static_cast<int>(tipo)}))
        return StatoAccesso::completo;
    return registrato;
}

void Banca::controlla(Operazione, const QString&)
{
}

bool Banca::idAllaConferma() const
{
    return false;
}

StatoSincronia Banca::statoSincronia(const QString&)
{
    return {};
}

}
