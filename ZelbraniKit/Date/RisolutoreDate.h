#pragma once

#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Date/DataRisolta.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>

// Turns the Italian time words of a task ("entro venerdì", "domani alle 9",
// "prima di Natale", "la settimana prossima", "15/3") into a day and an optional
// time of day. Pure: the current instant and the calendar come from the caller,
// and any text gives a date or none.
class RisolutoreDate {
public:
    RisolutoreDate() = delete;

    static std::optional<DataRisolta> risolvi(const QString& testo, const QDateTime& oggi,
                                              const Calendario& calendario);

    // The day rules, on normalised text with the time of day and the filler words
    // already taken out. `inizio` is the start of today.
    static std::optional<QDateTime> risolviGiorno(const QString& testo, bool prima, bool conIl, const QDateTime& inizio,
                                                  const Calendario& calendario);

    // A real date from a day and month, in `anno` when given, else the first one
    // on or after `inizio` within the next four years.
    static std::optional<QDateTime> data(int giorno, int mese, std::optional<int> anno, const QDateTime& inizio,
                                         const Calendario& calendario);

    // The start of the last day of the month holding `meseDi`.
    static std::optional<QDateTime> ultimoGiorno(const QDateTime& meseDi, const Calendario& calendario);

    // The next "natale", "capodanno" or "pasqua" on or after `inizio`
    // (with `prima`, the day before it); none for any other text.
    static std::optional<QDateTime> festa(const QString& nome, const QDateTime& inizio, bool prima,
                                          const Calendario& calendario);

    // Easter Sunday of a Gregorian year as (month, day).
    static std::pair<int, int> pasqua(int anno);

    // Case and accents folded, the quoting and bracketing punctuation turned into
    // blanks, white space collapsed to single blanks.
    static QString normalizza(const QString& testo);
};
