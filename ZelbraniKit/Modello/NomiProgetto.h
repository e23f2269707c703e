#pragma once

#include <QString>
#include <QUuid>

#include <optional>
#include <span>

// Keeps project names unique. Two names clash when they are equal after trimming white
// space at both ends, full Unicode lower-casing and canonical composition; accents,
// widths and inner spaces still count.
namespace NomiProgetto {

struct Coppia {
    QUuid id;
    QString nome;
};

// The stored name (as written) of the first project in `tra` whose name clashes with
// `chiamato`, skipping the project `escludendo`; none for a blank candidate.
std::optional<QString> esistente(const QString& chiamato, std::span<const Coppia> tra,
                                 const std::optional<QUuid>& escludendo = std::nullopt);

// The sentence shown when the name `per` is already taken.
QString nota(const QString& per);

} // namespace NomiProgetto
