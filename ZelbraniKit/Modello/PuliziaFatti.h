#pragma once

#include "ZelbraniKit/Date/Calendario.h"

#include <QDateTime>
#include <QUuid>

#include <optional>
#include <vector>

// Which done tasks are old enough to go. Pure: the caller gives the instant and calendar.
namespace PuliziaFatti {

struct Voce {
    QUuid id;
    bool fatto = false;
    std::optional<QDateTime> fattoIl;
};

// `giorni` calendar days before `adesso`, wall time kept; none when there is no limit.
std::optional<QDateTime> limite(const QDateTime& adesso, std::optional<int> giorni, const Calendario& calendario);
// A task done at the limit itself goes.
bool vaCancellato(bool fatto, const std::optional<QDateTime>& fattoIl, const std::optional<QDateTime>& limite);
std::vector<QUuid> scaduti(const std::vector<Voce>& voci, const QDateTime& adesso, std::optional<int> giorni,
                           const Calendario& calendario);

} // namespace PuliziaFatti
