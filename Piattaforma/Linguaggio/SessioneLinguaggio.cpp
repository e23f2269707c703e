/*
 * Keeps the instructions given at construction and lends them out by const reference.
 */
#include "Piattaforma/Linguaggio/SessioneLinguaggio.h"

namespace linguaggio {

SessioneLinguaggio::SessioneLinguaggio(QString istruzioni) : testoIstruzioni(std::move(istruzioni))
{
}

const QString& SessioneLinguaggio::istruzioni() const
{
    return testoIstruzioni;
}

} // namespace linguaggio
