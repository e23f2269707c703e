/*
 * Uses std::visit to read or set the fields both kinds of item share, whichever kind the variant
 * holds.
 */
#include "Piattaforma/Agenda/Elemento.h"

namespace agenda {

QString idDi(const Elemento& e)
{
    return std::visit([](const auto& x) { return x.id; }, e);
}

QString elencoDi(const Elemento& e)
{
    return std::visit([](const auto& x) { return x.elenco; }, e);
}

void impostaId(Elemento& e, const QString& id)
{
    std::visit([&](auto& x) { x.id = id; }, e);
}

} // namespace agenda
