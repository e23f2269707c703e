#pragma once

#include "ZelbraniKit/Lingua/Enumerazione.h"

#include <QString>

// A job's key date, stored in Compito::relativoA.
enum class DataChiave { riprese, consegna };

template <>
struct Enumerazione<DataChiave> {
    static constexpr std::array casi{
        std::pair{DataChiave::riprese, "riprese"},
        std::pair{DataChiave::consegna, "consegna"},
    };
};

QString nome(DataChiave data);
// The word in the titles of the calendar events that mirror key dates: always Italian,
// whatever the interface language, so the mirror recognises its own events.
QString nomeInCalendario(DataChiave data);

// How a task anchored to a key date reads: "riprese", "riprese + 5 gg", "consegna − 3 gg".
QString descrizione(DataChiave data, int giorni);
