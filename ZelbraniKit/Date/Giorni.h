#pragma once

#include "ZelbraniKit/Date/Calendario.h"

#include <QDateTime>

#include <optional>

// Every deadline and key date without a time of day is stored at noon of its day, so
// that a change of time zone by a few hours never moves it to another day.
struct Giorni {
    // 12:00 of the day of `di` (the next valid time when a clock change skips noon);
    // `di` itself when the calendar cannot form it.
    static QDateTime mezzogiorno(const QDateTime& di, const Calendario& calendario);

    // Noon of a date-only deadline; a timed or absent one as it is.
    static std::optional<QDateTime> normalizza(const std::optional<QDateTime>& data, bool haOra,
                                               const Calendario& calendario);

    // Noon of the day that an old stored midnight meant: a midnight in UTC or in any
    // zone up to twelve hours from it keeps its calendar day.
    static QDateTime giornoDaMezzanotte(const QDateTime& data, const Calendario& calendario);
};
