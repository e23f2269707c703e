#pragma once

#include "Piattaforma/Agenda/ComponentiData.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace agenda {

struct Promemoria {
    QString id; // empty until the database assigns one
    QString elenco; // identifier of its list; empty when it has none
    QString titolo;
    bool completata = false;
    std::optional<QString> note;
    std::optional<QString> url; // raw text as written
    std::optional<QDateTime> creatoIl; // set by the database, ignored when saving
    std::optional<ComponentiData> scadenza;

    bool operator==(const Promemoria&) const = default;
};

} // namespace agenda
