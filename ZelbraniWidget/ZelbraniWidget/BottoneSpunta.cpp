/*
 * Draws a round, unfilled button whose size, object name and spoken label come from the model
 * given at construction.
 */
#include "ZelbraniWidget/ZelbraniWidget/BottoneSpunta.h"

#include "ZelbraniWidget/ZelbraniWidget/Stile.h"

#include <QPainter>

BottoneSpunta::BottoneSpunta(const ModelloVista::Spunta& modello, QWidget* genitore)
    : QAbstractButton(genitore)
    , spunta(modello)
{
    setObjectName(QStringLiteral("spunta-") + spunta.compitoID);
    setAccessibleName(spunta.etichettaParlata);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // spunta must be set by now, since sizeHint reads it.
    setFixedSize(sizeHint());
}

QSize BottoneSpunta::sizeHint() const
{
    const int lato = spunta.grande ? 20 : 16;
    return {lato, lato};
}

void BottoneSpunta::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);
    QColor tratto = Stile::secondario(palette());
    if (isDown())
        tratto.setAlphaF(1);
    pittore.setPen(QPen(tratto, 1.5));
    pittore.setBrush(Qt::NoBrush);
    // The inset keeps the stroke inside the widget: at 16 pixels the circle is 13 wide, and half
    // the 1.5 pen falls outside it, leaving 0.75 free on each side.
    pittore.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}
