#pragma once

#include "Zelbrani/Servizi/Servizi.h"
#include "Zelbrani/Viste/BarraMenu.h"
#include "Zelbrani/Viste/FinestraZelbrani.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

// The application: its services, its main window "principale" with the menu bar, the tray
// item and the rules for ending.
// Main thread only; needs the QApplication.
class ZelbraniApp final : public QObject {
    Q_OBJECT
public:
    // Throws ArchivioImpossibile when no store opens at all.
    explicit ZelbraniApp(const QStringList& argomenti, Dati::Ambiente ambiente = Dati::Ambiente::diSistema());
    ~ZelbraniApp() override;

    // The whole program: the application object, the services, the main window, the loop.
    static int esegui(int argc, char** argv);

    Servizi& servizi() { return *servizi_; }
    // A new main window, shown at once.
    void apriFinestraPrincipale();
    FinestraZelbrani* finestraPrincipale() const { return principale; }
    IconaBarra* iconaBarra() const { return icona.get(); }
    // Where no tray exists, the tray item's entries in a window of their own.
    void apriFinestraBarra();
    // The settings window, built at each opening; opened again, it comes forward.
    void apriImpostazioni();
    QWidget* finestraImpostazioni() const { return impostazioni; }

    // Whether the program ends when its last window closes: not in the start-up self-check.
    static bool terminaDopoUltimaFinestra();

private:
    BarraMenu vociBarra();
    void mostraPrincipale();
    void ultimaFinestraChiusa();
    void seguiFinestra(FinestraZelbrani* finestra);

    std::unique_ptr<Servizi> servizi_;
    QPointer<FinestraZelbrani> principale;
    std::unique_ptr<IconaBarra> icona;
    QPointer<FinestraBarra> finestraBarra;
    QPointer<QWidget> impostazioni;
};

// Brings the main window forward: the one followed, else the first visible window whose name
// begins with "principale" (never the capture panel); else `apriFinestra` opens a new one.
void mostraFinestraPrincipale(Navigazione& navigazione, const std::function<void()>& apriFinestra);
