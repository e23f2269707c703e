#pragma once

#include "ZelbraniKit/Modello/DataChiave.h"
#include "ZelbraniKit/Modello/TipoLavoro.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

// A move made in Calendar and adopted: a task's deadline, or a job's key date (then with
// `chiave` and `progetto`, and an identifier derived from the project's).
struct SpostamentoScadenza {
    QUuid id;
    QString titolo;
    QDateTime nuova;
    bool nuovaHaOra = false;
    // What undo puts back: the date before the first adopted move of this entry.
    std::optional<QDateTime> prima;
    bool primaHaOra = false;
    std::optional<DataChiave> chiave;
    std::optional<QUuid> progetto;

    bool operator==(const SpostamentoScadenza&) const = default;

    // The project's identifier with its last byte combined with 0x5A (shoot) or 0xA5
    // (delivery): distinct for the two keys and never the project's own.
    static QUuid idChiave(const QUuid& progetto, DataChiave chiave);
};
