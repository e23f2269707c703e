#pragma once

#include "Piattaforma/Agenda/TipoEntita.h"

#include <QString>
#include <qcoro/qcorotask.h>

namespace agenda {

// Asks the user whether a program may use one kind of item. The core library holds no
// widget: the dialog lives in the interface library, tests answer on their own.
class Richiedente {
public:
    virtual ~Richiedente() = default;
    // True when the user allows full access. May throw.
    virtual QCoro::Task<bool> chiedi(QString programma, TipoEntita tipo) = 0;
};

} // namespace agenda
