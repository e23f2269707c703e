/*
 * Fails at the call itself, not when awaited, because rispondi is no coroutine; cancellation is
 * checked before the error is thrown.
 */
#include "Piattaforma/Linguaggio/SessioneAssente.h"

#include "Piattaforma/Linguaggio/ErroreGenerazione.h"

namespace linguaggio {

QCoro::Task<ContenutoGenerato> SessioneAssente::rispondi(Domanda, std::shared_ptr<Annullamento> annullamento)
{
    annullamento->controlla();
    throw ErroreGenerazione(CasoErrore::nonDisponibile, QStringLiteral("nessun modello di linguaggio utilizzabile"));
}

} // namespace linguaggio
