/*
 * Builds the single store layout and opens stores with it, on disk or in memory, so both kinds
 * hold the same entities.
 */
#include "ZelbraniKit/Modello/Contenitori.h"

#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Kit.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"

const persistenza::Schema& schemaZelbrani()
{
    using persistenza::entita;
    // Built at the first call and kept until the process ends, so the reference handed out stays
    // valid for callers that keep it.
    static const persistenza::Schema schema{
        0x5A4C4252, // "ZLBR"
        1,
        {entita<Progetto>(QStringLiteral("Progetto")), entita<Compito>(QStringLiteral("Compito"), 0, true),
         entita<VoceDaSmistare>(QStringLiteral("VoceDaSmistare")), entita<Kit>(QStringLiteral("Kit"))}};
    return schema;
}

std::unique_ptr<persistenza::Contenitore> contenitoreSuDisco(const QString& percorso)
{
    return persistenza::Contenitore::suDisco(percorso, schemaZelbrani());
}

std::unique_ptr<persistenza::Contenitore> contenitoreInMemoria()
{
    return persistenza::Contenitore::inMemoria(schemaZelbrani());
}
