#include "Zelbrani/ModelliVista/AttesaRiavviabile.h"

AttesaTimer::AttesaTimer(std::chrono::milliseconds durata)
{
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(durata);
    QObject::connect(&timer, &QTimer::timeout, [this] {
        // The run may start a new wait: it takes its own copy of what to do.
        const auto fine = std::move(azione);
        azione = {};
        if (fine)
            fine();
    });
}

void AttesaTimer::riavvia(std::function<void()> allaFine)
{
    azione = std::move(allaFine);
    timer.start();
}

void AttesaTimer::annulla()
{
    timer.stop();
    azione = {};
}
