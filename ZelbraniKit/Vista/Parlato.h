#pragma once

#include "ZelbraniKit/Modello/StatoProgetto.h"

#include <QString>

#include <optional>

// Texts read aloud by the accessibility voice.
namespace Parlato {

// A place in a list counted from 1: "primo posto" … "decimo posto", then "posto numero N".
QString posto(qint64 numero);
QString senzaScadenza();

} // namespace Parlato

// The notice under the title of a paused or archived project; none for an active one.
namespace AvvisoProgetto {

std::optional<QString> testo(StatoProgetto stato);

} // namespace AvvisoProgetto
