#include "Zelbrani/Viste/Impostazioni/Riquadro.h"

#include "Zelbrani/Stile/Tema.h"

#include <QPainter>
#include <QVBoxLayout>

Riquadro::Riquadro(QWidget* sezione, QWidget* genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("riquadro"));
    auto* dentro = new QVBoxLayout(this);
    dentro->setContentsMargins(12, 10, 12, 10);
    dentro->addWidget(sezione);
}

void Riquadro::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(QPen(palette().color(QPalette::Mid), 1));
    // In the dark the group stands lighter than the window, so the fields inside still show.
    const QPalette& p = palette();
    pittore.setBrush(Tema::scuro(p) ? p.color(QPalette::Window).lighter(125) : p.color(QPalette::Base));
    pittore.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}
