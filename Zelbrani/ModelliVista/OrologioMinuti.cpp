#include "Zelbrani/ModelliVista/OrologioMinuti.h"

#include "Piattaforma/Sistema/AvvisiSistema.h"

namespace {

constexpr qint64 unMinuto = 60'000;

qint64 minutoDi(const QDateTime& istante)
{
    const qint64 ms = istante.toMSecsSinceEpoch();
    return ms >= 0 ? ms / unMinuto : (ms - unMinuto + 1) / unMinuto;
}

} // namespace

OrologioMinuti::OrologioMinuti(std::function<QDateTime()> orologio, sistema::AvvisiSistema* avvisi, QObject* genitore)
    : QObject(genitore)
    , orologio_(std::move(orologio))
{
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &OrologioMinuti::scatta);
    if (avvisi) {
        connect(avvisi, &sistema::AvvisiSistema::risveglio, this, &OrologioMinuti::riarma);
        connect(avvisi, &sistema::AvvisiSistema::fusoCambiato, this, &OrologioMinuti::riarma);
        connect(avvisi, &sistema::AvvisiSistema::giornoCambiato, this, &OrologioMinuti::riarma);
    }
    ultimoMinuto = minutoDi(orologio_());
    arma();
}

int OrologioMinuti::attesaFinoAlMinuto(const QDateTime& istante)
{
    const qint64 ms = istante.toMSecsSinceEpoch();
    const qint64 resto = ((ms % unMinuto) + unMinuto) % unMinuto;
    return int(unMinuto - resto);
}

void OrologioMinuti::riarma()
{
    ultimoMinuto = minutoDi(orologio_());
    arma();
    emit minuto();
}

void OrologioMinuti::scatta()
{
    // A timer may come back a little early, or the clock may have been set back: tick
    // only once the wall clock shows another minute.
    const qint64 adesso = minutoDi(orologio_());
    if (adesso != ultimoMinuto) {
        ultimoMinuto = adesso;
        emit minuto();
    }
    arma();
}

void OrologioMinuti::arma()
{
    // A few milliseconds past the minute, so the tick reads the new minute.
    timer.start(attesaFinoAlMinuto(orologio_()) + 5);
}
