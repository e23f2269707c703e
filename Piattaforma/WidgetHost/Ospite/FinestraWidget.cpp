/*
 * Draws one entry at a time in a window whose size depends only on the family. The configuration's
 * content function makes a new view for each entry, and a signal tells the owner after each
 * drawing, even an empty one.
 */
#include "Piattaforma/WidgetHost/Ospite/FinestraWidget.h"

#include "Piattaforma/WidgetHost/Ospite/BarraX11.h"

#include <QVBoxLayout>

namespace widgethost {

FinestraWidget::FinestraWidget(const ConfigurazioneStatica& configurazione, Famiglia famiglia, Ambiente& ambiente,
                               QWidget* genitore)
    : QWidget(genitore, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus)
    , configurazione_(configurazione)
    , famiglia_(famiglia)
    , ambiente_(ambiente)
{
    setObjectName(QStringLiteral("finestra-") + raw(famiglia));
    setWindowTitle(configurazione.nomeVisualizzato);
    setFixedSize(dimensione(famiglia));
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    fuoriDallaBarra(*this);
}

QSize FinestraWidget::dimensione(Famiglia famiglia)
{
    return famiglia == Famiglia::grande ? QSize(360, 380) : QSize(360, 170);
}

void FinestraWidget::mostra(const Voce& voce)
{
    // The old view goes first, which also takes it out of the layout, so the column never holds
    // two. On the first call the pointer is null and delete does nothing.
    delete vistaAttuale;
    vistaAttuale = voce ? configurazione_.contenuto(*voce, famiglia_, ambiente_) : nullptr;
    if (vistaAttuale) {
        vistaAttuale->setParent(this);
        layout()->addWidget(vistaAttuale);
        vistaAttuale->show();
    }
    emit disegnata();
}

} // namespace widgethost
