#pragma once

#include "ZelbraniKit/Calendario/EventoScadenza.h"

#include <QCoroTask>
#include <QString>

#include <map>
#include <optional>

// What the deadlines mirror needs of the events database: the "Scadenze" calendar and its
// events. Saves and removals wait until conferma(). Failures are ErroreAgenda. Main thread.
class AgendaEventi {
public:
    virtual ~AgendaEventi() = default;

    // Asks for full access to events; true when the program has it.
    virtual QCoro::Task<bool> chiediAccesso() = 0;
    // The identifier of the "Scadenze" calendar, found or created.
    virtual QString calendarioScadenze() = 0;
    // What the calendar holds now, by event identifier.
    virtual std::map<QString, EventoScadenza> eventiDelCalendario() = 0;
    // Writes the event (into the event with that identifier when it is one of the calendar's);
    // returns the identifier of the event written.
    virtual QString salva(const EventoScadenza& evento, const std::optional<QString>& id) = 0;
    virtual void rimuovi(const QString& id) = 0;
    // Commits every change saved or removed since the last commit.
    virtual void conferma() = 0;
    // The next use creates a new "Scadenze" calendar.
    virtual void dimenticaCalendario() = 0;
    // Whether the event carries the notes this program writes: one no task here knows is the
    // event of another computer of the account, not one made by hand.
    virtual bool scrittoDalProgramma(const QString& id) = 0;
    // The UID every computer of the account knows the event by; none for an event outside an
    // account's calendar, where no other computer writes.
    virtual std::optional<QString> uidCondiviso(const QString& id) = 0;
};
