/*
 * Keeps one process-wide notifier whose single connection moves from model to model, so listeners
 * connect once and stay connected across a change.
 */
#include "ZelbraniKit/AI/AvvisoModello.h"

#include "Piattaforma/Linguaggio/ModelloLinguaggio.h"

AvvisoModello& AvvisoModello::delProcesso()
{
    static AvvisoModello avviso;
    return avviso;
}

void AvvisoModello::segui(linguaggio::ModelloLinguaggio& modello)
{
    disconnect(seguito);
    seguito = connect(&modello, &linguaggio::ModelloLinguaggio::disponibilitaCambiata, this,
                      &AvvisoModello::disponibilitaCambiata);
    emit disponibilitaCambiata();
}
