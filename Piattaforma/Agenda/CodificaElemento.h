#pragma once

#include "Piattaforma/Agenda/Elemento.h"

#include <QByteArray>

namespace agenda {

// The stored form of an item's fields (identifier and list live beside it). Reading never
// fails: whatever others wrote, a field that is missing or of the wrong shape reads as empty.
QByteArray codifica(const Elemento& e);
Promemoria promemoriaDa(const QByteArray& dati);
Evento eventoDa(const QByteArray& dati);
// The first version of the file kept an all-day event's days as the instants of their
// midnights: they are read as days in the zone this process is in.
Evento eventoDaVersione1(const QByteArray& dati);

} // namespace agenda
