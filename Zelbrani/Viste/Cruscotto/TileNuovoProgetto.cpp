/*
 * Paints a button as a dashed rounded tile with a plus and its text centred inside. The text set
 * in the constructor feeds both the width hint and the painting. One radius, taken from
 * SchedaProgetto, serves the border, the hover highlight, the keyboard handling and the clickable
 * shape.
 */
#include "Zelbrani/Viste/Cruscotto/TileNuovoProgetto.h"

#include "Zelbrani/ModelliVista/ModelloCruscotto.h"
#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/Apribile.h"
#include "Zelbrani/Viste/HoverHighlight.h"
#include "Zelbrani/Viste/SchedaProgetto/SchedaProgetto.h"

#include <QPainter>
#include <QPainterPath>

TileNuovoProgetto::TileNuovoProgetto(QWidget* genitore) : QAbstractButton(genitore)
{
    setObjectName("nuovoProgetto");
    setText(ModelloCruscotto::nuovoProgetto());
    setToolTip(ModelloCruscotto::suggerimentoNuovoProgetto());
    HoverHighlight::applica(this, SchedaProgetto::raggio);
    setFont(Tipografia::font(StileTesto::corpo));
    setMinimumHeight(SchedaProgetto::altezzaMinima);
    Apribile::daTastiera(*this, SchedaProgetto::raggio, [this] { click(); });
}

QSize TileNuovoProgetto::sizeHint() const
{
    // The 40 holds the plus and its gap, 14 + 6, and leaves 10 free on each side.
    return {fontMetrics().horizontalAdvance(text()) + 40, SchedaProgetto::altezzaMinima};
}

void TileNuovoProgetto::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);
    QPen tratteggio(Tema::colore(RuoloColore::terziario, palette()), 1);
    tratteggio.setDashPattern({5, 4});
    pittore.setPen(tratteggio);
    // Half a pixel inwards, so that the one pixel line falls wholly inside the widget.
    pittore.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), SchedaProgetto::raggio,
                            SchedaProgetto::raggio);
    const QColor secondario = Tema::colore(RuoloColore::secondario, palette());
    const QPixmap piu = Icone::immagine(QStringLiteral("plus"), RuoloColore::secondario, 14);
    const int larghezza = 14 + 6 + fontMetrics().horizontalAdvance(text());
    // With a width of 220 and a text of 100, larghezza is 120: the plus starts at 50 and the text
    // at 70.
    const int x = (width() - larghezza) / 2;
    pittore.drawPixmap(x, (height() - 14) / 2, piu);
    pittore.setPen(secondario);
    pittore.drawText(QRect(x + 20, 0, width() - x - 20, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

bool TileNuovoProgetto::hitButton(const QPoint& punto) const
{
    // Clicks in the corners outside the rounding do not press the tile.
    QPainterPath forma;
    forma.addRoundedRect(QRectF(rect()), SchedaProgetto::raggio, SchedaProgetto::raggio);
    return forma.contains(punto);
}
