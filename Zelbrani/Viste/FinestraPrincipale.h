#pragma once

#include "Piattaforma/Sistema/GestoreAnnulla.h"

#include <QMainWindow>

class Dati;
class QLabel;

// The main window; its pages arrive with the shell. For now it shows the store notice and
// holds the undo manager its Ctrl+Z and Ctrl+Shift+Z act on.
class FinestraPrincipale : public QMainWindow {
    Q_OBJECT
public:
    explicit FinestraPrincipale(Dati& dati, QWidget* genitore = nullptr);

    sistema::GestoreAnnulla* gestoreAnnulla() { return gestoreAnnulla_; }

signals:
    // Every time the window is shown, so that whoever follows the main window learns of it.
    void mostrata();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void mostraAvviso();

    Dati& dati_;
    QLabel* avviso;
    sistema::GestoreAnnulla* gestoreAnnulla_;
};
