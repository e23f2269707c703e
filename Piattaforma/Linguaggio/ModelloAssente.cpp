/*
 * Stands in when there is no model: it reports `nonAttivato`, supports no locale, and still hands
 * out a session, so callers need no null check.
 */
#include "Piattaforma/Linguaggio/ModelloAssente.h"

#include "Piattaforma/Linguaggio/SessioneAssente.h"

namespace linguaggio {

Disponibilita ModelloAssente::disponibilita() const
{
    return Disponibilita::no(MotivoIndisponibilita::nonAttivato);
}

bool ModelloAssente::supportaLocale(const QLocale&) const
{
    return false;
}

std::unique_ptr<SessioneLinguaggio> ModelloAssente::nuovaSessione(const QString& istruzioni)
{
    return std::make_unique<SessioneAssente>(istruzioni);
}

} // namespace linguaggio
