#pragma once

#include <QString>

#include <optional>

// One thing to do, as the model split it out of a sentence.
struct PezzoFrase {
    QString titolo;
    // One of the project choices, kept only when the sentence names that project.
    std::optional<QString> progetto;
    // The time words spoken for this piece, trimmed.
    std::optional<QString> tempo;
    // Zero-based position of the piece this one must be done before.
    std::optional<qint64> primaDiIndice;

    bool operator==(const PezzoFrase&) const = default;
};
