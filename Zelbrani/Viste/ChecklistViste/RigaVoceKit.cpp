/*
 * Shows one kit item as an editable field with a remove button. Return and the button call the
 * page model with the ids kept here, and aggiorna brings in the stored item afterwards without
 * replacing the widget.
 */
#include "Zelbrani/Viste/ChecklistViste/RigaVoceKit.h"

#include "Zelbrani/ModelliVista/ModelloPaginaListe.h"
#include "Zelbrani/Servizi/CampoTesto.h"
#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/Tipografia.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

RigaVoceKit::RigaVoceKit(ModelloPaginaListe& pagina, const QUuid& kit, const VoceKit& voce, QWidget* genitore)
    : QWidget(genitore)
    , pagina_(pagina)
    , kit_(kit)
    , voce_(voce)
    , campo(CampoTesto::nuovo(this, voce.testo))
{
    setObjectName("rigaVoceKit");
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(20, 4, 20, 4);
    fila->setSpacing(8);
    auto* casella = new QLabel(this);
    Icone::mostra(*casella, QStringLiteral("square"), RuoloColore::terziario, 16);
    fila->addWidget(casella);
    campo->setObjectName("testoVoce");
    campo->setFrame(false);
    campo->setPlaceholderText(ModelloPaginaListe::segnapostoVoce());
    campo->setAccessibleName(ModelloPaginaListe::segnapostoVoce());
    campo->setFont(Tipografia::font(StileTesto::corpo));
    connect(campo, &QLineEdit::returnPressed, this, [this] {
        // A value that comes back is the text to put in place of the typed one; otherwise the
        // field stays as it is.
        if (const auto ripristino = pagina_.salvaVoce(kit_, voce_.id, campo->text()))
            campo->setText(*ripristino);
    });
    fila->addWidget(campo, 1);
    auto* togli = new QToolButton(this);
    togli->setObjectName("togliVoce");
    togli->setAutoRaise(true);
    togli->setIcon(Icone::icona(QStringLiteral("xmark.circle"), RuoloColore::terziario, 16));
    togli->setToolTip(ModelloPaginaListe::suggerimentoTogliVoce());
    togli->setAccessibleName(ModelloPaginaListe::accessibileTogliVoce(voce_.testo));
    // The id is read from voce_ at the click, so it follows the latest aggiorna.
    connect(togli, &QToolButton::clicked, this, [this] { pagina_.eliminaVoce(kit_, voce_.id); });
    fila->addWidget(togli);
}

void RigaVoceKit::aggiorna(const VoceKit& voce)
{
    // Compared before voce_ is overwritten, or the two would always be equal and the field would
    // never change.
    if (voce.testo != voce_.testo)
        campo->setText(voce.testo);
    voce_ = voce;
    // Found by the object name given in the constructor; the two strings must stay the same.
    if (auto* togli = findChild<QToolButton*>("togliVoce"))
        togli->setAccessibleName(ModelloPaginaListe::accessibileTogliVoce(voce_.testo));
}
