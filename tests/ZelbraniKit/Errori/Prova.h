#pragma once

#include "ZelbraniKit/Calendario/ErroreAgenda.h"
#include "ZelbraniKit/Promemoria/ErrorePromemoria.h"

#include <ostream>

// Readable failures: texts as texts, errors as the log names them.
inline void PrintTo(const QString& testo, std::ostream* os)
{
    *os << '"' << testo.toStdString() << '"';
}
inline void PrintTo(const ErroreAgenda& errore, std::ostream* os)
{
    *os << errore.what();
}
inline void PrintTo(const ErrorePromemoria& errore, std::ostream* os)
{
    *os << errore.what();
}
