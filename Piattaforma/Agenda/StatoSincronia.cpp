/*
 * Turns a stored number into a sync phase: 0 to 4 map directly, while -1 or 5 gives `aggiornata`.
 */
#include "Piattaforma/Agenda/StatoSincronia.h"

namespace agenda {

FaseSincronia faseDaNumero(qint64 numero)
{
    if (numero < 0 || numero > static_cast<qint64>(FaseSincronia::erroreServer))
        return FaseSincronia::aggiornata;
    return static_cast<FaseSincronia>(numero);
}

} // namespace agenda
