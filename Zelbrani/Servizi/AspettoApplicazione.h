#pragma once

#include "ZelbraniKit/Vista/ModiVista.h"

#include <QPalette>

// The one place that turns the appearance choice into the application's style and palette:
// Fusion with the light or the dark palette below, or, for the system's choice, the style and
// palette Qt picked at start. Needs the QApplication; call it before the first window shows.
// The views read their colours from the palette this applies (Tema), never from a copy.
namespace AspettoApplicazione {

void applica(Aspetto aspetto);
// The palette a choice stands for; the system's is the one Qt picked at start.
QPalette palette(Aspetto aspetto);

} // namespace AspettoApplicazione
