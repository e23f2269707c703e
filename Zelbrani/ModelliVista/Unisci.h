#pragma once

#include "ZelbraniKit/Date/Calendario.h"

#include <QDateTime>

#include <optional>

// The deadline a day control and a time control mean together: the start of `giorno`'s
// day, or that day at the hour and minute of `ora` (its day, seconds and fractions are not
// used). A time a clock change skips moves to the first one after the gap, a repeated time
// takes its first occurrence; a time that cannot be formed gives the start of the day.
QDateTime unisci(const QDateTime& giorno, const std::optional<QDateTime>& ora,
                 const Calendario& calendario = Calendario::corrente());
