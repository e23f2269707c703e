/*
 * Holds a flag that goes from false to true once and never back; work either polls it or listens
 * for the signal.
 */
#include "Piattaforma/Linguaggio/Annullamento.h"

namespace linguaggio {

const char* Annullato::what() const noexcept
{
    return "operazione annullata";
}

std::shared_ptr<Annullamento> Annullamento::nuovo()
{
    return std::make_shared<Annullamento>();
}

void Annullamento::annulla()
{
    // A second call emits nothing, so listeners hear of it once.
    if (fatto)
        return;
    // Set before the signal, so that a slot run directly by it already finds `annullato()` true.
    fatto = true;
    emit richiesto();
}

bool Annullamento::annullato() const
{
    return fatto;
}

void Annullamento::controlla() const
{
    if (fatto)
        throw Annullato();
}

} // namespace linguaggio
