/*
 * Draws a small text badge whose size follows from its text. misura() is the one source of the
 * geometry: sizeHint() rounds it up for the layout, and paintEvent() fills and centres within it.
 */
#include "Zelbrani/Viste/SegnoLavoro.h"

#include "ZelbraniKit/Lingua/Bundle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr qreal margineLati = 5;
constexpr qreal margineSopraSotto = 1.5;
constexpr qreal raggio = 4;

} // namespace

SegnoLavoro::SegnoLavoro(TipoLavoro tipo, QWidget* genitore) : QWidget(genitore), testo_(segno(tipo))
{
    setObjectName(QStringLiteral("segnoLavoro"));
    QFont carattere = font();
    // Set before the widget is first measured, since misura() reads font(); the letter spacing
    // counts in the text's width.
    carattere.setPixelSize(9);
    carattere.setBold(true);
    carattere.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    setFont(carattere);
    // The text is painted by hand, so assistive tools have only this name to read.
    setAccessibleName(localizza("Lavoro %@", {nome(tipo)}));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QColor SegnoLavoro::viola()
{
    return QColor(175, 82, 222);
}

QSizeF SegnoLavoro::misura() const
{
    const QFontMetricsF metriche(font());
    return {metriche.horizontalAdvance(testo_) + 2 * margineLati, metriche.height() + 2 * margineSopraSotto};
}

QSize SegnoLavoro::sizeHint() const
{
    const QSizeF m = misura();
    // Rounded up so that nothing is cut: a text of 24.3 by 11 measures 34.3 by 14 with its margins
    // and asks for 35 by 14.
    return {int(std::ceil(m.width())), int(std::ceil(m.height()))};
}

void SegnoLavoro::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);
    const QRectF fondo(QPointF(0, 0), misura());
    QColor chiaro = viola();
    chiaro.setAlphaF(0.14f);
    QPainterPath forma;
    forma.addRoundedRect(fondo, raggio, raggio);
    pittore.fillPath(forma, chiaro);
    pittore.setPen(viola());
    pittore.drawText(fondo, Qt::AlignCenter, testo_);
}
