#pragma once

#include "Zelbrani/ModelliVista/RuoloColore.h"
#include "ZelbraniKit/Vista/ModiVista.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

// The materials behind toasts and panels: the window colour, partly see-through.
enum class Materiale { sottile, regolare, spesso };

// The one place of the application's colours: the light and dark Fusion palettes the
// appearance choice applies, and the colour of each role in either of them.
namespace Tema {

QPalette tavolozzaChiara();
QPalette tavolozzaScura();

// The Fusion style with the palette of the choice; following the system puts back the
// palette the platform gave before the first change. Called before the first window shows.
void applica(Aspetto aspetto);

// Whether a palette is a dark one, by the lightness of its window colour.
bool scuro(const QPalette& tavolozza = QGuiApplication::palette());

QColor colore(RuoloColore ruolo, const QPalette& tavolozza = QGuiApplication::palette());
QColor colore(Materiale materiale, const QPalette& tavolozza = QGuiApplication::palette());

} // namespace Tema
