/*
 * Passes an activation request and links between processes of the same user over a local socket.
 * The calling side, chiama, sends one "attiva" line and then one "url" line per link; the
 * listening side turns each line it knows into a signal and ignores others. Both ends check the
 * peer's user before any line is exchanged.
 */
#include "Zelbrani/Servizi/RichiamoCopia.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTimer>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr QByteArrayView comandoAttiva = "attiva\n";
constexpr QByteArrayView prefissoUrl = "url ";
// A peer that keeps a connection open without finishing a line is dropped after this.
constexpr int pazienzaMs = 5000;
// The activation line counts too, which leaves room for 63 links in one connection.
constexpr int righePerChiamata = 64;

// The peer's process id when it runs as our own user.
std::optional<pid_t> pidSeNostro(qintptr descrittore)
{
    ucred credenziali{};
    socklen_t lunghezza = sizeof credenziali;
    if (::getsockopt(int(descrittore), SOL_SOCKET, SO_PEERCRED, &credenziali, &lunghezza) != 0
        || credenziali.uid != ::getuid())
        return std::nullopt;
    return credenziali.pid;
}

QByteArray righe(const QStringList& url)
{
    QByteArray messaggio = comandoAttiva.toByteArray();
    for (const QString& testo : url) {
        const QByteArray riga = prefissoUrl.toByteArray() + testo.toUtf8() + '\n';
        // A line break inside a link would split it into two commands. Such links, and those too
        // long with prefix and newline counted, are left out while the rest are sent.
        if (riga.size() <= RichiamoCopia::rigaMassima && !testo.contains(u'\n') && !testo.contains(u'\r'))
            messaggio += riga;
    }
    return messaggio;
}

} // namespace

std::optional<QString> RichiamoCopia::percorso()
{
    const QString cartella = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An unset variable gives an empty string, which is not an absolute path.
    if (!QDir::isAbsolutePath(cartella))
        return std::nullopt;
    const QString percorso = QDir::cleanPath(cartella) + QStringLiteral("/it.tembrix.Zelbrani.copia");
    // Measured in encoded bytes, with one kept for the closing null: a 108-byte sun_path allows
    // 107.
    if (QFile::encodeName(percorso).size() >= qsizetype(sizeof(sockaddr_un::sun_path)))
        return std::nullopt;
    return percorso;
}

std::optional<pid_t> RichiamoCopia::chiama(const QString& percorso, const QStringList& url, int attesaMs)
{
    QLocalSocket presa;
    presa.connectToServer(percorso);
    if (!presa.waitForConnected(attesaMs))
        return std::nullopt;
    const auto pid = pidSeNostro(presa.socketDescriptor());
    // Our own process id means that we reached our own server, so there is nobody to hand over to.
    if (!pid || *pid == ::getpid()) {
        presa.abort();
        return std::nullopt;
    }
    presa.write(righe(url));
    presa.flush();
    // The limit attesaMs applies to each wait, not to the whole call.
    while (presa.bytesToWrite() > 0 && presa.waitForBytesWritten(attesaMs)) { }
    presa.disconnectFromServer();
    return pid;
}

RichiamoCopia::RichiamoCopia(QObject* genitore) : QObject(genitore)
{
    // Must be set before listen, which creates the socket with these rights.
    server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server, &QLocalServer::newConnection, this, &RichiamoCopia::accetta);
}

bool RichiamoCopia::ascolta(const QString& percorso)
{
    // A socket file left by a process that ended would make listen fail.
    QLocalServer::removeServer(percorso);
    return server.listen(percorso);
}

void RichiamoCopia::accetta()
{
    while (QLocalSocket* presa = server.nextPendingConnection()) {
        connect(presa, &QLocalSocket::disconnected, presa, &QObject::deleteLater);
        if (!pidSeNostro(presa->socketDescriptor())) {
            presa->abort();
            presa->deleteLater();
            continue;
        }
        // Kept on the socket, so the count runs on across several readyRead signals.
        presa->setProperty("righe", 0);
        connect(presa, &QLocalSocket::readyRead, this, [this, presa] { leggi(presa); });
        QTimer::singleShot(pazienzaMs, presa, [presa] { presa->abort(); });
        // Data may have arrived before readyRead was connected, and no new signal would announce
        // it.
        leggi(presa);
    }
}

void RichiamoCopia::leggi(QLocalSocket* presa)
{
    while (presa->canReadLine()) {
        const int lette = presa->property("righe").toInt() + 1;
        presa->setProperty("righe", lette);
        const QByteArray riga = presa->readLine(rigaMassima + 1);
        // A line cut by the length limit comes back without its newline; that, or a 65th line,
        // ends the connection.
        if (!riga.endsWith('\n') || lette > righePerChiamata) {
            presa->abort();
            return;
        }
        if (riga == comandoAttiva)
            emit attiva();
        else if (riga.startsWith(prefissoUrl))
            emit url(QString::fromUtf8(riga.sliced(prefissoUrl.size(), riga.size() - prefissoUrl.size() - 1)));
    }
    // What remains is an unfinished line; past the limit it is dropped, so the buffer cannot keep
    // growing.
    if (presa->bytesAvailable() > rigaMassima)
        presa->abort();
}
