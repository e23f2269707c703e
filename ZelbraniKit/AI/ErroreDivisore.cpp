#include "ZelbraniKit/AI/ErroreDivisore.h"

ErroreDivisore::ErroreDivisore(Caso caso, const QString& descrizione)
    : tipo(caso), testo(descrizione.toUtf8())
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
