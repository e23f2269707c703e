/*
 * Maps the widget's text styles to pixel fonts and its meanings to colours. Light or dark is
 * judged from the palette's window colour at each call and nothing is remembered, so a caller that
 * stores a colour must ask again after a palette change.
 */
#include "ZelbraniWidget/ZelbraniWidget/Stile.h"

namespace Stile {

namespace {

int pixel(Testo stile)
{
    switch (stile) {
    case Testo::caption2:
        return 10;
    case Testo::caption:
        return 11;
    case Testo::subheadline:
        return 12;
    case Testo::callout:
        return 13;
    case Testo::headline:
    case Testo::body:
        return 14;
    case Testo::title3:
        return 17;
    }
    return 13;
}

bool scuro(const QPalette& tavolozza)
{
    // Lightness runs from 0 to 255: a window grey of 30 counts as dark, one of 240 as light.
    return tavolozza.color(QPalette::Window).lightness() < 128;
}

// A translucent veil, white on dark and black on light, that lets the ground show through. Of 255,
// an alpha of 13 covers about 5 percent and one of 20 about 8.
QColor velo(const QPalette& tavolozza, int alfa)
{
    QColor base = scuro(tavolozza) ? QColor(Qt::white) : QColor(Qt::black);
    base.setAlpha(alfa);
    return base;
}

} // namespace

QFont font(Testo stile, QFont::Weight peso)
{
    QFont f;
    f.setPixelSize(pixel(stile));
    // A headline asked for with the default weight becomes semi-bold, so QFont::Normal cannot be
    // had for that style; any other weight is kept.
    f.setWeight(stile == Testo::headline && peso == QFont::Normal ? QFont::DemiBold : peso);
    return f;
}

QFont cifreFisse(Testo stile, QFont::Weight peso)
{
    QFont f = font(stile, peso);
    f.setFamily(QStringLiteral("DejaVu Sans"));
    return f;
}

QColor tinta(ModelloVista::Tinta tinta, const QPalette& tavolozza)
{
    switch (tinta) {
    case ModelloVista::Tinta::rosso:
        return scuro(tavolozza) ? QColor(0xFF, 0x45, 0x3A) : QColor(0xE0, 0x2B, 0x20);
    case ModelloVista::Tinta::arancione:
        return scuro(tavolozza) ? QColor(0xFF, 0x9F, 0x0A) : QColor(0xD9, 0x73, 0x00);
    case ModelloVista::Tinta::secondario:
        break;
    }
    return secondario(tavolozza);
}

QColor colore(const Colore& c)
{
    return QColor::fromRgbF(float(c.rosso), float(c.verde), float(c.blu), float(c.opacita));
}

QColor secondario(const QPalette& tavolozza)
{
    QColor testo = tavolozza.color(QPalette::WindowText);
    testo.setAlphaF(0.6f);
    return testo;
}

QColor riempimentoTerziario(const QPalette& tavolozza)
{
    return velo(tavolozza, 13);
}

QColor riempimentoQuaternario(const QPalette& tavolozza)
{
    return velo(tavolozza, 20);
}

} // namespace Stile
