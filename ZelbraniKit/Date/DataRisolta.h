#pragma once

#include <QDateTime>
#include <QTime>

#include <optional>

// A day resolved from words, with the time of day when one was said.
struct DataRisolta {
    QDateTime giorno; // the start of the day in the calendar that resolved it
    std::optional<QTime> ora; // hour and minute only; absent when no time was said
    bool operator==(const DataRisolta&) const = default;
};
