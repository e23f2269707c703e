#pragma once

#include "ZelbraniKit/Date/Calendario.h"

#include <QDateTime>

#include <map>
#include <optional>
#include <utility>

// The start of each instant's day over one pass, for a calendar and zone that stay as they are
// meanwhile: the calendar is asked once per day, not once per instant. Not thread-safe.
class InizioGiorni {
public:
    explicit InizioGiorni(const Calendario& calendario) : calendario_(calendario) { }

    const Calendario& calendario() const { return calendario_; }

    // As Calendario::inizioGiorno.
    QDateTime di(const QDateTime& istante)
    {
        const qint64 t = istante.toMSecsSinceEpoch();
        auto dopo = giorni_.upper_bound(t);
        if (dopo != giorni_.begin()) {
            const auto& [inizio, giorno] = *std::prev(dopo);
            if (t < giorno.first)
                return giorno.second;
        }
        const QDateTime inizio = calendario_.inizioGiorno(istante);
        if (!inizio.isValid())
            return inizio;
        // Days last from 23 to 25 hours: 36 hours on is always within the next one.
        const QDateTime fine = calendario_.inizioGiorno(inizio.addSecs(36 * 3600));
        const qint64 da = inizio.toMSecsSinceEpoch();
        if (fine.isValid() && da <= t && t < fine.toMSecsSinceEpoch())
            giorni_.emplace(da, std::pair(fine.toMSecsSinceEpoch(), inizio));
        return inizio;
    }

    // As Calendario::aggiungiGiorni, remembered for the last day asked.
    std::optional<QDateTime> aggiungiGiorni(const QDateTime& inizio, int giorni)
    {
        if (!ultimaSomma_ || ultimaSomma_->first != std::pair(inizio, giorni))
            ultimaSomma_ = std::pair(std::pair(inizio, giorni), calendario_.aggiungiGiorni(inizio, giorni));
        return ultimaSomma_->second;
    }

private:
    const Calendario& calendario_;
    // By the start of a day in milliseconds: the start of the next one, and the day's start.
    std::map<qint64, std::pair<qint64, QDateTime>> giorni_;
    std::optional<std::pair<std::pair<QDateTime, int>, std::optional<QDateTime>>> ultimaSomma_;
};
