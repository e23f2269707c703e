/*
 * Paints the dot as a borderless ellipse over the whole widget, whose fixed square size keeps a
 * layout from stretching it into an oval.
 */
#include "ZelbraniWidget/ZelbraniWidget/Pallino.h"

#include "ZelbraniWidget/ZelbraniWidget/Stile.h"

#include <QPainter>

Pallino::Pallino(const Colore& scelto, QWidget* genitore) : QWidget(genitore), colore(scelto)
{
    setFixedSize(7, 7);
    setObjectName(QStringLiteral("pallino"));
}

void Pallino::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(Stile::colore(colore));
    pittore.drawEllipse(rect());
}
