/*
 * Shows one timeline entry from a model worked out once, in the constructor: either a message or a
 * VistaIstantanea goes into the padded column, and paintEvent fills the background behind it.
 */
#include "ZelbraniWidget/ZelbraniWidget/VistaWidget.h"

#include "ZelbraniWidget/ZelbraniWidget/Stile.h"
#include "ZelbraniWidget/ZelbraniWidget/Testo.h"
#include "ZelbraniWidget/ZelbraniWidget/VistaIstantanea.h"

#include <QPainter>
#include <QVBoxLayout>

VistaWidget::VistaWidget(const Voce& voce, widgethost::Famiglia famiglia, widgethost::Ambiente& ambiente,
                         const Calendario& calendario, const QString& locale, QWidget* genitore)
    : QWidget(genitore)
    , modello(ModelloVista::da(voce, famiglia, calendario, locale))
{
    setObjectName(QStringLiteral("vistaWidget"));
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(14, 14, 14, 14);
    // The other branch dereferences istantanea unchecked, so the model must hold a snapshot
    // whenever it has no message.
    if (modello.messaggio) {
        auto* messaggio =
            new Testo(*modello.messaggio, Stile::font(Stile::Testo::caption), Stile::secondario(palette()), 6, this);
        messaggio->setObjectName(QStringLiteral("messaggio"));
        colonna->addWidget(messaggio);
        colonna->addStretch(1);
    } else {
        colonna->addWidget(new VistaIstantanea(*modello.istantanea, ambiente, this));
    }
}

void VistaWidget::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    pittore.fillRect(rect(), palette().color(QPalette::Window));
    // Goes over the window colour; in the reverse order an opaque window colour would hide it.
    pittore.fillRect(rect(), Stile::riempimentoTerziario(palette()));
}
