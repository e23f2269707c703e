#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>

class Progetto;

// A project as the splitter is told of it.
struct ProgettoNoto {
    QUuid id;
    QString nome;
    QStringList abbreviazioni;

    bool operator==(const ProgettoNoto&) const = default;
};

// What the splitter is told of a stored project.
ProgettoNoto noto(const Progetto& progetto);
