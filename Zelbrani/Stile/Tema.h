#pragma once

#include "Zelbrani/ModelliVista/RuoloColore.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

// The materials behind toasts and panels: the window colour, partly see-through.
enum class Materiale { sottile, regolare, spesso };

// The colour of each role the views name, read from a palette: by default the one the
// appearance choice applied (AspettoApplicazione), so a view drawn after a change of
// appearance takes the new colours.
namespace Tema {

// Whether a palette is a dark one, by the lightness of its window colour.
bool scuro(const QPalette& tavolozza = QGuiApplication::palette());

QColor colore(RuoloColore ruolo, const QPalette& tavolozza = QGuiApplication::palette());
QColor colore(Materiale materiale, const QPalette& tavolozza = QGuiApplication::palette());

// The contrast ratio of two opaque colours, from 1 to 21, as the accessibility guidelines count it.
double contrasto(const QColor& a, const QColor& b);
// The fill of a prominent button: the accent, darkened until white text on it reaches 4.5:1.
QColor pienoProminente(const QPalette& tavolozza = QGuiApplication::palette());

} // namespace Tema
