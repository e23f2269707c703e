#pragma once

#include "Piattaforma/WidgetHost/PluginWidget.h"

#include <QObject>

// The plug-in's entry, which the widget host loads: exactly one widget, ZelbraniWidget.
class ZelbraniWidgetBundle : public QObject, public widgethost::PluginWidget {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KOLVA_WIDGETHOST_IID FILE "ZelbraniWidget.json")
    Q_INTERFACES(widgethost::PluginWidget)
public:
    widgethost::ConfigurazioneStatica configurazione() const override;
};
