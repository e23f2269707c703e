#pragma once

#include "Piattaforma/WidgetHost/Ambiente.h"
#include "Piattaforma/WidgetHost/Famiglia.h"
#include "Piattaforma/WidgetHost/Fornitore.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace widgethost {

// A widget with no user settings: its kind, the names the gallery shows, its sizes, its
// provider and how an entry becomes a view.
struct ConfigurazioneStatica {
    // Builds, on the main thread, the view of one entry for one size. The view may keep
    // the environment for as long as it lives.
    using Contenuto = std::function<QWidget*(const VoceTimeline& voce, Famiglia famiglia, Ambiente& ambiente)>;

    QString kind;
    QString nomeVisualizzato;
    QString descrizione;
    QList<Famiglia> famiglie;
    std::shared_ptr<const Fornitore> fornitore;
    Contenuto contenuto;
};

} // namespace widgethost
