#include "Piattaforma/Agenda/StatoAccesso.h"

namespace agenda {

StatoAccesso statoAccessoDaNumero(int numero)
{
    if (numero < 0 || numero > static_cast<int>(StatoAccesso::soloScrittura))
        return StatoAccesso::nonDeterminato;
    return static_cast<StatoAccesso>(numero);
}

}
