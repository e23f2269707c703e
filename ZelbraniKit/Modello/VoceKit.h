#pragma once

#include <QString>
#include <QUuid>

// One item of a kit.
struct VoceKit {
    QUuid id;
    QString testo;
    bool operator==(const VoceKit&) const = default;
};
