#include "Piattaforma/Sistema/AvvisiSistema.h"

#include <QCoreApplication>
#include <QDBusConnection>

namespace sistema {

AvvisiSistema::AvvisiSistema(CambioGiorno& giorni, bool ascoltaSistema, QObject* genitore)
    : QObject(genitore)
    , giorni_(giorni)
{
    connect(&giorni, &CambioGiorno::giornoCambiato, this, &AvvisiSistema::giornoCambiato);
    connect(&giorni, &CambioGiorno::fusoCambiato, this, &AvvisiSistema::fusoCambiato);
    if (!ascoltaSistema)
        return;
    seguiApplicazione();
    QDBusConnection bus = QDBusConnection::systemBus();
    if (bus.isConnected())
        bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                    QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                    SLOT(sonno(bool)));
}

AvvisiSistema& AvvisiSistema::delProcesso()
{
    // Lives as long as the process, like the hub it listens to.
    static auto* avvisi = new AvvisiSistema(CambioGiorno::predefinito());
    return *avvisi;
}

void AvvisiSistema::segnalaAttivazione()
{
    emit attivazione();
}

void AvvisiSistema::segnalaCambioFuso()
{
    emit fusoCambiato();
}

void AvvisiSistema::segnalaRisveglio()
{
    emit risveglio();
    // The day timer is monotonic and did not count the sleep.
    giorni_.riarma();
}

// The state lives in Qt GUI, which this layer does not link: the signal is found by name.
void AvvisiSistema::seguiApplicazione()
{
    QCoreApplication* applicazione = QCoreApplication::instance();
    if (applicazione && applicazione->metaObject()->indexOfSignal("applicationStateChanged(Qt::ApplicationState)") >= 0)
        connect(applicazione, SIGNAL(applicationStateChanged(Qt::ApplicationState)), this,
                SLOT(statoApplicazione(Qt::ApplicationState)));
}

void AvvisiSistema::statoApplicazione(Qt::ApplicationState stato)
{
    if (stato == Qt::ApplicationActive)
        segnalaAttivazione();
}

void AvvisiSistema::sonno(bool inizio)
{
    if (!inizio)
        segnalaRisveglio();
}

} // namespace sistema
