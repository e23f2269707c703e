#pragma once

#include "ZelbraniKit/Modello/RigaChecklist.h"
#include "ZelbraniKit/Modello/VoceKit.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The JSON codec and the text rules of checklists and kits. Pure and thread-safe.
struct Checklist {
    static inline const QString caselleVuota = QStringLiteral("☐ ");
    static inline const QString casellaFatta = QStringLiteral("☑ ");

    // Compact JSON with every key; "" only if encoding fails.
    static QString scrivi(const std::vector<RigaChecklist>& righe);
    static QString scrivi(const std::vector<VoceKit>& voci);

    // Strict: a missing key or a wrong type makes the whole text unreadable (none).
    template <class T>
    static std::optional<T> leggi(const QString& testo);

    // Runs of white space become one space; no white space at either end.
    static QString pulisci(const QString& testo);
    // The matching key of kit items and rows: cleaned and lower-cased.
    static QString chiave(const QString& testo);
    // One row text per non-empty line of a pasted block.
    static QStringList righe(const QString& testo);

    // "☑ text" or "☐ text", the form a row takes in a reminder's notes.
    static QString rigaPerPromemoria(const RigaChecklist& riga);
    struct RigaLetta {
        bool fatta;
        QString testo;
        bool operator==(const RigaLetta&) const = default;
    };
    static std::optional<RigaLetta> leggiRiga(const QString& riga);
};

template <>
std::optional<std::vector<RigaChecklist>> Checklist::leggi(const QString& testo);
template <>
std::optional<std::vector<VoceKit>> Checklist::leggi(const QString& testo);
