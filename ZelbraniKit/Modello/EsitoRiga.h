#pragma once

// What a change of a checklist did to its task.
enum class EsitoRiga {
    // The rows changed (or nothing had to); the task is as done as before.
    aggiornata,
    // The last open row was ticked, and the task with it.
    chiusoDaSolo,
    // A row opened again on a task its checklist had closed, and the task opened too.
    riapertoDaSolo,
};
