#pragma once

#include "Piattaforma/Agenda/Evento.h"

class QTimeZone;

namespace agenda {

// Where an event starts and ends on the time line; an all-day event's days begin at the
// midnights of the zone this process is in now.
QDateTime inizioDi(const Evento& e);
QDateTime fineDi(const Evento& e);
// The same in a zone read once by the caller: local time asks the C library for the zone
// again at every conversion and comparison, which a read of thousands of events feels.
QDateTime inizioDi(const Evento& e, const QTimeZone& zona);
QDateTime fineDi(const Evento& e, const QTimeZone& zona);

// Whether [inizio, fine] meets the window [da, a); an instant event counts when it starts inside.
bool nellaFinestra(const QDateTime& inizio, const QDateTime& fine, const QDateTime& da, const QDateTime& a);

// The occurrences of one event that meet the window, each with the series' identifier.
QList<Evento> occorrenze(const Evento& serie, const QDateTime& da, const QDateTime& a);
QList<Evento> occorrenze(const Evento& serie, const QDateTime& da, const QDateTime& a, const QTimeZone& zona);

} // namespace agenda
