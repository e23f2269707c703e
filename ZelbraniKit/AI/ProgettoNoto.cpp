/*
 * Takes over a stored project's id, name and abbreviations.
 */
#include "ZelbraniKit/AI/ProgettoNoto.h"

#include "ZelbraniKit/Modello/Progetto.h"

ProgettoNoto noto(const Progetto& progetto)
{
    return {progetto.id, progetto.nome, progetto.abbreviazioni};
}
