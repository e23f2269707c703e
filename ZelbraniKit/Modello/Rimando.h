#pragma once

#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Lingua/Enumerazione.h"

#include <QChar>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

// The three ways of postponing a task offered in the task menus.
enum class Rimando { domani, lunedi, settimana };

template <>
constexpr auto casi<Rimando>()
{
    return std::array{Rimando::domani, Rimando::lunedi, Rimando::settimana};
}

// The menu label, in the interface language.
QString nome(Rimando rimando);
// The shortcut digit: the case's place counted from 1.
QChar tasto(Rimando rimando);

// The deferred deadline. "domani" and "lunedi" count from today only; "settimana" from
// the later of today and the old deadline's day. A timed deadline keeps its time of
// day; a date-only or absent one lands at noon.
QDateTime nuovaScadenza(Rimando rimando, const std::optional<QDateTime>& da, bool haOra, const QDateTime& adesso,
                        const Calendario& calendario);
