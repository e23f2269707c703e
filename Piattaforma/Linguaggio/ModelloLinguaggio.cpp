/*
 * Chooses the model from the settings as they are at the call. Only an empty address yields
 * ModelloAssente; an unusable one still goes to ModelloServerLocale.
 */
#include "Piattaforma/Linguaggio/ModelloLinguaggio.h"

#include "Piattaforma/Linguaggio/ImpostazioniServer.h"
#include "Piattaforma/Linguaggio/ModelloAssente.h"
#include "Piattaforma/Linguaggio/ModelloServerLocale.h"

namespace linguaggio {

std::unique_ptr<ModelloLinguaggio> ModelloLinguaggio::crea(const QSettings& impostazioni)
{
    const auto server = ImpostazioniServer::leggi(impostazioni);
    if (!server)
        return std::make_unique<ModelloAssente>();
    return std::make_unique<ModelloServerLocale>(*server);
}

} // namespace linguaggio
