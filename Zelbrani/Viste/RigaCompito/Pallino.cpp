/*
 * Paints a round dot in a fixed colour or in the colour of a theme role, and keeps it from
 * assistive technologies. The public constructors meet in the one taking a QColor, which fixes the
 * size and makes sure the accessibility factory is installed.
 */
#include "Zelbrani/Viste/RigaCompito/Pallino.h"

#include "Zelbrani/Stile/Tema.h"
#include "ZelbraniKit/Widget/Colore.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

class PallinoAccessibile final : public QAccessibleWidget {
public:
    explicit PallinoAccessibile(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) { }
    QAccessible::State state() const override
    {
        QAccessible::State stato = QAccessibleWidget::state();
        stato.invisible = true;
        return stato;
    }
};

// Qt asks the factories by class name, and null passes the question on. The text must match the
// class name, or dots would get the ordinary interface and no longer be hidden.
QAccessibleInterface* fabbrica(const QString& classe, QObject* oggetto)
{
    if (classe == QLatin1String("Pallino") && oggetto && oggetto->isWidgetType())
        return new PallinoAccessibile(static_cast<QWidget*>(oggetto));
    return nullptr;
}

QColor daColore(const Colore& c)
{
    return QColor::fromRgbF(float(c.rosso), float(c.verde), float(c.blu), float(c.opacita));
}

} // namespace

Pallino::Pallino(const QString& esadecimale, int lato, QWidget* genitore)
    : Pallino(daColore(Colore::esadecimale(esadecimale)), lato, genitore)
{
}

Pallino::Pallino(const QColor& colore, int lato, QWidget* genitore) : QWidget(genitore), tinta(colore), lato_(lato)
{
    nascondiDaAccessibilita();
    setFixedSize(lato, lato);
}

// The invalid QColor is only a filler: once the role is set, colore() no longer looks at it.
Pallino::Pallino(RuoloColore ruolo, int lato, QWidget* genitore) : Pallino(QColor(), lato, genitore)
{
    ruolo_ = ruolo;
}

QColor Pallino::colore() const
{
    // The role is resolved on each call, so a repaint after a theme change uses the new colour.
    return ruolo_ ? Tema::colore(*ruolo_) : tinta;
}

void Pallino::nascondiDaAccessibilita()
{
    // The local static runs its initialiser once, however many dots are made, so the factory is
    // not installed again.
    static const bool installata = [] {
        QAccessible::installFactory(fabbrica);
        return true;
    }();
    Q_UNUSED(installata);
}

void Pallino::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(colore());
    pittore.drawEllipse(QRectF(rect()));
}
