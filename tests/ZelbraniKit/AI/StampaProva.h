/*
 * Gives GoogleTest readable text for split pieces and split states, with "-" for each optional
 * value that is absent.
 */
#pragma once

#include "ZelbraniKit/AI/PezzoFrase.h"
#include "ZelbraniKit/AI/StatoDivisione.h"

#include <ostream>

// Readable pieces in failure messages.
inline void PrintTo(const PezzoFrase& p, std::ostream* uscita)
{
    *uscita << '{' << p.titolo.toStdString() << " | " << p.progetto.value_or("-").toStdString() << " | "
            << p.tempo.value_or("-").toStdString() << " | "
            << (p.primaDiIndice ? std::to_string(*p.primaDiIndice) : std::string("-")) << '}';
}

// Ready states list only their titles, so two that differ just in deadline, time flag or note
// print alike in a failure message.
inline void PrintTo(const StatoDivisione& s, std::ostream* uscita)
{
    switch (s.caso) {
    case StatoDivisione::Caso::pronta:
        *uscita << "{pronta:";
        for (const auto& p : s.proposte)
            *uscita << ' ' << p.titolo.toStdString();
        *uscita << '}';
        return;
    case StatoDivisione::Caso::errore:
        *uscita << "{errore: " << s.messaggio.toStdString() << '}';
        return;
    case StatoDivisione::Caso::inCorso:
        *uscita << "{inCorso}";
        return;
    }
}
