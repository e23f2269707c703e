#pragma once

#include "Piattaforma/Agenda/Elemento.h"

#include <QTimeZone>

#include <optional>

namespace agenda {

// What the layer keeps of one calendar object.
struct ElementoIcal {
    Elemento elemento; // without identifier or list: the copy gives those
    QString uid;
};

// Reads a task (VTODO: a reminder) or an event (VEVENT); nothing when the object is malformed,
// holds neither or has no UID. A date stays a date, a floating time stays wall time, UTC and
// zoned times come to `zona` (the user's) through the system's zone database, the object's own
// VTIMEZONE serving only for a zone the system does not know.
std::optional<ElementoIcal> leggiIcal(const QByteArray& testo, const QTimeZone& zona);

// The occurrences in [da, a) of `serie` as its object as last synced has them: the whole rule
// (UNTIL, COUNT, BYDAY, BYMONTHDAY…), its EXDATEs, and the occurrences the object overrides
// (RECURRENCE-ID) with their own values; each with the series' identifier and list. Nothing
// when the object does not say what `serie` says now, as after a change here not yet sent.
std::optional<QList<Evento>> occorrenzeIcal(const QByteArray& oggetto, const Evento& serie, const QDateTime& da,
                                            const QDateTime& a, const QTimeZone& zona);

// The object to send for `e`: `base`, the object as last fetched (empty for a new item), with
// the properties whose values differ from what `base` says rewritten, and every other line,
// parameter and component of it kept. A date-only due is a date; a timed one is floating unless
// it had a zone, which it keeps; timed event times are UTC unless they had a zone.
QByteArray scriviIcal(const QByteArray& base, const Elemento& e, const QString& uid, const QDateTime& adesso,
                      const QTimeZone& zona);

} // namespace agenda
