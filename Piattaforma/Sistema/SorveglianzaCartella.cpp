/*
 * Watches one folder through inotify and folds its events into two flags. raccogli() drains the
 * descriptor into the flags; consegna() clears them and emits a single cambiata() for the lot. The
 * notifier calls consegna() when events arrive. ancoraLi() may read them earlier, and then queues
 * the same delivery itself, because the notifier does not fire for events already read.
 */
#include "Piattaforma/Sistema/SorveglianzaCartella.h"

#include <QFile>

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace sistema {

namespace {

constexpr uint32_t contenuto = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE;
constexpr uint32_t seStessa = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;

} // namespace

std::unique_ptr<SorveglianzaCartella> SorveglianzaCartella::apri(const QString& cartella)
{
    const int descrittore = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (descrittore < 0)
        return nullptr;
    if (::inotify_add_watch(descrittore, QFile::encodeName(cartella).constData(),
                            contenuto | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR)
        < 0) {
        // close() may overwrite errno, which tells the caller the reason.
        const int causa = errno;
        ::close(descrittore);
        errno = causa;
        return nullptr;
    }
    return std::unique_ptr<SorveglianzaCartella>(new SorveglianzaCartella(descrittore));
}

SorveglianzaCartella::SorveglianzaCartella(int descrittore)
    : descrittore_(descrittore)
    , notifica(descrittore, QSocketNotifier::Read)
{
    connect(&notifica, &QSocketNotifier::activated, this, &SorveglianzaCartella::consegna);
}

SorveglianzaCartella::~SorveglianzaCartella()
{
    chiudi();
}

void SorveglianzaCartella::chiudi()
{
    if (descrittore_ < 0)
        return;
    notifica.setEnabled(false);
    ::close(descrittore_);
    descrittore_ = -1;
}

bool SorveglianzaCartella::ancoraLi()
{
    // Flags already set mean that a delivery is queued, so only the step from empty to set queues
    // one.
    const bool primaVuota = !cambiamenti && !sparita;
    raccogli();
    if (primaVuota && (cambiamenti || sparita))
        QMetaObject::invokeMethod(this, &SorveglianzaCartella::consegna, Qt::QueuedConnection);
    // The flags outlive the descriptor, so the queued delivery still reports the loss.
    if (sparita)
        chiudi();
    return attiva();
}

void SorveglianzaCartella::raccogli()
{
    if (!attiva())
        return;
    alignas(inotify_event) char blocco[8192];
    for (;;) {
        const ssize_t letti = ::read(descrittore_, blocco, sizeof blocco);
        if (letti < 0 && errno == EINTR)
            continue;
        if (letti <= 0)
            break;
        for (ssize_t posto = 0; posto < letti;) {
            const auto* evento = reinterpret_cast<const inotify_event*>(blocco + posto);
            cambiamenti |= (evento->mask & contenuto) != 0;
            sparita |= (evento->mask & seStessa) != 0;
            // Records vary in length: a header plus `len` bytes for the name, padding included.
            posto += ssize_t(sizeof(inotify_event) + evento->len);
        }
    }
}

void SorveglianzaCartella::consegna()
{
    // A delivery that ancoraLi() queued runs later: what the kernel queued meanwhile,
    // the folder going away above all, belongs in it.
    raccogli();
    const bool cera = cambiamenti || sparita;
    const bool andata = sparita;
    // Flags are cleared and the watch is closed before the signal, so a receiver already finds
    // attiva() false.
    cambiamenti = sparita = false;
    if (andata)
        chiudi();
    if (cera)
        emit cambiata(andata);
}

} // namespace sistema
