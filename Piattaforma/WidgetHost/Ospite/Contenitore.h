#pragma once

#include "Piattaforma/WidgetHost/CartellaContenitore.h"

#include <QString>

#include <optional>

namespace widgethost {

// Makes the widget's container and every missing folder above it, each 0700 whatever
// the umask. None on success, else the Italian reason.
std::optional<QString> creaContenitore(const QString& percorso);

} // namespace widgethost
