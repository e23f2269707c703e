/*
 * Sets a symbol label beside a wrapping, selectable text label and fills both at each call to
 * imposta. The constructor leaves them empty.
 */
#include "Zelbrani/Viste/Cruscotto/EtichettaAvviso.h"

#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Viste/Cruscotto/Tinta.h"

#include <QHBoxLayout>
#include <QLabel>

EtichettaAvviso::EtichettaAvviso(const char* nomeTesto, const QFont& font, QWidget* genitore)
    : QWidget(genitore)
    , simbolo_(new QLabel(this))
    , testo_(TestoSemplice::etichetta(QString(), this))
{
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(6);
    simbolo_->setObjectName("simbolo");
    fila->addWidget(simbolo_, 0, Qt::AlignTop);
    testo_->setObjectName(nomeTesto);
    testo_->setFont(font);
    testo_->setWordWrap(true);
    testo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    testo_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fila->addWidget(testo_, 1);
}

void EtichettaAvviso::imposta(const std::optional<QString>& simbolo, const QString& testo, RuoloColore colore)
{
    // A hidden label takes no room in the layout, so a text without symbol starts at the left
    // edge.
    simbolo_->setVisible(simbolo.has_value());
    if (simbolo) {
        // One line of the text's font high: aligned to the top, the symbol stays beside the first
        // line when the text wraps.
        const int lato = testo_->fontMetrics().height();
        Icone::mostra(*simbolo_, *simbolo, colore, lato);
        simbolo_->setProperty("simbolo", *simbolo);
    }
    testo_->setText(testo);
    tingi(*testo_, colore);
}
