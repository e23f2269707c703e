#pragma once

#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Date/InizioGiorni.h"
#include "ZelbraniKit/Modello/CompitoVista.h"
#include "ZelbraniKit/Ordine/Gruppo.h"

#include <QDateTime>
#include <QUuid>

#include <optional>
#include <vector>

// The one task order and the urgency groups, shared by every list, the widget and the
// reminders bridge so that "next" and "overdue" mean the same everywhere. Pure: day
// boundaries come from the calendar passed in; safe on any thread.
struct Resoconto {
    // Dated tasks first, by day; within a day timed ones by time, then date-only ones;
    // then project position and creation. Undated: position, manual order, creation.
    // Equal keys keep their input order. `adesso` does not change the order.
    // The same order as positions into `viste`, for callers that need no copies.
    static std::vector<std::size_t> posizioni(const std::vector<CompitoVista>& viste, const QDateTime& adesso,
                                              const Calendario& calendario);
    // The same with the days of a build that asks for more of them.
    static std::vector<std::size_t> posizioni(const std::vector<CompitoVista>& viste, InizioGiorni& giorni);
    static std::vector<CompitoVista> ordina(const std::vector<CompitoVista>& viste, const QDateTime& adesso,
                                            const Calendario& calendario);

    static Gruppo gruppo(const CompitoVista& vista, const QDateTime& adesso, const Calendario& calendario);
    static Gruppo gruppo(const CompitoVista& vista, const QDateTime& adesso, InizioGiorni& giorni);

    // The project's first task in display order; the caller passes open tasks only.
    static std::optional<CompitoVista> prossimaCosa(const std::vector<CompitoVista>& viste, const QUuid& progetto,
                                                    const QDateTime& adesso, const Calendario& calendario);
};
