#pragma once

#include "Piattaforma/Agenda/Evento.h"
#include "Piattaforma/Agenda/Promemoria.h"

#include <variant>

namespace agenda {

// What an identifier names: the caller must not assume the kind it expects.
using Elemento = std::variant<Promemoria, Evento>;

QString idDi(const Elemento& e);
QString elencoDi(const Elemento& e);
void impostaId(Elemento& e, const QString& id);

} // namespace agenda
