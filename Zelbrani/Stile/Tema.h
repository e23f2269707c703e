#pragma once

#include "Zelbrani/ModelliVista/RuoloColore.h"
#include "ZelbraniKit/Vista/ModiVista.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

// The materials behind toasts and panels: the window colour, partly see-through.
enum class Materiale { sottile, regolare, spesso };

// The one place of the application's colours: the light and dark Fusion palettes the
// appearance choice applies (AspettoApplicazione), and the colour of each role in either.
namespace Tema {

QPalette tavolozzaChiara();
QPalette tavolozzaScura();

// Whether a palette is a dark one, by the lightness of its window colour.
bool scuro(const QPalette& tavolozza = QGuiApplication::palette());

QColor colore(RuoloColore ruolo, const QPalette& tavolozza = QGuiApplication::palette());
QColor colore(Materiale materiale, const QPalette& tavolozza = QGuiApplication::palette());

} // namespace Tema
