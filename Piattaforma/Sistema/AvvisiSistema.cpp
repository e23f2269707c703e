#include "Piattaforma/Sistema/AvvisiSistema.h"

#include <QDBusConnection>

#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

namespace sistema {

AvvisiSistema::AvvisiSistema(OpzioniAvvisi opzioni, QObject* genitore)
    : QObject(genitore)
    , opzioni(std::move(opzioni))
    , idFuso(this->opzioni.fuso().id())
{
    // The wall clock, so that a midnight that passes during sleep fires at wake, and
    // a clock that is set cancels the wait (TFD_TIMER_CANCEL_ON_SET).
    timer = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (timer >= 0) {
        notificaTimer = std::make_unique<QSocketNotifier>(timer, QSocketNotifier::Read);
        connect(notificaTimer.get(), &QSocketNotifier::activated, this, &AvvisiSistema::scaduto);
    }
    arma();
    if (this->opzioni.ascoltaSistema) {
        ascoltaLogind();
        sorvegliaFuso();
    }
}

AvvisiSistema::~AvvisiSistema()
{
    notificaTimer.reset();
    if (timer >= 0)
        ::close(timer);
}

AvvisiSistema& AvvisiSistema::delProcesso()
{
    static AvvisiSistema* unico = new AvvisiSistema();
    return *unico;
}

QDateTime AvvisiSistema::mezzanotteDopo(const QDateTime& istante, const QTimeZone& fuso)
{
    return istante.toTimeZone(fuso).date().addDays(1).startOfDay(fuso).toUTC();
}

void AvvisiSistema::segnalaAttivazione()
{
    emit attivazione();
}

void AvvisiSistema::segnalaRisveglio()
{
    emit risveglio();
    ricontrolla();
}

void AvvisiSistema::segnalaFusoCambiato()
{
    idFuso = opzioni.fuso().id();
    emit fusoCambiato();
    ricontrolla();
}

void AvvisiSistema::sonno(bool inizio)
{
    if (!inizio)
        segnalaRisveglio();
}

void AvvisiSistema::ascoltaLogind()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                SLOT(sonno(bool)));
}

// /etc/localtime is replaced, not written, when the zone is set: the folder sees it.
void AvvisiSistema::sorvegliaFuso()
{
    sorveglianzaFuso = SorveglianzaCartella::apri(QStringLiteral("/etc"));
    if (sorveglianzaFuso)
        connect(sorveglianzaFuso.get(), &SorveglianzaCartella::cambiata, this, &AvvisiSistema::fusoForseCambiato);
}

void AvvisiSistema::fusoForseCambiato()
{
    if (opzioni.fuso().id() != idFuso)
        segnalaFusoCambiato();
}

void AvvisiSistema::arma()
{
    const QDateTime adesso = opzioni.orologio();
    const QTimeZone fuso = opzioni.fuso();
    giorno = adesso.toTimeZone(fuso).date();
    mezzanotte = mezzanotteDopo(adesso, fuso);
    if (timer < 0)
        return;
    // The injected clock may run apart from the system's: wait as long as it says.
    const qint64 scadenza = QDateTime::currentMSecsSinceEpoch() + adesso.msecsTo(mezzanotte);
    itimerspec quando {};
    quando.it_value.tv_sec = time_t(scadenza / 1000);
    quando.it_value.tv_nsec = long(scadenza % 1000) * 1000000;
    ::timerfd_settime(timer, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &quando, nullptr);
}

void AvvisiSistema::scaduto()
{
    std::uint64_t volte = 0;
    if (::read(timer, &volte, sizeof volte) < 0 && errno != ECANCELED)
        return;
    ricontrolla();
}

void AvvisiSistema::ricontrolla()
{
    const QDate prima = giorno;
    arma();
    if (giorno != prima)
        emit giornoCambiato();
}

} // namespace sistema
