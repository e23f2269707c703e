#include "Zelbrani/Servizi/AspettoApplicazione.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QWidget>

namespace {

struct Iniziale {
    QString stile;
    QPalette palette;
};

// What Qt chose before we changed anything, read at the first call.
const Iniziale& iniziale()
{
    static const Iniziale valore{QApplication::style()->name(), QApplication::palette()};
    return valore;
}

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

QPalette chiara()
{
    return tavolozza({236, 236, 236}, Qt::white, {29, 29, 31}, {0, 122, 255}, {246, 246, 246}, {245, 245, 245}, 0.35);
}

QPalette scura()
{
    return tavolozza({40, 40, 42}, {30, 30, 30}, {235, 235, 240}, {10, 132, 255}, {58, 58, 60}, {38, 38, 40}, 0.3);
}

// Fusion draws the frame of fields, boxes and pickers a little darker than their window
// colour, which on a dark window leaves no frame to see: these controls get a lighter window
// colour of their own, which they only use for that frame.
const char* const controlli[] = {"QLineEdit", "QAbstractSpinBox", "QCheckBox",     "QRadioButton",
                                 "QComboBox", "QTextEdit",        "QPlainTextEdit"};

QPalette perControlli(Aspetto aspetto, QPalette p)
{
    if (aspetto == Aspetto::scuro)
        p.setColor(QPalette::Window, QColor(110, 110, 116));
    return p;
}

} // namespace

QPalette AspettoApplicazione::palette(Aspetto aspetto)
{
    switch (aspetto) {
    case Aspetto::chiaro:
        return chiara();
    case Aspetto::scuro:
        return scura();
    case Aspetto::comeIlMac:
        break;
    }
    return iniziale().palette;
}

void AspettoApplicazione::applica(Aspetto aspetto)
{
    const Iniziale& prima = iniziale();
    QApplication::setStyle(aspetto == Aspetto::comeIlMac ? prima.stile : QStringLiteral("Fusion"));
    const QPalette scelta = palette(aspetto);
    // The application's palette drops the palettes of classes: these come after it.
    QApplication::setPalette(scelta);
    for (const char* classe : controlli)
        QApplication::setPalette(perControlli(aspetto, scelta), classe);
    // A style sheet reads palette() colours once, when it is applied: set again, it reads the
    // new ones. Doing so puts back the palettes its widgets had when it was first applied, so
    // the colourings that follow the theme are told once more.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (!widget->styleSheet().isEmpty())
            widget->setStyleSheet(widget->styleSheet());
    }
    QEvent cambio(QEvent::ApplicationPaletteChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &cambio);
}
