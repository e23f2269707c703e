#pragma once

#include "Piattaforma/WidgetHost/Configurazione.h"
#include "ZelbraniWidget/Dintorni/Dintorni.h"

#include <QLatin1StringView>

// Kolva's one widget: the most urgent task and each project's next task, medium and large.
class ZelbraniWidget {
public:
    static constexpr QLatin1StringView kind{"it.tembrix.Zelbrani.adesso"};

    static widgethost::ConfigurazioneStatica configurazione(Dintorni dintorni = Dintorni::sistema());
};
