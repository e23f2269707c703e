#pragma once

#include "ZelbraniKit/Date/Calendario.h"

#include <QString>
#include <QStringList>

#include <optional>

class Compito;

// Sharing of projects through Reminders lists.
class Condivisione {
public:
    // The task's state as its list last received it: fields joined by U+001F. The mirror
    // lists' extra lines (waiting, mail, checklist) count only for tasks of mirror lists.
    static QString firma(const Compito& compito, const Calendario& calendario = Calendario::corrente());

private:
    static std::optional<QString> rigaAttesa(const Compito& compito, const Calendario& calendario);
    static std::optional<QString> rigaMail(const Compito& compito);
    static QStringList righeChecklist(const Compito& compito);
};
