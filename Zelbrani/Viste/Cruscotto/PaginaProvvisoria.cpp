/*
 * Lays out a stand-alone heading with an optional line below it, pushed to the top of the page.
 */
#include "Zelbrani/Viste/Cruscotto/PaginaProvvisoria.h"

#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"

#include <QLabel>
#include <QVBoxLayout>

PaginaProvvisoria::PaginaProvvisoria(const QString& nome, const QString& titolo, const QString& sotto,
                                     QWidget* genitore)
    : QWidget(genitore)
{
    setObjectName(nome);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(24, 20, 24, 20);
    colonna->setSpacing(4);
    auto* intestazione = TestoSemplice::etichetta(titolo, this);
    intestazione->setObjectName("titoloPagina");
    intestazione->setFont(Tipografia::font(StileTesto::titoloGrande, QFont::Bold));
    colonna->addWidget(intestazione);
    // With an empty text no label is made at all, so neither an empty line nor its spacing remains
    // under the heading.
    if (!sotto.isEmpty()) {
        auto* riga = TestoSemplice::etichetta(sotto, this);
        riga->setObjectName("sottotitoloPagina");
        QPalette p = riga->palette();
        p.setColor(QPalette::WindowText, Tema::colore(RuoloColore::secondario));
        riga->setPalette(p);
        colonna->addWidget(riga);
    }
    // The stretch takes the spare height; without it the labels would spread over the page.
    colonna->addStretch(1);
}
