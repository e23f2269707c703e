#pragma once

#include "ZelbraniKit/Lingua/Enumerazione.h"

// A task's billing role, stored in Compito::ruoloRaw (the empty text is no role).
enum class RuoloFattura { fattura, pagamento };

template <>
struct Enumerazione<RuoloFattura> {
    static constexpr std::array casi{
        std::pair{RuoloFattura::fattura, "fattura"},
        std::pair{RuoloFattura::pagamento, "pagamento"},
    };
};
