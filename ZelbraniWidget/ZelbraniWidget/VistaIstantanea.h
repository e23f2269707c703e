#pragma once

#include "Piattaforma/WidgetHost/Ambiente.h"
#include "ZelbraniWidget/ZelbraniWidget/ModelloVista.h"

#include <QWidget>

class QBoxLayout;

// Draws a snapshot's model: the now box, the project rows, the lines into the dashboard
// and, in the large family, the capture field at the bottom.
class VistaIstantanea : public QWidget {
    Q_OBJECT
public:
    VistaIstantanea(const ModelloVista::Istantanea& vista, widgethost::Ambiente& ambiente, QWidget* genitore = nullptr);

    const ModelloVista::Istantanea modello;

private:
    QWidget* riquadroAdesso();
    QWidget* rigaProgetto(const ModelloVista::Riga& riga);
    QWidget* spunta(const ModelloVista::Spunta& spunta);
    QWidget* collegamento(const ModelloVista::Collegamento& collegamento, bool clessidra);
    QWidget* campoCattura(const ModelloVista::Collegamento& collegamento);

    widgethost::Ambiente& ambiente_;
};
