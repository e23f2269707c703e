#include "Zelbrani/Servizi/AspettoApplicazione.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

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

QPalette chiara()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p = fusion->standardPalette();
    p.setColor(QPalette::Window, QColor(0xEC, 0xEC, 0xEC));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xF5, 0xF5, 0xF5));
    p.setColor(QPalette::Highlight, QColor(0x2F, 0x7D, 0xE1));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x2F, 0x7D, 0xE1));
    return p;
}

QPalette scura()
{
    QPalette p;
    const QColor finestra(0x2B, 0x2B, 0x2D);
    const QColor base(0x1E, 0x1E, 0x20);
    const QColor testo(0xEC, 0xEC, 0xEC);
    p.setColor(QPalette::Window, finestra);
    p.setColor(QPalette::WindowText, testo);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, finestra);
    p.setColor(QPalette::ToolTipBase, finestra);
    p.setColor(QPalette::ToolTipText, testo);
    p.setColor(QPalette::PlaceholderText, QColor(0x8E, 0x8E, 0x93));
    p.setColor(QPalette::Text, testo);
    p.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3C));
    p.setColor(QPalette::ButtonText, testo);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, QColor(0x48, 0x48, 0x4A));
    p.setColor(QPalette::Midlight, QColor(0x3A, 0x3A, 0x3C));
    p.setColor(QPalette::Mid, QColor(0x2C, 0x2C, 0x2E));
    p.setColor(QPalette::Dark, QColor(0x1C, 0x1C, 0x1E));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x3A, 0x8B, 0xF0));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x5A, 0xA2, 0xFF));
    for (const auto ruolo : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, ruolo, QColor(0x7C, 0x7C, 0x80));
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
    QApplication::setPalette(palette(aspetto));
}
