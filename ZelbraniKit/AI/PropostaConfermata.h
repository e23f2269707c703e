#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

// A proposed task as the user confirmed it, ready to be filed in its project.
struct PropostaConfermata {
    QString titolo;
    QUuid progettoID;
    std::optional<QDateTime> scadenza;
    bool haOra = false;
    QString nota;

    bool operator==(const PropostaConfermata&) const = default;
};
