#pragma once

#include "Piattaforma/WidgetHost/Ambiente.h"
#include "Piattaforma/WidgetHost/Famiglia.h"
#include "ZelbraniWidget/ZelbraniWidget/ModelloVista.h"
#include "ZelbraniWidget/ZelbraniWidget/Voce.h"

#include <QWidget>

// The view of one entry: its message, or its snapshot, on the widget's background.
class VistaWidget : public QWidget {
    Q_OBJECT
public:
    VistaWidget(const Voce& voce, widgethost::Famiglia famiglia, widgethost::Ambiente& ambiente,
                const Calendario& calendario, const QString& locale, QWidget* genitore = nullptr);

    const ModelloVista::Widget modello;

protected:
    void paintEvent(QPaintEvent* evento) override;
};
