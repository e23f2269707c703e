#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>

// A project as the splitter is told of it.
struct ProgettoNoto {
    QUuid id;
    QString nome;
    QStringList abbreviazioni;

    bool operator==(const ProgettoNoto&) const = default;
};
