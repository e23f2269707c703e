#pragma once

#include "ZelbraniKit/Modello/DataChiave.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// One phase of a job template: the task it creates, its anchor and whether it is the
// job's invoice. `giorni` means nothing (and is 0) without an anchor.
struct PassoModello {
    QString titolo;
    std::optional<DataChiave> ancora;
    int giorni = 0;
    bool fattura = false;

    bool operator==(const PassoModello&) const = default;

    // No "ancora" key for a phase without anchor.
    QJsonObject json() const;
    // None for anything but a phase object: "titolo" and "giorni" are required, "ancora"
    // and "fattura" may be missing or null, an unknown anchor word fails.
    static std::optional<PassoModello> daJson(const QJsonValue& valore);
};

// A job template. Built-in ones have ids beginning with "base.", the user's a UUID text.
struct ModelloLavoro {
    QString id;
    QString nome;
    std::vector<PassoModello> passi;

    bool operator==(const ModelloLavoro&) const = default;

    bool diPartenza() const { return id.startsWith(QLatin1String("base.")); }

    QJsonObject json() const;
    // None unless "id", "nome" and "passi" are all present and every phase reads.
    static std::optional<ModelloLavoro> daJson(const QJsonValue& valore);

    // The user's templates as stored in the settings: a JSON array, as UTF-8.
    static QByteArray codifica(const std::vector<ModelloLavoro>& modelli);
    // None when the text is not such an array or any template in it fails to read.
    static std::optional<std::vector<ModelloLavoro>> decodifica(const QByteArray& testo);
};

size_t qHash(const PassoModello& passo, size_t seme = 0);
size_t qHash(const ModelloLavoro& modello, size_t seme = 0);

template <>
struct std::hash<PassoModello> {
    std::size_t operator()(const PassoModello& passo) const noexcept { return qHash(passo); }
};

template <>
struct std::hash<ModelloLavoro> {
    std::size_t operator()(const ModelloLavoro& modello) const noexcept { return qHash(modello); }
};
