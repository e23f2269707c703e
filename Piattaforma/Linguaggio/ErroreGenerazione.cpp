/*
 * Keeps the description as UTF-8, so that `what` can return a pointer without converting anything;
 * the pointer lasts only as long as the error object.
 */
#include "Piattaforma/Linguaggio/ErroreGenerazione.h"

namespace linguaggio {

ErroreGenerazione::ErroreGenerazione(CasoErrore caso, const QString& descrizione)
    : tipo(caso)
    , testo(descrizione.toUtf8())
{
}

CasoErrore ErroreGenerazione::caso() const
{
    return tipo;
}

QString ErroreGenerazione::descrizione() const
{
    return QString::fromUtf8(testo);
}

const char* ErroreGenerazione::what() const noexcept
{
    return testo.constData();
}

} // namespace linguaggio
