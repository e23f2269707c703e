/*
 * Gives a job's kind its localized name and badge; the stored text comes from the Enumerazione
 * table instead.
 */
#include "ZelbraniKit/Modello/TipoLavoro.h"

#include "ZelbraniKit/Lingua/Bundle.h"

QString nome(TipoLavoro tipo)
{
    switch (tipo) {
    case TipoLavoro::foto:
        return localizza("Foto");
    case TipoLavoro::video:
        return localizza("Video");
    }
    // Reached only by a number outside the enum.
    return {};
}

QString segno(TipoLavoro tipo)
{
    switch (tipo) {
    case TipoLavoro::foto:
        return localizza("FOTO");
    case TipoLavoro::video:
        return localizza("VIDEO");
    }
    return {};
}
