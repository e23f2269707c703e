#pragma once

#include <QDateTime>
#include <QUuid>

// A task ticked off in the widget, waiting for the application to apply it.
struct Spunta {
    QUuid compitoID;
    QDateTime quando;

    bool operator==(const Spunta&) const = default;
};
