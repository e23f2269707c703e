/*
 * Builds the store's exception with a UTF-8 copy that what() points into.
 */
#include "Piattaforma/Persistenza/Errore.h"

namespace persistenza {

// utf8_ is made from descrizione_, as the parameter has been moved from.
Errore::Errore(Tipo tipo, QString descrizione)
    : tipo_(tipo)
    , descrizione_(std::move(descrizione))
    , utf8_(descrizione_.toStdString())
{
}

} // namespace persistenza
