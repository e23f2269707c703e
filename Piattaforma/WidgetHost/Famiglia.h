#pragma once

#include <QLatin1StringView>

#include <optional>

namespace widgethost {

// The sizes a widget can be shown in.
enum class Famiglia { medio, grande };

// What the host asks a provider for: the size it will draw, and whether the entry is for
// the gallery rather than the desktop.
struct Contesto {
    Famiglia famiglia = Famiglia::medio;
    bool anteprima = false;
};

QLatin1StringView raw(Famiglia famiglia);
std::optional<Famiglia> famigliaDaRaw(QLatin1StringView testo);

} // namespace widgethost
