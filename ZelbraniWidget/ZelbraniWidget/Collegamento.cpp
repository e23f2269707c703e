/*
 * Shows one line of text, optionally behind a small hourglass, and reports a left click through
 * the signal premuto together with the url. It opens nothing by itself: whoever builds it connects
 * the signal and decides what happens. Font and colour are handed to the children at construction.
 */
#include "ZelbraniWidget/ZelbraniWidget/Collegamento.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Two triangles point to point in a frame, drawn in the text's colour.
class Clessidra : public QWidget {
public:
    Clessidra(const QColor& colore, int lato, QWidget* genitore) : QWidget(genitore), colore_(colore)
    {
        setFixedSize(lato, lato);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter pittore(this);
        pittore.setRenderHint(QPainter::Antialiasing);
        pittore.setPen(QPen(colore_, 1.2));
        // The inset leaves room for strokes centred on their lines. With a side of 14 the frame
        // runs from (2, 1) to (12, 13), and both triangles meet at (7, 7).
        const QRectF r = QRectF(rect()).adjusted(2, 1, -2, -1);
        pittore.drawLine(r.topLeft(), r.topRight());
        pittore.drawLine(r.bottomLeft(), r.bottomRight());
        pittore.setBrush(colore_);
        const QPointF centro = r.center();
        pittore.drawPolygon(QPolygonF{r.topLeft() + QPointF(1, 1), r.topRight() + QPointF(-1, 1), centro});
        pittore.drawPolygon(QPolygonF{r.bottomLeft() + QPointF(1, -1), r.bottomRight() + QPointF(-1, -1), centro});
    }

private:
    QColor colore_;
};

} // namespace

Collegamento::Collegamento(const QString& testo, const QString& indirizzo, const QFont& font, const QColor& colore,
                           bool clessidra, QWidget* genitore)
    : QWidget(genitore)
    , url(indirizzo)
{
    setAccessibleName(testo);
    setCursor(Qt::PointingHandCursor);
    auto* riga = new QHBoxLayout(this);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->setSpacing(4);
    if (clessidra)
        riga->addWidget(new Clessidra(colore, QFontMetrics(font).height(), this));
    riga->addWidget(new Testo(testo, font, colore, 1, this), 1);
}

void Collegamento::mouseReleaseEvent(QMouseEvent* evento)
{
    // The children leave mouse events unhandled, so Qt passes them up to this widget. A press that
    // is dragged outside before the release emits nothing.
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
        emit premuto(url);
}
