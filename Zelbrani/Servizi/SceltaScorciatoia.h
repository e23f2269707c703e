#pragma once

#include "ZelbraniKit/Lingua/Enumerazione.h"

#include <QKeySequence>
#include <QString>

#include <cstdint>

// The combinations offered for the capture hot key, stored by their case names. Their names
// are the keys this program grabs: Option is Alt, Control is Ctrl.
enum class SceltaScorciatoia { opzioneSpazio, controlloOpzioneSpazio, maiuscoleOpzioneSpazio, spenta };

template <>
struct Enumerazione<SceltaScorciatoia> {
    static constexpr std::array casi{
        std::pair{SceltaScorciatoia::opzioneSpazio, "opzioneSpazio"},
        std::pair{SceltaScorciatoia::controlloOpzioneSpazio, "controlloOpzioneSpazio"},
        std::pair{SceltaScorciatoia::maiuscoleOpzioneSpazio, "maiuscoleOpzioneSpazio"},
        std::pair{SceltaScorciatoia::spenta, "spenta"},
    };
};

QString nome(SceltaScorciatoia scelta);
// How the user reaches the capture command: the combination, or the menu path without one.
QString comeDalMac(SceltaScorciatoia scelta);
// The key as the menus show it beside "Scrivi o detta…", by the program's own names; none when off.
QString tastoMostrato(SceltaScorciatoia scelta);
// The modifiers grabbed (TastiGlobali bits); 0 for spenta.
std::uint16_t modificatori(SceltaScorciatoia scelta);
// The combination as this program names it, shown beside "Scrivi o detta…"; empty for spenta.
QKeySequence sequenza(SceltaScorciatoia scelta);
