#pragma once

#include "Piattaforma/Sistema/CambioGiorno.h"

#include <QObject>

namespace sistema {

// The system's notifications that services follow, as Qt signals on the main thread:
// the local calendar day changed, the machine woke from sleep (logind's PrepareForSleep
// on the system bus, when there is one), the application became active (the GUI
// application's state turning active, when the application object is one), the local time
// zone changed (as the day hub sees it).
class AvvisiSistema : public QObject {
    Q_OBJECT
public:
    // Days come from `giorni`. Made after the application object, so that its state is
    // followed; tests pass a hub of their own and listen to neither the bus nor the state.
    explicit AvvisiSistema(CambioGiorno& giorni, bool ascoltaSistema = true, QObject* genitore = nullptr);

    // The process's own, on the process's day-change hub, made at first use on the main thread.
    static AvvisiSistema& delProcesso();

    // The application reports its activation; a wake also has the day looked at again.
    void segnalaAttivazione();
    void segnalaRisveglio();
    void segnalaCambioFuso();

signals:
    void giornoCambiato();
    void risveglio();
    void attivazione();
    void fusoCambiato();

private:
    Q_SLOT void sonno(bool inizio);
    Q_SLOT void statoApplicazione(Qt::ApplicationState stato);
    void seguiApplicazione();

    CambioGiorno& giorni_;
};

} // namespace sistema
