/*
 * Copies a project into a plain struct; the values go in by position, so they must follow its
 * declaration order.
 */
#include "Zelbrani/ModelliVista/VistaProgetto.h"

#include "ZelbraniKit/Modello/Progetto.h"

VistaProgetto VistaProgetto::di(const Progetto& progetto)
{
    return {progetto.id,      progetto.nome,   progetto.coloreHex,   progetto.posto,
            progetto.stato(), progetto.tipo(), progetto.condiviso(), ChipProgetto::di(progetto)};
}
