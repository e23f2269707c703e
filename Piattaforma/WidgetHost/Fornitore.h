#pragma once

#include "Piattaforma/WidgetHost/Famiglia.h"
#include "Piattaforma/WidgetHost/Timeline.h"

#include <functional>

namespace widgethost {

// A widget's timeline provider. The host calls it from any thread; each request calls
// its completion exactly once, before it returns.
class Fornitore {
public:
    virtual ~Fornitore() = default;

    // Drawn at once while the real entries are read; never touches files.
    virtual Voce placeholder(const Contesto& contesto) const = 0;
    virtual void getSnapshot(const Contesto& contesto, const std::function<void(Voce)>& completion) const = 0;
    virtual void getTimeline(const Contesto& contesto, const std::function<void(Timeline)>& completion) const = 0;
};

} // namespace widgethost
