/*
 * Lays a symbol beside a text that wraps and can be selected. The text style is fixed at
 * construction and also sets the symbol's size, while the symbol, the colour role and the text can
 * change later, the first two together.
 */
#include "Zelbrani/Viste/DaSmistare/EtichettaSimbolo.h"

#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Viste/Cruscotto/Tinta.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QtMath>

EtichettaSimbolo::EtichettaSimbolo(const QString& simbolo, StileTesto stile, RuoloColore ruolo, QWidget* genitore)
    : QWidget(genitore)
    , stile_(stile)
{
    // Set once filled, so that it posts no layout request: a sheet may hold thousands.
    auto* fila = new QHBoxLayout;
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(6);
    icona = new QLabel(this);
    icona->setObjectName(QStringLiteral("simbolo"));
    fila->addWidget(icona, 0, Qt::AlignTop);
    scritta = TestoSemplice::etichetta(QString(), this);
    scritta->setObjectName(QStringLiteral("testo"));
    scritta->setWordWrap(true);
    scritta->setFont(Tipografia::font(stile));
    scritta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fila->addWidget(scritta, 1);
    setLayout(fila);
    impostaSimbolo(simbolo, ruolo);
}

void EtichettaSimbolo::imposta(const QString& testo)
{
    if (scritta->text() != testo)
        scritta->setText(testo);
}

void EtichettaSimbolo::impostaSimbolo(const QString& simbolo, RuoloColore ruolo)
{
    simbolo_ = simbolo;
    // The symbol is a square as high as the font's pixel size, rounded up: 12.3 gives 13.
    const int lato = qCeil(Tipografia::pixel(stile_));
    Icone::mostra(*icona, simbolo, ruolo, lato);
    icona->setProperty("simbolo", simbolo);
    // An empty name hides the icon's label, and the layout then gives its room and the gap to the
    // text.
    icona->setVisible(!simbolo.isEmpty());
    tingi(*scritta, ruolo);
}

QString EtichettaSimbolo::testo() const
{
    return scritta->text();
}
