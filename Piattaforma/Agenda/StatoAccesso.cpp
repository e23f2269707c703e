/*
 * Turns a stored number into an access state: 0 to 4 map directly, while -1 or 5 gives
 * `nonDeterminato`.
 */
#include "Piattaforma/Agenda/StatoAccesso.h"

namespace agenda {

StatoAccesso statoAccessoDaNumero(qint64 numero)
{
    if (numero < 0 || numero > static_cast<int>(StatoAccesso::soloScrittura))
        return StatoAccesso::nonDeterminato;
    return static_cast<StatoAccesso>(numero);
}

} // namespace agenda
