#pragma once

#include "ZelbraniKit/Widget/Istantanea.h"

#include <QDateTime>

class Archivio;
class Calendario;

// The application's side of the snapshot: it reads the store, the snapshot value does not.
struct CostruttoreIstantanea {
    // The snapshot of the store at `adesso`: the most urgent open task of all active
    // projects, each active project's next task after that one, and the counters.
    // Never fails; main thread, since it reads the store.
    static Istantanea costruisci(Archivio& da, const QDateTime& adesso, const Calendario& calendario);
};
