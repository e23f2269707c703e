#pragma once

#include <QDate>

#include <optional>

namespace agenda {

// A due date as its parts, with no time zone. Written by anyone: the parts may form no date.
struct ComponentiData {
    std::optional<int> anno;
    std::optional<int> mese;
    std::optional<int> giorno;
    std::optional<int> ora;
    std::optional<int> minuto;

    // The day, when year, month and day are present and make a real date.
    std::optional<QDate> data() const;
    bool operator==(const ComponentiData&) const = default;
};

} // namespace agenda
