/*
 * Lets one process at a time hold a folder, through an exclusive lock on a file there that also
 * carries the holder's pid. The process that gets the lock listens on a local socket for later
 * copies. One that finds it taken sends its URLs over that socket and exits, so controlla does not
 * return in it. collega comes after controlla, because it connects the listener that controlla
 * creates.
 */
#include "Zelbrani/Servizi/UnaSolaCopia.h"

#include "Piattaforma/Sistema/Registro.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace UnaSolaCopia {

namespace {

// Never closed: the lock lasts exactly as long as the process.
int descrittore = -1;
// Null until controlla has the lock and a socket path; it stays set even when listening fails.
std::unique_ptr<RichiamoCopia> ascolto;

const QLoggingCategory& registro()
{
    return sistema::categoria("Avvio");
}

// Inode numbers repeat across file systems, so the device must match too.
bool stessoFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void scriviPid(int fd)
{
    // Emptied first because a shorter number would leave old digits behind: "99" written over
    // "12345" would read "99", a line break, then "45". The lock does not depend on this text, so
    // a failed write is ignored.
    const QByteArray testo = QByteArray::number(::getpid()) + '\n';
    if (::ftruncate(fd, 0) != 0)
        return;
    [[maybe_unused]] const auto scritti = ::pwrite(fd, testo.constData(), size_t(testo.size()), 0);
}

void ascoltaAltreCopie()
{
    const auto percorso = RichiamoCopia::percorso();
    if (!percorso) {
        qCInfo(registro, "Nessuna cartella XDG_RUNTIME_DIR: le copie avviate dopo non potranno passarmi indirizzi");
        return;
    }
    ascolto = std::make_unique<RichiamoCopia>();
    if (!ascolto->ascolta(*percorso))
        qCWarning(registro, "Presa per le altre copie non aperta: %s", qPrintable(*percorso));
}

[[noreturn]] void cediAllAltra(const std::optional<qint32>& pid, const QStringList& url)
{
    // The pid from the file only serves the log message below; whom to call is decided by the
    // socket path alone.
    const bool conta = pid && pidConta(*pid);
    ::close(descrittore);
    descrittore = -1;
    qCInfo(registro, "Un'altra copia di Kolva ha già l'archivio: la porto davanti e chiudo questa");
    const auto percorso = RichiamoCopia::percorso();
    const auto raggiunta = percorso ? RichiamoCopia::chiama(*percorso, url) : std::nullopt;
    if (!raggiunta && !url.isEmpty())
        qCWarning(registro, "Nessuna copia risponde: %lld indirizzi persi", qlonglong(url.size()));
    else if (raggiunta && conta && *raggiunta != *pid)
        qCInfo(registro, "La copia che risponde (%d) non è quella del lucchetto (%d)", int(*raggiunta), int(*pid));
    // _exit skips static destructors, exit handlers and the flushing of stdio, so pending output
    // is flushed by hand.
    std::fflush(nullptr);
    ::_exit(0);
}

} // namespace

bool serveLucchetto(const QStringList& argomenti)
{
    return !argomenti.contains(QStringLiteral("--dati-prova"));
}

void controlla(const QString& cartella, const QStringList& url)
{
    // O_CREAT makes the file but not its folder, which may not exist on a first start.
    QDir().mkpath(cartella);
    const QByteArray percorso = QFile::encodeName(QDir(cartella).filePath(QStringLiteral("Zelbrani.lucchetto")));
    // Not inherited by children (a program started through xdg-open would keep the lock), and
    // a planted link is refused rather than followed and truncated.
    descrittore = ::open(percorso.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descrittore < 0) {
        sistema::errore(registro(),
                        QStringLiteral("Lucchetto non aperto: ") + QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // LOCK_NB fails at once instead of waiting for the other copy to quit. A file left by a
    // crashed copy does not block, since the kernel drops the lock with its process. The pid is
    // read before cediAllAltra closes the descriptor.
    if (::flock(descrittore, LOCK_EX | LOCK_NB) != 0)
        cediAllAltra(pidScritto(descrittore), url);
    scriviPid(descrittore);
    ascoltaAltreCopie();
}

RichiamoCopia* richiamo()
{
    return ascolto.get();
}

// Opens this copy's own URLs first, with or without a listener. A signal emitted before the
// connections below is lost, so call this before the event loop starts.
void collega(const QStringList& propri, const std::function<void(const QString&)>& apri)
{
    for (const QString& url : propri)
        apri(url);
    if (!ascolto)
        return;
    QObject::connect(ascolto.get(), &RichiamoCopia::attiva, ascolto.get(), &portaDavanti);
    QObject::connect(ascolto.get(), &RichiamoCopia::url, ascolto.get(), apri);
}

void portaDavanti()
{
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (!finestra->isVisible())
            continue;
        // Clears only the minimized bit, so a maximized window comes back maximized.
        finestra->setWindowState(finestra->windowState() & ~Qt::WindowMinimized);
        finestra->raise();
        finestra->activateWindow();
    }
}

QStringList urlTraArgomenti(const QStringList& argomenti)
{
    QStringList url;
    // Index 0 is the program name. Whatever does not start with a dash counts, with no check of
    // its form: "kolva --dati-prova x" gives "x".
    for (qsizetype i = 1; i < argomenti.size(); ++i) {
        if (!argomenti[i].startsWith(u'-'))
            url << argomenti[i];
    }
    return url;
}

std::optional<qint32> pidScritto(int fd)
{
    char buffer[32] = {};
    const ssize_t letti = ::pread(fd, buffer, 31, 0);
    // Empty when the holder has the lock but has not yet written its number.
    if (letti <= 0)
        return std::nullopt;
    const QString testo = QString::fromUtf8(buffer, letti).trimmed();
    if (testo.isEmpty())
        return std::nullopt;
    // One leading sign is allowed, but a sign alone is no number.
    const qsizetype cifre = testo.front() == u'+' || testo.front() == u'-' ? 1 : 0;
    if (cifre == testo.size())
        return std::nullopt;
    for (qsizetype i = cifre; i < testo.size(); ++i) {
        if (testo[i] < u'0' || testo[i] > u'9')
            return std::nullopt;
    }
    // The text is all digits by now, so this fails only on overflow, as with 4294967296.
    bool ok = false;
    const qint32 valore = testo.toInt(&ok, 10);
    return ok ? std::optional(valore) : std::nullopt;
}

bool pidConta(qint32 pid)
{
    // Our own number can stand in the file when an earlier process had the same one.
    if (pid <= 0 || pid == ::getpid())
        return false;
    const QByteArray proc = "/proc/" + QByteArray::number(pid);
    struct stat suo {
    }, nostro{}, processo{};
    // The system reuses process numbers, so a live pid proves little. It counts only if it runs
    // the same executable as we do and belongs to our user.
    return ::stat((proc + "/exe").constData(), &suo) == 0 && ::stat("/proc/self/exe", &nostro) == 0
        && stessoFile(suo, nostro) && ::stat(proc.constData(), &processo) == 0 && processo.st_uid == ::getuid();
}

} // namespace UnaSolaCopia
