/*
 * Maps the choices of the "add" command to their names, digits and job kinds. With the tools off,
 * only the plain task is offered and no choice yields a kind.
 */
#include "ZelbraniKit/Lavori/SceltaAggiunta.h"

#include "ZelbraniKit/Lingua/Bundle.h"

QString nome(SceltaAggiunta scelta)
{
    switch (scelta) {
    case SceltaAggiunta::task:
        return localizza("Task");
    case SceltaAggiunta::foto:
        return localizza("Foto");
    case SceltaAggiunta::video:
        return localizza("Video");
    }
    return {};
}

int numero(SceltaAggiunta scelta)
{
    // Rests on the enumerators starting at 0 without gaps: task is 1, foto 2, video 3.
    return int(scelta) + 1;
}

std::optional<TipoLavoro> tipo(SceltaAggiunta scelta, bool strumentiAttivi)
{
    if (!strumentiAttivi)
        return std::nullopt;
    switch (scelta) {
    case SceltaAggiunta::task:
        return std::nullopt;
    case SceltaAggiunta::foto:
        return TipoLavoro::foto;
    case SceltaAggiunta::video:
        return TipoLavoro::video;
    }
    return std::nullopt;
}

std::vector<SceltaAggiunta> disponibili(bool strumentiAttivi)
{
    if (!strumentiAttivi)
        return {SceltaAggiunta::task};
    // This order comes from the Enumerazione table while numero counts by enumerator, so both must
    // list the choices alike.
    const auto tutte = casi<SceltaAggiunta>();
    return {tutte.begin(), tutte.end()};
}
