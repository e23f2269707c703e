#pragma once

#include "ZelbraniKit/Lingua/Enumerazione.h"

#include <array>
#include <optional>

// A task's urgency group. The raw values are the integers below; views title their
// sections themselves.
enum class Gruppo : int { inRitardo = 0, questaSettimana = 1, piuAvanti = 2, senzaScadenza = 3 };

template <>
constexpr auto casi<Gruppo>()
{
    return std::array{Gruppo::inRitardo, Gruppo::questaSettimana, Gruppo::piuAvanti, Gruppo::senzaScadenza};
}

// None outside 0…3.
constexpr std::optional<Gruppo> gruppoDaRaw(int raw)
{
    if (raw < 0 || raw > 3)
        return std::nullopt;
    return static_cast<Gruppo>(raw);
}
