#pragma once

#include "ZelbraniKit/Calendario/EventoScadenza.h"

#include <QDateTime>

#include <optional>

// The deadline an event of "Scadenze" stands for.
struct ScadenzaDaEvento {
    struct Scadenza {
        QDateTime data;
        bool haOra = false;
        bool operator==(const Scadenza&) const = default;
    };

    // An all-day event gives noon of its day (where date-only deadlines live), a timed one its
    // start; none when the calendar cannot form the day.
    static std::optional<Scadenza> nuova(const EventoScadenza& evento, const Calendario& calendario);
};
