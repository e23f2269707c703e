/*
 * Shows a project as a small dot followed by its name. The dot takes its colour from the chip's
 * text, while the name follows the theme.
 */
#include "Zelbrani/Viste/RigaCompito/SegnoProgetto.h"

#include "Zelbrani/Stile/ColoriSeguiti.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/RigaCompito/Pallino.h"

#include <QHBoxLayout>
#include <QLabel>

SegnoProgetto::SegnoProgetto(const ChipProgetto& chip, QWidget* genitore) : QWidget(genitore)
{
    setObjectName("chipProgetto");
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(4);
    fila->addWidget(new Pallino(chip.coloreHex, 6, this), 0, Qt::AlignVCenter);
    auto* nome = TestoSemplice::etichetta(chip.nome, this);
    nome->setObjectName("nomeProgetto");
    nome->setFont(Tipografia::font(StileTesto::didascalia));
    // The role is looked up inside the callback, so each run gives the colour of the theme at that
    // moment.
    coloraSeguendoTema(*nome, [](QPalette& tavolozza) {
        tavolozza.setColor(QPalette::WindowText, Tema::colore(RuoloColore::secondario));
    });
    fila->addWidget(nome);
    // Keeps the dot and the name together at the leading edge when the chip is wider than they
    // need.
    fila->addStretch(1);
}
