/*
 * Draws one checklist row in one of two shapes, chosen in the constructor: an editable field with
 * a delete button, or a wrapping label with a badge. Later code tells them apart by whether campo
 * is null. Clicks and Return go to modello_, while aggiorna swaps in a new model and disegna
 * writes whatever depends on it.
 */
#include "Zelbrani/Viste/ChecklistViste/RigaDellaChecklist.h"

#include "Zelbrani/Servizi/CampoTesto.h"
#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Changes one role and leaves the rest of the palette alone. A line edit draws its text with Text
// and a label with WindowText, hence the parameter.
void colora(QWidget& w, RuoloColore ruolo, QPalette::ColorRole dove = QPalette::WindowText)
{
    QPalette p = w.palette();
    p.setColor(dove, Tema::colore(ruolo));
    w.setPalette(p);
}

QToolButton* pulsante(const char* nome, QWidget* genitore)
{
    auto* b = new QToolButton(genitore);
    b->setObjectName(nome);
    b->setAutoRaise(true);
    b->setIconSize({16, 16});
    // Reachable by Tab, but a click does not take the focus away from a field being edited.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

} // namespace

RigaDellaChecklist::RigaDellaChecklist(ModelloRigaChecklist modello, QWidget* genitore)
    : QWidget(genitore)
    , modello_(std::move(modello))
{
    setObjectName("rigaChecklist");
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(2, 3, 2, 3);
    fila->setSpacing(8);
    spunta = pulsante("spuntaRiga", this);
    connect(spunta, &QToolButton::clicked, this, [this] { modello_.spunta(); });
    fila->addWidget(spunta);
    // The shape is settled here for good: either campo and elimina are set, or testo and segno.
    // aggiorna does not rebuild it, so it needs a model of the same kind.
    if (modello_.modificabile()) {
        campo = CampoTesto::nuovo(this, modello_.riga().testo);
        campo->setObjectName("testoRiga");
        campo->setFrame(false);
        campo->setAccessibleName(modello_.etichettaCampo());
        campo->setAttribute(Qt::WA_MacShowFocusRect, false);
        connect(campo, &QLineEdit::returnPressed, this, &RigaDellaChecklist::salva);
        fila->addWidget(campo, 1);
        elimina = pulsante("eliminaRiga", this);
        elimina->setIcon(Icone::icona(QStringLiteral("xmark.circle"), RuoloColore::terziario, 16));
        connect(elimina, &QToolButton::clicked, this, [this] { modello_.elimina(); });
        fila->addWidget(elimina);
    } else {
        testo = TestoSemplice::etichetta(modello_.riga().testo, this);
        testo->setObjectName("testoRiga");
        testo->setWordWrap(true);
        fila->addWidget(testo);
        segno = TestoSemplice::etichetta(QString(), this);
        segno->setObjectName("segnoOrigini");
        segno->setFont(Tipografia::font(StileTesto::didascalia2, QFont::DemiBold));
        fila->addWidget(segno);
        fila->addStretch(1);
    }
    disegna();
}

void RigaDellaChecklist::aggiorna(ModelloRigaChecklist modello)
{
    // Copied before the model is replaced, to compare stored text with stored text. If "Latte" is
    // stored, "Latte e" half typed and only the tick changes, both stored texts are "Latte" and
    // the typing stays.
    const QString prima = modello_.riga().testo;
    modello_ = std::move(modello);
    if (campo && modello_.riga().testo != prima)
        campo->setText(modello_.riga().testo);
    disegna();
}

void RigaDellaChecklist::disegna()
{
    spunta->setIcon(Icone::icona(modello_.iconaSpunta(), modello_.coloreSpunta(), 16));
    spunta->setToolTip(modello_.suggerimentoSpunta());
    spunta->setAccessibleName(modello_.accessibileSpunta());
    QWidget* scritta = campo ? static_cast<QWidget*>(campo) : testo;
    QFont carattere = Tipografia::font(StileTesto::corpo);
    // The font starts afresh each time, so the strike goes away again when barrata turns false.
    carattere.setStrikeOut(modello_.barrata());
    scritta->setFont(carattere);
    colora(*scritta, modello_.coloreTesto(), campo ? QPalette::Text : QPalette::WindowText);
    if (campo) {
        elimina->setToolTip(modello_.suggerimentoElimina());
        elimina->setAccessibleName(modello_.accessibileElimina());
        // testo and segno are null in an editable row, so nothing below may run for it.
        return;
    }
    testo->setText(modello_.riga().testo);
    const auto badge = modello_.segnoOrigini();
    segno->setVisible(badge.has_value());
    segno->setText(badge.value_or(QString()));
    segno->setToolTip(modello_.suggerimentoOrigini());
    const QColor fondo = Tema::colore(RuoloColore::secondario);
    // The fill is the text colour at 15 percent: a colour of 128, 128, 128 gives rgba(128, 128,
    // 128, 0.15).
    segno->setStyleSheet(QStringLiteral("QLabel { color: %1; background: rgba(%2, %3, %4, 0.15); border-radius: 7px; "
                                        "padding: 0px 5px; }")
                             .arg(Tema::colore(RuoloColore::secondario).name())
                             .arg(fondo.red())
                             .arg(fondo.green())
                             .arg(fondo.blue()));
}

void RigaDellaChecklist::salva()
{
    // A returned value replaces what was typed; an empty optional leaves the field as it is. Only
    // the Return key of campo leads here, so campo is not null.
    if (const auto ripristino = modello_.salva(campo->text()))
        campo->setText(*ripristino);
}
