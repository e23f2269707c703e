/*
 * Runs the shared private-folder cases against sistema::preparaCartellaPrivata, passed as a
 * function.
 */
#include "Supporto/CasiCartellaPrivata.h"

#include "Piattaforma/Sistema/ScritturaAtomica.h"

TEST(CartellaPrivata, OgniCaso)
{
    casiCartellaPrivata::verifica(sistema::preparaCartellaPrivata);
}
