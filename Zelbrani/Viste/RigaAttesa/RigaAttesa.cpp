/*
 * Lays out the row of a waiting task from its view model. The constructor sets the tick, a column
 * of lines and an optional deadline side by side, and the private methods build the lines of that
 * column. Texts and optional parts are read from the model during construction, while clicks and
 * menu choices are sent back to the row's own copy of it.
 */
#include "Zelbrani/Viste/RigaAttesa/RigaAttesa.h"

#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/Cruscotto/Tinta.h"
#include "Zelbrani/Viste/RigaCompito/PulsanteSpunta.h"
#include "Zelbrani/Viste/RigaCompito/RigaCompito.h"
#include "Zelbrani/Viste/RigaCompito/Segni.h"
#include "Zelbrani/Viste/RigaCompito/SegnoProgetto.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shared maker of the row's secondary texts. The deadline replaces the font set here with a
// variant of it.
QLabel* testo(const QString& nome, const QString& contenuto, StileTesto stile, QWidget* genitore)
{
    auto* etichetta = TestoSemplice::etichetta(contenuto, genitore);
    etichetta->setObjectName(nome);
    etichetta->setFont(Tipografia::font(stile));
    tingi(*etichetta, RuoloColore::secondario);
    return etichetta;
}

} // namespace

RigaAttesa::RigaAttesa(ModelloRigaAttesa modello, QWidget* genitore) : QWidget(genitore), modello_(std::move(modello))
{
    setObjectName("rigaAttesa");
    setAccessibleName(modello_.compito().titolo);
    const ModelloRigaCompito& riga = modello_.riga();

    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(9);
    auto* spunta = new PulsanteSpunta(this);
    spunta->setIcon(Icone::icona(riga.iconaSpunta(), RuoloColore::secondario, 18));
    spunta->setIconSize({18, 18});
    spunta->setToolTip(riga.suggerimentoSpunta());
    spunta->setAccessibleName(riga.accessibileSpunta());
    // The row is the connection's context, so the lambda cannot run once the row is gone. It
    // reaches the model through the member, since the constructor's parameter has been moved from.
    connect(spunta, &QToolButton::clicked, this, [this] { modello_.riga().spunta(); });
    fila->addWidget(spunta, 0, Qt::AlignTop);

    auto* colonna = new QVBoxLayout;
    colonna->setSpacing(2);
    colonna->addWidget(rigaTitolo());
    colonna->addWidget(rigaAttesa());
    if (const auto& chip = riga.progetto())
        colonna->addWidget(new SegnoProgetto(*chip, this));
    // The stretch of 1 lets the column take all the spare width, which wraps the title late and
    // pushes the deadline to the trailing edge.
    fila->addLayout(colonna, 1);
    fila->addSpacing(6);
    if (modello_.compito().scadenza) {
        auto* scadenza = testo("scadenza", modello_.etichettaScadenza(), StileTesto::richiamo, this);
        // Derived from the label's current font, so the text style chosen above is kept and only
        // the digits change.
        scadenza->setFont(Tipografia::cifreFisse(scadenza->font()));
        scadenza->setAlignment(Qt::AlignRight | Qt::AlignTop);
        // Must follow the last font change: the offset is worked out once from the label's metrics
        // at this moment.
        viste::RigaCompito::sullaBaseDelTitolo(*scadenza);
        fila->addWidget(scadenza, 0, Qt::AlignTop);
    }
}

QWidget* RigaAttesa::rigaTitolo()
{
    auto* contenitore = new QWidget(this);
    contenitore->setObjectName("rigaTitolo");
    auto* fila = new QHBoxLayout(contenitore);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(6);
    auto* titolo = TestoSemplice::etichetta(modello_.compito().titolo, contenitore);
    titolo->setObjectName("titolo");
    titolo->setWordWrap(true);
    titolo->setFont(Tipografia::font(StileTesto::corpo));
    titolo->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    // Room for two lines and 2 px more: with a line spacing of 17 the limit is 36 px, and a third
    // line does not fit. The font has to be set first, as its metrics give the limit.
    titolo->setMaximumHeight(2 * titolo->fontMetrics().lineSpacing() + 2);
    fila->addWidget(titolo, 1);
    if (modello_.riga().mostraFattura()) {
        fila->addWidget(new SegnoFattura(contenitore), 0, Qt::AlignVCenter);
        // Asked only inside the invoice branch, so a task with a link but no invoice badge shows
        // no envelope.
        if (const auto link = modello_.riga().linkMail())
            fila->addWidget(new SegnoMail(*link, contenitore), 0, Qt::AlignVCenter);
    }
    return contenitore;
}

QWidget* RigaAttesa::rigaAttesa()
{
    auto* contenitore = new QWidget(this);
    contenitore->setObjectName("rigaDurata");
    auto* fila = new QHBoxLayout(contenitore);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(6);
    auto* clessidra = new QLabel(contenitore);
    clessidra->setObjectName("clessidra");
    Icone::mostra(*clessidra, QStringLiteral("hourglass"), RuoloColore::secondario, 11);
    clessidra->setAccessibleName(QString());
    fila->addWidget(clessidra, 0, Qt::AlignVCenter);
    fila->addWidget(testo("attesa", modello_.testoAttesa(), StileTesto::didascalia, contenitore), 0, Qt::AlignVCenter);
    if (modello_.mostraSollecito())
        fila->addWidget(sollecito(contenitore), 0, Qt::AlignVCenter);
    // Takes the spare width, so that the hourglass, the text and the button stay together at the
    // leading edge.
    fila->addStretch(1);
    return contenitore;
}

// Builds a button that does nothing by itself: with InstantPopup a press opens the menu at once,
// and the three actions call the model. The caller decides whether the button exists at all, so
// this method does not check whether a reminder is due.
QToolButton* RigaAttesa::sollecito(QWidget* genitore)
{
    auto* pulsante = new QToolButton(genitore);
    pulsante->setObjectName("sollecitare");
    pulsante->setText(ModelloRigaAttesa::etichettaSollecito());
    pulsante->setAutoRaise(true);
    pulsante->setToolButtonStyle(Qt::ToolButtonTextOnly);
    pulsante->setPopupMode(QToolButton::InstantPopup);
    pulsante->setFont(Tipografia::font(StileTesto::didascalia, QFont::DemiBold));
    // Removes the menu arrow and its width, leaving a button that looks like plain text.
    pulsante->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    tingi(*pulsante, RuoloColore::arancione);
    pulsante->setToolTip(modello_.suggerimentoSollecito());
    pulsante->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The button is the parent because setMenu() does not take ownership; this way the menu is
    // destroyed with it.
    auto* menu = new QMenu(pulsante);
    menu->setObjectName("menuSollecito");
    menu->addAction(ModelloRigaAttesa::voceSollecitato(), this, [this] { modello_.hoSollecitato(); });
    menu->addAction(ModelloRigaAttesa::voceNonAspetto(), this, [this] { modello_.nonAspettoPiu(); });
    menu->addSeparator();
    menu->addAction(ModelloRigaAttesa::voceApri(), this, [this] { modello_.apri(); });
    pulsante->setMenu(menu);
    return pulsante;
}
