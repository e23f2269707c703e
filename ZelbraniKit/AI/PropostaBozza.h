#pragma once

#include "ZelbraniKit/Modello/Archivio.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <QUuid>

#include <optional>

// A task proposed from a sentence, as the user reviews and edits it. Kept in memory only.
struct PropostaBozza {
    QString titolo;
    std::optional<QUuid> progettoID;
    // A deadline without a time of day is the start of its day.
    std::optional<QDateTime> scadenza;
    bool haOra = false;
    QString nota;

    bool operator==(const PropostaBozza&) const = default;

    // None while the trimmed title is empty or no project is chosen.
    std::optional<PropostaConfermata> confermata() const;
};

size_t qHash(const PropostaBozza& proposta, size_t seme = 0);
