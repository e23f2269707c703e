/*
 * Takes the window title from ModelloFinestra, unchanged in either mode.
 */
#include "Zelbrani/Viste/Cruscotto.h"

#include "Zelbrani/ModelliVista/ModelloFinestra.h"

QString Cruscotto::titoloFinestra(bool datiDiProva)
{
    return ModelloFinestra::titoloFinestra(datiDiProva);
}
