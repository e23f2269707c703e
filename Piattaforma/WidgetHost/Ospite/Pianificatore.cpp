#include "Piattaforma/WidgetHost/Ospite/Pianificatore.h"

#include <QElapsedTimer>
#include <QTimeZone>

#include <algorithm>
#include <cstdlib>

namespace widgethost {

namespace {

constexpr int minuto = 60'000;
// How far wall time may drift from the monotonic clock in a minute before it counts as a jump.
constexpr qint64 tolleranzaSalto = 5'000;

} // namespace

Pianificatore::Pianificatore(Orologi orologi, QObject* genitore) : QObject(genitore), orologi_(std::move(orologi))
{
    scatto.setSingleShot(true);
    scatto.setTimerType(Qt::PreciseTimer);
    connect(&scatto, &QTimer::timeout, this, [this] { scegli(true); });
    minuti.setInterval(::widgethost::minuto);
    connect(&minuti, &QTimer::timeout, this, &Pianificatore::minuto);
}

Pianificatore::Orologi Pianificatore::orologiDiSistema()
{
    auto avvio = std::make_shared<QElapsedTimer>();
    avvio->start();
    return {
        [] { return QDateTime::currentDateTimeUtc(); },
        [avvio] { return avvio->elapsed(); },
        [] { return QTimeZone::systemTimeZoneId(); },
    };
}

void Pianificatore::avvia()
{
    segnaOrologi();
    minuti.start();
    ricarica();
}

void Pianificatore::ricarica()
{
    if (leggendo) {
        ancoraUna = true;
        return;
    }
    leggendo = true;
    emit chiediTimeline();
}

void Pianificatore::nuovaTimeline(const Timeline& timeline)
{
    leggendo = false;
    attuale = timeline;
    std::stable_sort(attuale.voci.begin(), attuale.voci.end(),
                     [](const Voce& a, const Voce& b) { return a->data() < b->data(); });
    if (ancoraUna) {
        ancoraUna = false;
        ricarica();
    }
    scegli(false);
}

void Pianificatore::minuto()
{
    const QDateTime parete = orologi_.adesso();
    const qint64 monotono = orologi_.monotono();
    const QByteArray fuso = orologi_.fuso();
    const qint64 scarto = pareteUltima.msecsTo(parete) - (monotono - monotonoUltimo);
    const bool nuova = std::llabs(scarto) > tolleranzaSalto || fuso != fusoUltimo;
    segnaOrologi();
    if (nuova)
        ricarica();
    scegli(false);
}

void Pianificatore::segnaOrologi()
{
    pareteUltima = orologi_.adesso();
    monotonoUltimo = orologi_.monotono();
    fusoUltimo = orologi_.fuso();
}

int Pianificatore::prossimoScatto() const
{
    return scatto.isActive() ? scatto.remainingTime() : -1;
}

void Pianificatore::scegli(bool allaFine)
{
    scatto.stop();
    if (attuale.voci.isEmpty())
        return;
    const QDateTime adesso = orologi_.adesso();
    // The latest entry not after now; before the first one's date, the first one.
    auto dopo = std::upper_bound(attuale.voci.cbegin(), attuale.voci.cend(), adesso,
                                 [](const QDateTime& t, const Voce& v) { return t < v->data(); });
    const Voce& scelta = dopo == attuale.voci.cbegin() ? attuale.voci.front() : *std::prev(dopo);
    if (scelta != voceMostrata) {
        voceMostrata = scelta;
        emit mostra(voceMostrata);
    }
    if (dopo != attuale.voci.cend()) {
        // A timer that fires early finds the same entry and waits again.
        scatto.start(int(std::clamp<qint64>(adesso.msecsTo((*dopo)->data()), 0, ::widgethost::minuto)));
        return;
    }
    // atEnd: the last entry's date has come. A timeline that arrives already over is asked
    // for again at the minute check, not in a loop.
    if (allaFine)
        ricarica();
    else
        scatto.start(::widgethost::minuto);
}

} // namespace widgethost
