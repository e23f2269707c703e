#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

namespace sistema {
class AvvisiSistema;
}

// Ticks at every minute of the wall clock, so that "oggi" and the urgency colours move on
// without any store change. The time source is injectable. Each wait is at most one
// minute of monotonic time and is worked out afresh from the wall clock at each tick, so a
// clock set by hand is caught up within a minute; wake and a time-zone change re-arm it
// at once and tick.
class OrologioMinuti final : public QObject {
    Q_OBJECT
public:
    explicit OrologioMinuti(
        std::function<QDateTime()> orologio = [] { return QDateTime::currentDateTimeUtc(); },
        sistema::AvvisiSistema* avvisi = nullptr, QObject* genitore = nullptr);

    QDateTime adesso() const { return orologio_(); }
    // Milliseconds from `istante` to the next whole minute, never 0.
    static int attesaFinoAlMinuto(const QDateTime& istante);
    int attesa() const { return timer.remainingTime(); }

    // Reads the clock again, ticks and waits for the next minute.
    void riarma();

signals:
    void minuto();

private:
    void scatta();
    void arma();

    std::function<QDateTime()> orologio_;
    QTimer timer;
    qint64 ultimoMinuto = -1;
};
