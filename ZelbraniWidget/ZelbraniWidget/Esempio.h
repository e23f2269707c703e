#pragma once

#include "ZelbraniKit/Widget/Istantanea.h"

#include <QDateTime>
#include <QStringList>

class Calendario;

// The snapshot of the gallery and of the placeholder: four made-up tasks around today,
// in Italian or English as the preferred languages choose. Fresh identifiers every time.
Istantanea esempio(const QDateTime& adesso, const Calendario& calendario, const QStringList& preferenze);
