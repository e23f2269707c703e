#pragma once

#include <QString>

namespace agenda {

// The layer's texts (its errors, the access question, its pages) in another language: its
// Linguist table ":/lingua/agenda_<codice>.qm" installed on the application once. Without a
// table for the language, or for Italian, the texts stay as written.
class LinguaAgenda {
public:
    static constexpr const char* cartella = ":/lingua";

    // True once the table of `codice` ("en") is installed; false when there is none.
    static bool carica(const QString& codice);
};

} // namespace agenda
