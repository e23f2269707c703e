#include "Piattaforma/Agenda/Banca.h"

namespace agenda {

void Banca::registraRisposta(const QString& programma, TipoEntita tipo, bool concesso)
{
    impostaAccesso(programma, tipo, concesso ? StatoAccesso::completo : StatoAccesso::negato);
}

void Banca::controlla(Operazione, const QString&)
{
}

bool Banca::idAllaConferma() const
{
    return false;
}

}
