/*
 * Waits by arming a one-shot timerfd for each call and watching it from the event loop with a
 * socket notifier. The object holding the descriptor is a child of the caller's context, so
 * deleting the context closes the descriptor and cancels the wait.
 */
#include "Piattaforma/Sistema/OrologioContinuo.h"

#include <QSocketNotifier>
#include <QTimer>

#include <sys/timerfd.h>
#include <unistd.h>

namespace sistema {

namespace {

// One armed timerfd; reports once, then goes.
class Sveglia final : public QObject {
public:
    Sveglia(int descrittore, QObject* contesto, std::function<void()> fatto)
        : QObject(contesto)
        , descrittore_(descrittore)
        , notifica(descrittore, QSocketNotifier::Read, this)
        , fatto_(std::move(fatto))
    {
        connect(&notifica, &QSocketNotifier::activated, this, &Sveglia::suona);
    }
    ~Sveglia() override { ::close(descrittore_); }

private:
    void suona()
    {
        // The descriptor is never read, so it stays readable and would activate the notifier
        // again.
        notifica.setEnabled(false);
        // Moved to a local because the callback may delete the context, and this object with it;
        // no member is touched after the call.
        const auto chiama = std::move(fatto_);
        deleteLater();
        chiama();
    }

    const int descrittore_;
    QSocketNotifier notifica;
    std::function<void()> fatto_;
};

int armata(std::chrono::milliseconds durata)
{
    const int fd = ::timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0)
        return -1;
    // Whole seconds and a remainder below one second: 1500 ms gives 1 s and 500000000 ns, 0 ms
    // gives 0 s and 1 ns.
    const auto secondi = std::chrono::duration_cast<std::chrono::seconds>(durata);
    const auto resto = std::chrono::duration_cast<std::chrono::nanoseconds>(durata - secondi);
    itimerspec quando{};
    quando.it_value.tv_sec = secondi.count();
    // A zero value would disarm the timer.
    quando.it_value.tv_nsec = std::max<long>(resto.count(), secondi.count() > 0 ? 0 : 1);
    if (::timerfd_settime(fd, 0, &quando, nullptr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

class OrologioDiSistema final : public OrologioContinuo {
public:
    void attendi(std::chrono::milliseconds durata, QObject* contesto, std::function<void()> fatto) override
    {
        const int fd = armata(durata);
        if (fd >= 0)
            new Sveglia(fd, contesto, std::move(fatto));
        else
            QTimer::singleShot(durata, Qt::PreciseTimer, contesto, std::move(fatto));
    }
};

} // namespace

OrologioContinuo& OrologioContinuo::diSistema()
{
    static OrologioDiSistema orologio;
    return orologio;
}

} // namespace sistema
