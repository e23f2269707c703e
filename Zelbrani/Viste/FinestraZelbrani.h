#pragma once

#include "Piattaforma/Sistema/GestoreAnnulla.h"
#include "Zelbrani/ModelliVista/OrologioMinuti.h"

#include <QMainWindow>
#include <QSettings>

class Dati;
class FinestraPrincipale;
class Navigazione;

// The main window "principale": the main window's content as its central widget, and the
// undo manager its Ctrl+Z and Ctrl+Shift+Z act on, handed to navigation at every show.
class FinestraZelbrani : public QMainWindow {
    Q_OBJECT
public:
    FinestraZelbrani(Dati& dati, Navigazione& navigazione, QWidget* genitore = nullptr);

    sistema::GestoreAnnulla* gestoreAnnulla() { return gestoreAnnulla_; }
    FinestraPrincipale* contenuto() const { return contenuto_; }

signals:
    // Every time the window is shown, so that whoever follows the main window learns of it.
    void mostrata();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    sistema::GestoreAnnulla* gestoreAnnulla_;
    QSettings impostazioni;
    OrologioMinuti orologio;
    FinestraPrincipale* contenuto_;
};
