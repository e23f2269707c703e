/*
 * Turns termination signals into Qt signals through a socket pair. The handler writes the signal's
 * number as one byte to one end; a notifier on the other end wakes the event loop, where leggi()
 * emits it. The pair must exist before the handlers go in and be closed only after they are gone,
 * so the destructor undoes the constructor's steps in reverse.
 */
#include "Piattaforma/Sistema/SegnaliUscita.h"

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace sistema {

namespace {

constexpr std::array segnali{SIGTERM, SIGINT, SIGHUP};

// The handler may only write: the pair carries the signal's number to the event loop.
int coppia[2] = {-1, -1};

void gestore(int segnale)
{
    const unsigned char numero = static_cast<unsigned char>(segnale);
    [[maybe_unused]] const ssize_t scritti = ::write(coppia[0], &numero, 1);
}

void installa(void (*azione)(int))
{
    struct sigaction a { };
    a.sa_handler = azione;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_RESTART;
    for (const int segnale : segnali)
        ::sigaction(segnale, &a, nullptr);
}

} // namespace

SegnaliUscita::SegnaliUscita()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, coppia) != 0)
        throw std::system_error(errno, std::generic_category(), "socketpair");
    notifica = std::make_unique<QSocketNotifier>(coppia[1], QSocketNotifier::Read);
    connect(notifica.get(), &QSocketNotifier::activated, this, &SegnaliUscita::leggi);
    installa(gestore);
}

SegnaliUscita::~SegnaliUscita()
{
    // Default actions return first, so that no handler writes to a closed descriptor.
    installa(SIG_DFL);
    notifica.reset();
    ::close(coppia[0]);
    ::close(coppia[1]);
    coppia[0] = coppia[1] = -1;
}

void SegnaliUscita::leggi()
{
    unsigned char numero = 0;
    // The socket is non-blocking: the loop ends once the queued bytes are read.
    while (::read(coppia[1], &numero, 1) == 1)
        emit uscitaRichiesta(numero);
}

} // namespace sistema
