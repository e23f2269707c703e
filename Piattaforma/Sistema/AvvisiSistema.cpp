#include "Piattaforma/Sistema/AvvisiSistema.h"

#include <QDBusConnection>

namespace sistema {

AvvisiSistema::AvvisiSistema(CambioGiorno& giorni, bool ascoltaLogind, QObject* genitore)
    : QObject(genitore)
    , giorni(giorni)
{
    connect(&giorni, &CambioGiorno::giornoCambiato, this, &AvvisiSistema::giornoCambiato);
    if (!ascoltaLogind)
        return;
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

void AvvisiSistema::segnalaRisveglio()
{
    emit risveglio();
    // The day timer is monotonic and did not count the sleep.
    giorni.riarma();
}

void AvvisiSistema::sonno(bool inizio)
{
    if (!inizio)
        segnalaRisveglio();
}

} // namespace sistema
