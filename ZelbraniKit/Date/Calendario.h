#pragma once

#include <QDateTime>
#include <QTimeZone>

#include <memory>
#include <optional>

// Wall-clock components of an instant in a calendar's time zone.
// giornoSettimana counts 1 = Sunday … 7 = Saturday.
struct Componenti {
    int anno = 0;
    int mese = 0;
    int giorno = 0;
    int ora = 0;
    int minuto = 0;
    int secondo = 0;
    int giornoSettimana = 0;
    bool operator==(const Componenti&) const = default;
};

// A Gregorian calendar in one time zone. All calendar arithmetic goes through it,
// never through the process's local zone. Time-zone rules come from the system's
// zone data, not ICU's bundled copy. A wall time that a DST change skips moves to
// the next valid time; a repeated wall time takes its first occurrence.
// Instants in and out are UTC QDateTimes. Cheap to copy; safe to share between threads.
class Calendario {
public:
    explicit Calendario(const QTimeZone& fuso);

    // The calendar of the system's current time zone, read afresh at every call,
    // so it follows a time-zone change while the program runs.
    static Calendario corrente();
    // A fixed calendar in UTC.
    static Calendario utc();

    QTimeZone fuso() const;

    Componenti componenti(const QDateTime& istante) const;
    int giornoSettimana(const QDateTime& istante) const;

    // Start of the day (00:00, or the first valid time when midnight is skipped).
    QDateTime inizioGiorno(const QDateTime& istante) const;
    bool stessoGiorno(const QDateTime& a, const QDateTime& b) const;

    // Wall-clock arithmetic: the time of day is kept (moved on if skipped);
    // adding months clamps the day to the month's end (31 Jan + 1 month = 28/29 Feb).
    std::optional<QDateTime> aggiungiGiorni(const QDateTime& istante, int giorni) const;
    std::optional<QDateTime> aggiungiMesi(const QDateTime& istante, int mesi) const;

    // The instant at hour:minute:second of the day of `giorno`.
    std::optional<QDateTime> impostaOra(const QDateTime& giorno, int ora, int minuto, int secondo = 0) const;

    // Start of the day y-m-d, only when y, m and d read back unchanged
    // (31 April and 29 February of a common year give none).
    std::optional<QDateTime> data(int anno, int mese, int giorno) const;
    // The instant y-m-d hh:mm:ss, with the same read-back rule on the date.
    std::optional<QDateTime> data(int anno, int mese, int giorno, int ora, int minuto, int secondo = 0) const;
    // The same instant read as stored date parts are read: a wall time the clock skips is
    // moved on by the length of the gap (02:30 of a one-hour gap is 03:30).
    std::optional<QDateTime> dataDaParti(int anno, int mese, int giorno, int ora, int minuto) const;

    // [start of the month, start of the next month) of the month holding `istante`.
    std::optional<std::pair<QDateTime, QDateTime>> intervalloMese(const QDateTime& istante) const;

    // Whole days from the start of a's day to the start of b's day (negative when b is earlier).
    int giorniTra(const QDateTime& a, const QDateTime& b) const;

    // The first instant strictly after `dopo` that starts a day with this weekday (1 = Sunday).
    std::optional<QDateTime> prossimoGiornoSettimana(const QDateTime& dopo, int giornoSettimana) const;

    bool operator==(const Calendario& altro) const;

private:
    struct Dati;
    std::shared_ptr<const Dati> d;
};
