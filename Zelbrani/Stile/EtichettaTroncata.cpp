/*
 * Keeps the whole text apart from what the label displays and cuts it anew from that whole at each
 * resize or change of text, so a label that grows wider gets its words back.
 */
#include "Zelbrani/Stile/EtichettaTroncata.h"

#include <QResizeEvent>

EtichettaTroncata::EtichettaTroncata(const QString& testo, QWidget* genitore) : QLabel(genitore), intero(testo)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAccessibleName(testo);
    tronca();
}

void EtichettaTroncata::impostaTesto(const QString& testo)
{
    intero = testo;
    setAccessibleName(testo);
    tronca();
    updateGeometry();
}

// Width for the ellipsis alone, so a layout may shrink the label far below its text.
QSize EtichettaTroncata::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + 2, QLabel::minimumSizeHint().height()};
}

// Measured on the whole text: measuring the cut one would keep the label from asking for its room
// back.
QSize EtichettaTroncata::sizeHint() const
{
    const QMargins m = contentsMargins();
    return {fontMetrics().horizontalAdvance(intero) + m.left() + m.right() + 2, QLabel::sizeHint().height()};
}

void EtichettaTroncata::resizeEvent(QResizeEvent* evento)
{
    QLabel::resizeEvent(evento);
    tronca();
}

void EtichettaTroncata::tronca()
{
    const QString unaRiga = QString(intero).replace(u'\n', u' ');
    setText(fontMetrics().elidedText(unaRiga, Qt::ElideRight, qMax(0, contentsRect().width())));
}
