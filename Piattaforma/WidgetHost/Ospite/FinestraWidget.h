#pragma once

#include "Piattaforma/WidgetHost/Configurazione.h"

#include <QWidget>

namespace widgethost {

// One widget on the desktop: a small frameless window below the others, with no
// taskbar entry, drawing one entry at a time.
class FinestraWidget : public QWidget {
    Q_OBJECT
public:
    FinestraWidget(const ConfigurazioneStatica& configurazione, Famiglia famiglia, Ambiente& ambiente,
                   QWidget* genitore = nullptr);

    static QSize dimensione(Famiglia famiglia);

    // Replaces the drawn entry; a view the plug-in cannot make leaves the window empty.
    void mostra(const Voce& voce);
    QWidget* vista() const { return vistaAttuale; }

signals:
    void disegnata();

private:
    const ConfigurazioneStatica& configurazione_;
    Famiglia famiglia_;
    Ambiente& ambiente_;
    QWidget* vistaAttuale = nullptr;
};

} // namespace widgethost
