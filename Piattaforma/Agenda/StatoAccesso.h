#pragma once

#include <QtGlobal>

namespace agenda {

// A program's access to one kind of item. The numbers are stored in the database.
enum class StatoAccesso {
    nonDeterminato = 0,
    limitato = 1,
    negato = 2,
    completo = 3,
    soloScrittura = 4,
};

// Anything unknown read from the database counts as never asked.
StatoAccesso statoAccessoDaNumero(qint64 numero);

} // namespace agenda
