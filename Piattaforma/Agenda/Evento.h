#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace agenda {

// A repeating rule; every occurrence of the series carries the series' identifier.
struct Ripetizione {
    enum class Frequenza { giornaliera, settimanale, mensile, annuale };
    Frequenza frequenza = Frequenza::settimanale;
    int intervallo = 1;
    std::optional<int> volte; // number of occurrences; absent means for ever
    QByteArray fuso; // IANA zone whose wall clock a timed rule follows; empty or unknown: UTC

    bool operator==(const Ripetizione&) const = default;
};

struct Evento {
    QString id; // may stay empty until the change is committed
    QString elenco;
    QString titolo;
    std::optional<QString> note;
    bool tuttoIlGiorno = false;
    // A timed event's instants; empty for an all-day event.
    QDateTime inizio;
    QDateTime fine;
    // An all-day event's days, the same in every time zone: the first one and the one after
    // the last. Empty for a timed event.
    QDate giornoInizio;
    QDate giornoFine;
    QList<double> avvisi; // alarms as seconds relative to the start
    std::optional<Ripetizione> ripetizione;

    bool operator==(const Evento&) const = default;
};

} // namespace agenda
