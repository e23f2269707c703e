#pragma once

#include "Zelbrani/ModelliVista/RuoloColore.h"
#include "Zelbrani/ModelliVista/StatoServizi.h"
#include "ZelbraniKit/Date/Calendario.h"

#include <QString>

#include <optional>

// One line at the foot of the dashboard: when a service last did its work, that it waits,
// or that it is off. The calendar and Reminders lines never repeat a problem's text: that
// stands in the notice strip with its remedy.
struct PiedeStato {
    QString testo;
    RuoloColore colore;
    std::optional<QString> simbolo;
    bool operator==(const PiedeStato&) const = default;
};

namespace ModelloPiedi {

PiedeStato widget(const StatoServizi& stato, const Calendario& calendario = Calendario::corrente());
PiedeStato calendario(const StatoServizi& stato, const Calendario& calendario = Calendario::corrente());
PiedeStato promemoria(const StatoServizi& stato, const Calendario& calendario = Calendario::corrente());
QString suggerimentoPromemoria();

} // namespace ModelloPiedi
