#pragma once

#include "Piattaforma/WidgetHost/Intento.h"
#include "ZelbraniWidget/Dintorni/Dintorni.h"

#include <QString>

#include <optional>

// Ticks a task off from the widget: the tick goes to "spunte.json" for the application,
// and the task leaves "istantanea.json" at once. Runs only from the widget's buttons.
class SpuntaCompito : public widgethost::Intento {
public:
    static constexpr bool isDiscoverable = false;
    static QString title();
    // The title of the one parameter, compitoID.
    static QString titoloParametro();

    SpuntaCompito();
    explicit SpuntaCompito(const QString& id, Dintorni dintorni = Dintorni::sistema());

    // The task as UUID text; none when the intent was made without it.
    std::optional<QString> compitoID;

    // Throws when the shared folder cannot be made or the tick cannot be recorded; a
    // snapshot left as it was is only logged.
    void perform() override;

private:
    Dintorni dintorni_;
};
