#pragma once

#include "Piattaforma/WidgetHost/Configurazione.h"

#include <QtPlugin>

// What a widget plug-in gives its host. Its metadata (the JSON beside it) names the
// widget's bundle identifier as "id" and its kind as "kind".
namespace widgethost {

class PluginWidget {
public:
    virtual ~PluginWidget() = default;
    virtual ConfigurazioneStatica configurazione() const = 0;
};

} // namespace widgethost

#define KOLVA_WIDGETHOST_IID "it.tembrix.Zelbrani.WidgetHost.PluginWidget/1"
Q_DECLARE_INTERFACE(widgethost::PluginWidget, KOLVA_WIDGETHOST_IID)
