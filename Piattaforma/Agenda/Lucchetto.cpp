/*
 * Takes the lock by trying without blocking, over and over, until it succeeds or the time is up;
 * closing the descriptor gives it back.
 */
#include "Piattaforma/Agenda/Lucchetto.h"

#include "Piattaforma/Agenda/Errore.h"

#include <QElapsedTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace agenda {

namespace {

[[noreturn]] void fallisci(const char* cosa, int numero)
{
    throw Errore(CodiceErrore::interno,
                 QStringLiteral("%1: %2").arg(QLatin1String(cosa), QString::fromLocal8Bit(std::strerror(numero))));
}

} // namespace

Lucchetto::Lucchetto(const QString& percorso, int attesaMs)
{
    // Close-on-exec matters: a program started meanwhile would otherwise inherit the descriptor
    // and keep the lock held after this process closes its own.
    descrittore_ = ::open(percorso.toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descrittore_ < 0)
        fallisci("lucchetto", errno);
    // flock has no timeout of its own; a holder only keeps it while it opens the file.
    QElapsedTimer attesa;
    attesa.start();
    while (::flock(descrittore_, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno. The close is needed since a constructor
        // that throws never runs its destructor.
        const int numero = errno;
        if ((numero != EWOULDBLOCK && numero != EINTR) || attesa.hasExpired(attesaMs)) {
            ::close(descrittore_);
            fallisci("lucchetto", numero);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

Lucchetto::~Lucchetto()
{
    rilascia();
}

void Lucchetto::rilascia()
{
    if (descrittore_ < 0)
        return;
    ::close(descrittore_);
    // Makes a second release, or the destructor after one, do nothing.
    descrittore_ = -1;
}

} // namespace agenda
