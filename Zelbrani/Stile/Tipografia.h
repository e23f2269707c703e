#pragma once

#include <QFont>

// The text styles the views name, at the platform's sizes: a point there is a pixel here.
enum class StileTesto {
    titoloGrande,
    titolo,
    titolo2,
    titolo3,
    intestazione,
    corpo,
    richiamo,
    sottotitolo,
    notaPiede,
    didascalia,
    didascalia2,
};

namespace Tipografia {

// The size of a style in pixels.
double pixel(StileTesto stile);
QFont font(StileTesto stile);
QFont font(StileTesto stile, QFont::Weight peso);
// The system font at a size of its own.
QFont sistema(double pixel, QFont::Weight peso = QFont::Normal);
// Qt 6.4 cannot switch a font's tabular figures on: columns of numbers and times take a
// face whose digits all have one width.
QFont cifreFisse(QFont font);
// Extra space after each character, in pixels, as the platform's kerning adds it.
QFont crenatura(QFont font, double pixel);

} // namespace Tipografia
