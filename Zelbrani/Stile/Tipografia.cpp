/*
 * Builds fonts from the application's font, changing only size and weight, so the family chosen
 * for the application carries through. The overloads by style look up the pixel size and end in
 * the one that takes a size; the last two functions adjust a finished font.
 */
#include "Zelbrani/Stile/Tipografia.h"

#include <QApplication>

namespace Tipografia {

double pixel(StileTesto stile)
{
    switch (stile) {
    case StileTesto::titoloGrande:
        return 26;
    case StileTesto::titolo:
        return 22;
    case StileTesto::titolo2:
        return 17;
    case StileTesto::titolo3:
        return 15;
    case StileTesto::intestazione:
        return 13;
    case StileTesto::corpo:
        return 13;
    case StileTesto::richiamo:
        return 12;
    case StileTesto::sottotitolo:
        return 11;
    case StileTesto::notaPiede:
        return 10;
    case StileTesto::didascalia:
        return 10;
    case StileTesto::didascalia2:
        return 10;
    }
    return 13;
}

QFont font(StileTesto stile)
{
    // Headings have the same 13 pixels as body text, so the bold weight is what sets them apart.
    return font(stile, stile == StileTesto::intestazione ? QFont::Bold : QFont::Normal);
}

QFont font(StileTesto stile, QFont::Weight peso)
{
    return sistema(pixel(stile), peso);
}

QFont sistema(double pixel, QFont::Weight peso)
{
    QFont f = QApplication::font();
    // Qt needs a whole size above zero: 0.4 rounds to 0 and is raised to 1.
    f.setPixelSize(qMax(1, qRound(pixel)));
    f.setWeight(peso);
    return f;
}

QFont cifreFisse(QFont font)
{
    // Replaces the whole family list; size and weight stay as they came.
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    return font;
}

QFont crenatura(QFont font, double pixel)
{
    font.setLetterSpacing(QFont::AbsoluteSpacing, pixel);
    return font;
}

} // namespace Tipografia
