/*
 * Defines the plugin's one declared method, which returns a value-initialized configuration.
 */
#include "installazione/PluginAltroIID.h"

widgethost::ConfigurazioneStatica PluginAltroIID::configurazione() const
{
    return {};
}
