#pragma once

#include <QString>

#include <optional>

namespace widgethost {

// "$XDG_DATA_HOME/containers/<id>" (XDG's default data folder when unset or relative).
QString percorsoContenitore(const QString& id);

// Makes the widget's container and every missing folder above it, each 0700 whatever
// the umask. None on success, else the Italian reason.
std::optional<QString> creaContenitore(const QString& percorso);

} // namespace widgethost
