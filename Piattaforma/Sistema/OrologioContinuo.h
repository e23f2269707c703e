#pragma once

#include <QObject>

#include <chrono>
#include <functional>

namespace sistema {

// Waits that count the time the machine sleeps (CLOCK_BOOTTIME). Main thread only.
class OrologioContinuo {
public:
    virtual ~OrologioContinuo() = default;

    // Calls `fatto` once the duration has passed. The wait belongs to `contesto`: gone with
    // it, nothing is called.
    virtual void attendi(std::chrono::milliseconds durata, QObject* contesto, std::function<void()> fatto) = 0;

    // A timerfd on CLOCK_BOOTTIME; a monotonic timer where that cannot be made.
    static OrologioContinuo& diSistema();
};

} // namespace sistema
