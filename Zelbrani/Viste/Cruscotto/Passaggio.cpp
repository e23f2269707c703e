/*
 * Paints a translucent rounded rectangle over the widget's whole area when it is hovered or
 * forced.
 */
#include "Zelbrani/Viste/Cruscotto/Passaggio.h"

#include "Zelbrani/Stile/Tema.h"

#include <QPainter>
#include <QWidget>

void disegnaPassaggio(const QWidget& widget, QPainter& pittore, int raggio, bool forzato)
{
    if (!forzato && !widget.underMouse())
        return;
    QColor colore = Tema::colore(RuoloColore::primario, widget.palette());
    colore.setAlphaF(0.08);
    // Saved and restored so the caller's pen, brush and render hints survive the call.
    pittore.save();
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(colore);
    pittore.drawRoundedRect(QRectF(widget.rect()), raggio, raggio);
    pittore.restore();
}
