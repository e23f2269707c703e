#pragma once

#include "Piattaforma/WidgetHost/Intento.h"

#include <QString>

#include <memory>

namespace widgethost {

// All a widget's view may ask of its host.
class Ambiente {
public:
    virtual ~Ambiente() = default;
    // Hands a link to the application; the host decides which links it passes on.
    virtual void apri(const QString& url) = 0;
    // Runs the intent off the main thread, then asks the provider for a new timeline.
    virtual void esegui(std::shared_ptr<Intento> intento) = 0;
};

} // namespace widgethost
