#pragma once

#include "ZelbraniKit/Lingua/Enumerazione.h"

// Where a task or an inbox item came from.
enum class Provenienza { mac, iphone, promemoria };

template <>
struct Enumerazione<Provenienza> {
    static constexpr std::array casi{
        std::pair{Provenienza::mac, "mac"},
        std::pair{Provenienza::iphone, "iphone"},
        std::pair{Provenienza::promemoria, "promemoria"},
    };
};

// Every reader treats an empty or unknown origin as the Mac.
inline Provenienza provenienzaOMac(const QString& testo)
{
    return daRaw<Provenienza>(testo).value_or(Provenienza::mac);
}
