#pragma once

#include "ZelbraniKit/Date/Calendario.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

// One event of the "Scadenze" calendar, as the mirror writes it and reads it back: only
// what the program writes. The day is a calendar day of the calendar that built the value,
// so an all-day event is a day and never an instant; a timed event adds its wall-clock
// hour and minute on that day.
struct EventoScadenza {
    QString titolo;
    QDate giorno;
    // Hour and minute only (seconds 0); none for an all-day event.
    std::optional<QTime> ora;
    // Seconds relative to the start, negative before it, in order.
    QList<double> avvisi;
    // None: the adapter's standard text when writing, "not read" when reading.
    std::optional<QString> nota;

    // The length of an event with a time of day.
    static constexpr qint64 durataConOra = 1800;

    bool operator==(const EventoScadenza&) const = default;

    // The wanted event of a deadline; none without one (or when the calendar cannot place it).
    // The title gets " · " and the project's name when there is one.
    static std::optional<EventoScadenza> per(const QString& titolo, const std::optional<QString>& progetto,
                                             const std::optional<QDateTime>& scadenza, bool haOra,
                                             const Calendario& calendario);
};
