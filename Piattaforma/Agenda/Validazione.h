#pragma once

#include "Piattaforma/Agenda/Elenco.h"
#include "Piattaforma/Agenda/Modifica.h"
#include "Piattaforma/Agenda/Sorgente.h"

#include <QList>

#include <optional>

namespace agenda {

// The checks every backend makes when it saves, against the data as it stands at that moment.
// `attuale` is the stored item with the change's identifier, if any. Throws Errore.
void validaModifica(const Modifica& m, const QList<Elenco>& elenchi, const std::optional<Elemento>& attuale);

// `vecchio` is the stored list being changed, absent when the list is new.
void validaElenco(const Elenco& e, const std::optional<Elenco>& vecchio, const QList<Sorgente>& sorgenti);

TipoEntita tipoDi(const Elemento& e);

} // namespace agenda
