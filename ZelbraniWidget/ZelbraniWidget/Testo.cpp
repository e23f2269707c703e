/*
 * Lays out and paints a text within a limited number of lines. Both heightForWidth and paintEvent
 * go through righeA, so the height asked of the layout matches the lines drawn at that width.
 */
#include "ZelbraniWidget/ZelbraniWidget/Testo.h"

#include <QPainter>
#include <QTextLayout>

Testo::Testo(const QString& testo, const QFont& font, const QColor& colore, int righe, QWidget* genitore)
    : QWidget(genitore)
    , contenuto(testo)
    , colore_(colore)
    , righe_(righe)
{
    setFont(font);
    setAccessibleName(testo);
    // Not Fixed: a fixed height would cap the text at its one-line size hint.
    QSizePolicy forma(QSizePolicy::Preferred, QSizePolicy::Preferred);
    forma.setHeightForWidth(true);
    setSizePolicy(forma);
}

QStringList Testo::righeA(int larghezza) const
{
    QString unaRiga = contenuto;
    // One character for one keeps the positions valid and leaves wrapping to the width alone.
    unaRiga.replace(u'\n', u' ');
    QTextLayout impaginazione(unaRiga, font());
    QTextOption opzioni;
    opzioni.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    impaginazione.setTextOption(opzioni);
    QStringList fatte;
    impaginazione.beginLayout();
    for (QTextLine riga = impaginazione.createLine(); riga.isValid(); riga = impaginazione.createLine()) {
        riga.setLineWidth(larghezza);
        // The last permitted line takes all the remaining text and shortens it with an ellipsis if
        // it does not fit. With `righe_` 2 that is the second line, with 1 already the first.
        if (fatte.size() == righe_ - 1) {
            fatte.append(fontMetrics().elidedText(unaRiga.mid(riga.textStart()), Qt::ElideRight, larghezza));
            break;
        }
        fatte.append(unaRiga.mid(riga.textStart(), riga.textLength()));
    }
    impaginazione.endLayout();
    return fatte;
}

QSize Testo::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(contenuto) + 1, fontMetrics().height()};
}

QSize Testo::minimumSizeHint() const
{
    // Room for two ellipses, so a layout may squeeze the text far below its full width.
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) * 2, fontMetrics().height()};
}

int Testo::heightForWidth(int larghezza) const
{
    return int(std::max<qsizetype>(righeA(larghezza).size(), 1)) * fontMetrics().lineSpacing();
}

void Testo::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    pittore.setPen(colore_);
    pittore.setFont(font());
    int y = fontMetrics().ascent();
    for (const QString& riga : righeA(width())) {
        // Wrapped lines can keep the space at which they broke, so it is trimmed before drawing.
        pittore.drawText(QPoint(0, y), riga.trimmed());
        y += fontMetrics().lineSpacing();
    }
}
