#pragma once

#include "ZelbraniKit/Lingua/Enumerazione.h"

#include <QString>

#include <optional>

// After how long the cleanup deletes done tasks; stored as its raw value.
enum class CancellaFattiDopo { unaSettimana, mai };

template <>
struct Enumerazione<CancellaFattiDopo> {
    static constexpr std::array casi{
        std::pair{CancellaFattiDopo::unaSettimana, "unaSettimana"},
        std::pair{CancellaFattiDopo::mai, "mai"},
    };
};

QString nome(CancellaFattiDopo scelta);
// Calendar days a done task is kept; none: for ever.
std::optional<int> giorni(CancellaFattiDopo scelta);
