/*
 * Builds one checkable button for each SceltaAggiunta value and lets an exclusive button group
 * hold the choice. The enum value doubles as the button's id, so scelta() and impostaScelta() only
 * cast between the two.
 */
#include "Zelbrani/Viste/SceltaTipo.h"

#include "ZelbraniKit/Lingua/Bundle.h"

#include <QHBoxLayout>
#include <QPushButton>

SceltaTipo::SceltaTipo(const QString& primo, QWidget* genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("sceltaTipo"));
    setWindowTitle(localizza("Tipo"));
    setAccessibleName(localizza("Cosa aggiungi"));
    setToolTip(localizza(
        "Ctrl+1 %@ · Ctrl+2 Foto · Ctrl+3 Video. Foto e Video creano un lavoro con il nome che scrivi.", {primo}));
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(0);
    for (const SceltaAggiunta caso : casi<SceltaAggiunta>()) {
        QString testo = caso == SceltaAggiunta::task ? primo : nome(caso);
        // Qt reads a single & in a button's text as the mark of a mnemonic, so "R&D" is passed as
        // "R&&D" to appear as "R&D".
        auto* segmento = new QPushButton(testo.replace(u'&', QLatin1String("&&")), this);
        segmento->setObjectName(QStringLiteral("segmento-") + raw(caso));
        segmento->setCheckable(true);
        segmento->setFocusPolicy(Qt::NoFocus);
        gruppo.addButton(segmento, int(caso));
        fila->addWidget(segmento);
    }
    gruppo.setExclusive(true);
    // One segment is checked from the start, so checkedId() has a real id to return instead of -1.
    impostaScelta(SceltaAggiunta::task);
    // idClicked comes from clicks and not from setChecked(), which keeps impostaScelta() silent.
    connect(&gruppo, &QButtonGroup::idClicked, this, [this](int id) { emit sceltaCambiata(SceltaAggiunta(id)); });
}

SceltaAggiunta SceltaTipo::scelta() const
{
    return SceltaAggiunta(gruppo.checkedId());
}

void SceltaTipo::impostaScelta(SceltaAggiunta scelta)
{
    gruppo.button(int(scelta))->setChecked(true);
}
