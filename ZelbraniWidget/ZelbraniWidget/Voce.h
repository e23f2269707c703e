#pragma once

#include "Piattaforma/WidgetHost/Timeline.h"
#include "ZelbraniKit/Widget/Istantanea.h"

#include <QDateTime>
#include <QString>

#include <variant>

// One entry of the widget's timeline: what to show, from when. The views take `date` as
// their "now".
struct Voce : widgethost::VoceTimeline {
    // A snapshot to draw, or a sentence already in the user's language.
    using Contenuto = std::variant<Istantanea, QString>;

    Voce(const QDateTime& quando, Contenuto cosa) : date(quando), contenuto(std::move(cosa)) { }

    QDateTime data() const override { return date; }

    QDateTime date;
    Contenuto contenuto;
};
