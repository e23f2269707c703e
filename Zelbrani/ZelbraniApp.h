#pragma once

#include "Zelbrani/Servizi/Servizi.h"
#include "Zelbrani/Viste/FinestraZelbrani.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

// The application: its services, its main window "principale" and the rules for ending.
// Main thread only; needs the QApplication.
class ZelbraniApp final : public QObject {
    Q_OBJECT
public:
    // Throws ArchivioImpossibile when no store opens at all.
    explicit ZelbraniApp(const QStringList& argomenti, Dati::Ambiente ambiente = Dati::Ambiente::diSistema());

    // The whole program: the application object, the services, the main window, the loop.
    static int esegui(int argc, char** argv);

    Servizi& servizi() { return *servizi_; }
    // A new main window, shown at once.
    void apriFinestraPrincipale();
    FinestraZelbrani* finestraPrincipale() const { return principale; }

    // Whether the program ends when its last window closes: not in the start-up self-check.
    static bool terminaDopoUltimaFinestra();

private:
    void ultimaFinestraChiusa();
    void seguiFinestra(FinestraZelbrani* finestra);

    std::unique_ptr<Servizi> servizi_;
    QPointer<FinestraZelbrani> principale;
};

// Brings the main window forward: the one followed, else the first visible window whose name
// begins with "principale" (never the capture panel); else `apriFinestra` opens a new one.
void mostraFinestraPrincipale(Navigazione& navigazione, const std::function<void()>& apriFinestra);
