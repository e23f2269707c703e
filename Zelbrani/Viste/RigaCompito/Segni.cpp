/*
 * Draws the small badges of a title line. The two label badges fill a rounded background in their
 * paint handlers and then let QLabel draw the text over it. The envelope is a button that applies
 * one link test both when it is built and when it is clicked.
 */
#include "Zelbrani/Viste/RigaCompito/Segni.h"

#include "Zelbrani/ModelliVista/LinkMail.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/Tipografia.h"

#include <QDesktopServices>
#include <QPainter>
#include <QUrl>

namespace {

// The painter lives only inside this function. It must be finished before QLabel::paintEvent()
// opens its own on the same widget, as two cannot be active there at once.
void riempi(QLabel& etichetta, const QColor& colore, qreal raggio)
{
    QPainter pittore(&etichetta);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(colore);
    pittore.drawRoundedRect(QRectF(etichetta.rect()), raggio, raggio);
}

QColor conOpacita(QColor colore, double opacita)
{
    // Scales the alpha the colour already has: an opaque colour at 0.15 ends at 0.15, a
    // half-transparent one at 0.075.
    colore.setAlphaF(colore.alphaF() * opacita);
    return colore;
}

// Stores a colour already resolved, so the text keeps it, while the backgrounds are looked up at
// each paint.
void colora(QLabel& etichetta, const QColor& colore)
{
    QPalette p = etichetta.palette();
    p.setColor(QPalette::WindowText, colore);
    etichetta.setPalette(p);
}

} // namespace

SegnoChecklist::SegnoChecklist(int fatte, int totali, QWidget* genitore) : QLabel(genitore), conto{fatte, totali}
{
    setObjectName("segnoChecklist");
    setTextFormat(Qt::PlainText);
    setText(conto.testo());
    setFont(Tipografia::cifreFisse(Tipografia::sistema(10.5, QFont::DemiBold)));
    setContentsMargins(6, 1, 6, 1);
    colora(*this, Tema::colore(conto.completa() ? RuoloColore::bianco : RuoloColore::secondario));
    setAccessibleName(conto.accessibile());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SegnoChecklist::paintEvent(QPaintEvent* evento)
{
    const QColor fondo =
        conto.completa() ? Tema::colore(RuoloColore::verde) : conOpacita(Tema::colore(RuoloColore::secondario), 0.15);
    // Half the height as radius gives the capsule its round ends: 8 for a badge 16 px high.
    riempi(*this, fondo, height() / 2.0);
    // Comes after the fill, which would otherwise cover the digits.
    QLabel::paintEvent(evento);
}

SegnoFattura::SegnoFattura(QWidget* genitore) : QLabel(genitore)
{
    setObjectName("segnoFattura");
    setTextFormat(Qt::PlainText);
    setText(Testi::testo("FATTURA"));
    setFont(Tipografia::crenatura(Tipografia::sistema(9, QFont::Bold), 0.6));
    setContentsMargins(5, 1, 5, 1);
    colora(*this, Tema::colore(RuoloColore::blu));
    setAccessibleName(Testi::testo("Fattura"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SegnoFattura::paintEvent(QPaintEvent* evento)
{
    riempi(*this, conOpacita(Tema::colore(RuoloColore::blu), 0.13), 4);
    QLabel::paintEvent(evento);
}

SegnoMail::SegnoMail(const QString& url, QWidget* genitore) : QToolButton(genitore), url_(url)
{
    setObjectName("segnoMail");
    setAutoRaise(true);
    setIcon(Icone::icona(QStringLiteral("envelope"), RuoloColore::secondario, 12));
    setIconSize({12, 12});
    const QString testo = Testi::testo("Apri il messaggio di Mail collegato");
    setToolTip(testo);
    setAccessibleName(testo);
    setCursor(Qt::PointingHandCursor);
    // A link that fails the test leaves the button hidden, even if the caller did not check first.
    setVisible(mostrabile(url));
    connect(this, &QToolButton::clicked, this, [this] {
        // Tested again at the click because visibility can be changed from outside. StrictMode
        // makes a malformed address invalid instead of repairing it.
        if (mostrabile(url_))
            QDesktopServices::openUrl(QUrl(url_, QUrl::StrictMode));
    });
}

bool SegnoMail::mostrabile(const QString& url)
{
    return LinkMail::valido(url);
}
