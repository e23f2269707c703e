#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// One reminder as a value. Everything in it may come from another device or person.
struct VocePromemoria {
    // Absent for a reminder not written yet.
    std::optional<QString> id;
    QString titolo;
    bool completata = false;
    std::optional<QDateTime> scadenza;
    // The link as written: its scheme and host are compared as they stand.
    std::optional<QString> url;
    QString note;
    // The due date carries a time of day.
    bool haOra = false;
    // Filled when reading, ignored when writing.
    std::optional<QDateTime> creataIl;

    bool operator==(const VocePromemoria&) const = default;
};

// The list that holds a reminder now.
struct PostoPromemoria {
    QString elenco;
    QString nome;

    bool operator==(const PostoPromemoria&) const = default;
};

// A list of the database, whoever owns it.
struct ElencoPromemoria {
    QString id;
    QString nome;

    bool operator==(const ElencoPromemoria&) const = default;
};
