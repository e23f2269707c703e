#pragma once

#include "Piattaforma/Persistenza/Contenitore.h"

#include <memory>

// The store layout: projects, tasks, inbox items and kits, in this order.
const persistenza::Schema& schemaZelbrani();

// Both throw persistenza::Errore; the caller decides on any fallback.
std::unique_ptr<persistenza::Contenitore> contenitoreSuDisco(const QString& percorso);
std::unique_ptr<persistenza::Contenitore> contenitoreInMemoria();
