#pragma once

#include "ZelbraniKit/AI/PezzoFrase.h"

#include <ostream>

// Readable pieces in failure messages.
inline void PrintTo(const PezzoFrase& p, std::ostream* uscita)
{
    *uscita << '{' << p.titolo.toStdString() << " | " << p.progetto.value_or("-").toStdString() << " | "
            << p.tempo.value_or("-").toStdString() << " | "
            << (p.primaDiIndice ? std::to_string(*p.primaDiIndice) : std::string("-")) << '}';
}
