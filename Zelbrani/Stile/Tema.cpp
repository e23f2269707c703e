#include "Zelbrani/Stile/Tema.h"

#include <QApplication>
#include <QStyleFactory>

namespace {

struct Colori {
    QColor rosso, arancione, giallo, verde, blu, viola, grigio;
};

// The standard colours, a little brighter on dark backgrounds so they keep their contrast.
const Colori chiari{{255, 59, 48}, {255, 149, 0},  {255, 204, 0},  {40, 205, 65},
                    {0, 122, 255}, {175, 82, 222}, {142, 142, 147}};
const Colori scuri{{255, 69, 58},  {255, 159, 10}, {255, 214, 10}, {50, 215, 75},
                   {10, 132, 255}, {191, 90, 242}, {152, 152, 157}};

QPalette tavolozza(const QColor& finestra, const QColor& base, const QColor& testo, const QColor& accento,
                   const QColor& pulsante, const QColor& alternata, double opacitaSpenta)
{
    QPalette p;
    p.setColor(QPalette::Window, finestra);
    p.setColor(QPalette::WindowText, testo);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, alternata);
    p.setColor(QPalette::Text, testo);
    p.setColor(QPalette::Button, pulsante);
    p.setColor(QPalette::ButtonText, testo);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, accento);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, accento);
    p.setColor(QPalette::LinkVisited, accento);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, testo);
    QColor spento = testo;
    spento.setAlphaF(opacitaSpenta);
    p.setColor(QPalette::PlaceholderText, spento);
    for (auto ruolo : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, ruolo, spento);
    p.setColor(QPalette::Light, pulsante.lighter(130));
    p.setColor(QPalette::Midlight, pulsante.lighter(115));
    p.setColor(QPalette::Mid, pulsante.darker(130));
    p.setColor(QPalette::Dark, pulsante.darker(160));
    p.setColor(QPalette::Shadow, Qt::black);
    return p;
}

QColor conOpacita(QColor colore, double opacita)
{
    colore.setAlphaF(opacita);
    return colore;
}

} // namespace

namespace Tema {

QPalette tavolozzaChiara()
{
    return tavolozza({236, 236, 236}, Qt::white, {29, 29, 31}, chiari.blu, {246, 246, 246}, {245, 245, 245}, 0.35);
}

QPalette tavolozzaScura()
{
    return tavolozza({40, 40, 42}, {30, 30, 30}, {235, 235, 240}, scuri.blu, {58, 58, 60}, {38, 38, 40}, 0.3);
}

void applica(Aspetto aspetto)
{
    static const QPalette diSistema = QGuiApplication::palette();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    switch (aspetto) {
    case Aspetto::chiaro:
        QApplication::setPalette(tavolozzaChiara());
        break;
    case Aspetto::scuro:
        QApplication::setPalette(tavolozzaScura());
        break;
    case Aspetto::comeIlMac:
        QApplication::setPalette(diSistema);
        break;
    }
}

bool scuro(const QPalette& tavolozza)
{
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

} // namespace Tema
