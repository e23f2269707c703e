#pragma once

#include "ZelbraniWidget/ZelbraniWidget/ModelloVista.h"

#include <QColor>
#include <QFont>
#include <QPalette>

// The widget's text styles in pixels and its colours, taken from the palette it sits on.
namespace Stile {

enum class Testo { caption, caption2, subheadline, headline, callout, title3, body };

QFont font(Testo stile, QFont::Weight peso = QFont::Normal);
// Digits of even width, for deadlines that line up.
QFont cifreFisse(Testo stile, QFont::Weight peso = QFont::Normal);

QColor tinta(ModelloVista::Tinta tinta, const QPalette& tavolozza);
QColor colore(const Colore& colore);
QColor secondario(const QPalette& tavolozza);
// The fills of the widget's background and of its boxes, one level fainter.
QColor riempimentoTerziario(const QPalette& tavolozza);
QColor riempimentoQuaternario(const QPalette& tavolozza);

} // namespace Stile
