/*
 * Builds the two kinds of split error, each carrying its text as value 0, which descrizione()
 * returns unchanged.
 */
#include "ZelbraniKit/AI/ErroreDivisore.h"

ErroreDivisore::ErroreDivisore(Caso caso, const QString& testo)
    : ErroreConCaso(QStringLiteral("ErroreDivisore"), caso, {{{}, testo}})
{
}

ErroreDivisore ErroreDivisore::nonDisponibile(const QString& perche)
{
    return {Caso::nonDisponibile, perche};
}

ErroreDivisore ErroreDivisore::modello(const QString& testo)
{
    return {Caso::modello, testo};
}
