/*
 * Turns roles and materials into colours, reading the window, text, accent and base colours from
 * the palette passed in. The lightness of the window colour chooses between two fixed sets for the
 * named hues and between some of the opacities. The contrast calculation at the end serves to
 * darken the accent until white text can be read on it.
 */
#include "Zelbrani/Stile/Tema.h"

#include <algorithm>
#include <cmath>

namespace {

// Both tables below fill these fields by position, so a change of order here must be made there
// too.
struct Colori {
    QColor rosso, arancione, giallo, verde, blu, viola, grigio;
};

// The standard colours, a little brighter on dark backgrounds so they keep their contrast.
const Colori chiari{{255, 59, 48}, {255, 149, 0},  {255, 204, 0},  {40, 205, 65},
                    {0, 122, 255}, {175, 82, 222}, {142, 142, 147}};
const Colori scuri{{255, 69, 58},  {255, 159, 10}, {255, 214, 10}, {50, 215, 75},
                   {10, 132, 255}, {191, 90, 242}, {152, 152, 157}};

// Relative luminance: each sRGB channel is made linear, then weighted by how bright the eye sees
// it. The weights add up to 1, so black gives 0 and white 1.
double luminanza(const QColor& c)
{
    const auto lineare = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
}

QColor conOpacita(QColor colore, double opacita)
{
    colore.setAlphaF(opacita);
    return colore;
}

} // namespace

namespace Tema {

bool scuro(const QPalette& tavolozza)
{
    // A lightness of exactly 0.5 counts as light.
    return tavolozza.color(QPalette::Window).lightnessF() < 0.5;
}

QColor colore(RuoloColore ruolo, const QPalette& tavolozza)
{
    const bool notte = scuro(tavolozza);
    const Colori& c = notte ? scuri : chiari;
    const QColor testo = tavolozza.color(QPalette::WindowText);
    switch (ruolo) {
    case RuoloColore::primario:
        return testo;
    case RuoloColore::secondario:
        return conOpacita(testo, notte ? 0.55 : 0.5);
    case RuoloColore::terziario:
        return conOpacita(testo, notte ? 0.25 : 0.26);
    case RuoloColore::separatore:
        return conOpacita(notte ? QColor(Qt::white) : QColor(Qt::black), 0.1);
    case RuoloColore::accento:
        return tavolozza.color(QPalette::Highlight);
    case RuoloColore::sfondoControllo:
        return tavolozza.color(QPalette::Base);
    case RuoloColore::bianco:
        return QColor(Qt::white);
    case RuoloColore::rosso:
        return c.rosso;
    case RuoloColore::arancione:
        return c.arancione;
    case RuoloColore::giallo:
        return c.giallo;
    case RuoloColore::verde:
        return c.verde;
    case RuoloColore::blu:
        return c.blu;
    case RuoloColore::viola:
        return c.viola;
    case RuoloColore::grigio:
        return c.grigio;
    }
    // Reached only by a value outside the cases above; with no default label, the compiler can
    // warn when a new role is left out.
    return testo;
}

QColor colore(Materiale materiale, const QPalette& tavolozza)
{
    const QColor finestra = tavolozza.color(QPalette::Window);
    switch (materiale) {
    case Materiale::sottile:
        return conOpacita(finestra, 0.7);
    case Materiale::regolare:
        return conOpacita(finestra, 0.85);
    case Materiale::spesso:
        return conOpacita(finestra, 0.94);
    }
    return finestra;
}

double contrasto(const QColor& a, const QColor& b)
{
    const double la = luminanza(a);
    const double lb = luminanza(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black and
    // white give 1.05 / 0.05 = 21, equal colours 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor pienoProminente(const QPalette& tavolozza)
{
    QColor fondo = colore(RuoloColore::accento, tavolozza);
    // Each step divides the HSV value by 1.04 and so keeps the hue. An accent of (0, 122, 255)
    // starts near 4.0 and passes after two steps, at about 4.3 and then 4.6. The test on the value
    // ends the loop at black.
    while (contrasto(fondo, Qt::white) < 4.5 && fondo.value() > 0)
        fondo = fondo.darker(104);
    return fondo;
}

} // namespace Tema
