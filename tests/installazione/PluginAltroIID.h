#pragma once

#include "Piattaforma/WidgetHost/PluginWidget.h"

#include <QObject>

// The widget's own metadata and interface, declared under another program's IID: the
// host must refuse it before it runs any of its code.
class PluginAltroIID : public QObject, public widgethost::PluginWidget {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "it.tembrix.Altro.PluginWidget/1" FILE
                          "../../ZelbraniWidget/ZelbraniWidgetBundle/ZelbraniWidget.json")
    Q_INTERFACES(widgethost::PluginWidget)
public:
    widgethost::ConfigurazioneStatica configurazione() const override;
};
