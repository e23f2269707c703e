#include "ZelbraniKit/AI/ErroreDivisore.h"

ErroreDivisore::ErroreDivisore(Caso caso, const QString& testo)
    : ErroreKolva(QStringLiteral("ErroreDivisore"),
                  caso == Caso::nonDisponibile ? QStringLiteral("nonDisponibile") : QStringLiteral("modello"),
                  {{{}, testo}})
    , casoErrore(caso)
    , messaggio(testo)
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
