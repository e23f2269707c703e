/*
 * Carries a reload request from one process to the running host over a local socket at a fixed
 * path. The asking side opens a raw non-blocking socket, checks who listens and sends one short
 * line. The host's side makes the same check on each connection, waits for a full line and raises
 * its signal only on an exact match.
 */
#include "Piattaforma/WidgetHost/RichiestaRicarica.h"

#include "Piattaforma/WidgetHost/RegistroOspite.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace widgethost {

namespace {

// The line end is part of the message: readLine keeps it, so the comparison covers all 9 bytes.
constexpr QByteArrayView messaggio = "ricarica\n";
constexpr qint64 lunghezzaMassima = 64;

bool stessoUtente(int descrittore)
{
    // The kernel supplies these ids, not the peer's own words. A failed query counts as another
    // user.
    ucred credenziali{};
    socklen_t lunghezza = sizeof credenziali;
    return ::getsockopt(descrittore, SOL_SOCKET, SO_PEERCRED, &credenziali, &lunghezza) == 0
        && credenziali.uid == ::getuid();
}

// An open descriptor, closed when it goes out of scope.
struct Presa {
    const int numero = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    ~Presa()
    {
        if (numero >= 0)
            ::close(numero);
    }
};

// Someone already answers at the path (a live host, not a leftover socket file).
bool risponde(const QString& percorso)
{
    QLocalSocket prova;
    prova.connectToServer(percorso);
    return prova.waitForConnected(100);
}

} // namespace

std::optional<QString> percorsoRicarica()
{
    const QString cartella = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An unset variable reads as an empty string, which is not absolute either, so both cases end
    // here.
    if (!QDir::isAbsolutePath(cartella))
        return std::nullopt;
    const QString percorso = QDir::cleanPath(cartella) + QStringLiteral("/it.tembrix.Zelbrani.ZelbraniWidget.ricarica");
    // The size counts encoded bytes, and one place must stay free for the closing zero: with
    // Linux's 108 bytes the longest path has 107.
    if (QFile::encodeName(percorso).size() >= qsizetype(sizeof(sockaddr_un::sun_path)))
        return std::nullopt;
    return percorso;
}

bool ospiteInAscolto()
{
    const auto percorso = percorsoRicarica();
    return percorso && risponde(*percorso);
}

bool chiediRicarica()
{
    const auto percorso = percorsoRicarica();
    if (!percorso)
        return false;
    const Presa presa;
    if (presa.numero < 0)
        return false;
    // Zeroed first, so the path copied below is followed by a zero; percorsoRicarica has already
    // made sure that it fits.
    sockaddr_un indirizzo{};
    indirizzo.sun_family = AF_UNIX;
    const QByteArray nome = QFile::encodeName(*percorso);
    std::memcpy(indirizzo.sun_path, nome.constData(), size_t(nome.size()));
    // A full backlog answers EAGAIN at once: the request is dropped rather than waited for.
    if (::connect(presa.numero, reinterpret_cast<const sockaddr*>(&indirizzo), sizeof indirizzo) != 0)
        return false;
    if (!stessoUtente(presa.numero))
        return false;
    // A short write counts as failure. MSG_NOSIGNAL turns a peer that has gone into an error
    // instead of a SIGPIPE that would end the caller.
    return ::send(presa.numero, messaggio.data(), size_t(messaggio.size()), MSG_NOSIGNAL | MSG_DONTWAIT)
        == messaggio.size();
}

AscoltoRicarica::AscoltoRicarica(QObject* genitore) : QObject(genitore)
{
    server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server, &QLocalServer::newConnection, this, &AscoltoRicarica::accetta);
}

bool AscoltoRicarica::ascolta()
{
    const auto percorso = percorsoRicarica();
    if (!percorso)
        return false;
    // Qt puts its socket in place with a rename, over whatever is there: ask first.
    if (risponde(*percorso))
        return false;
    // Reached only when nobody answered at the path, so a file there is taken for a leftover.
    QLocalServer::removeServer(*percorso);
    return server.listen(*percorso);
}

void AscoltoRicarica::accetta()
{
    while (QLocalSocket* presa = server.nextPendingConnection()) {
        connect(presa, &QLocalSocket::disconnected, presa, [presa] {
            // What a peer sent without ending its line is no request either.
            if (presa->bytesAvailable() > 0)
                qCWarning(registroOspite()) << "Messaggio incompleto sulla presa di ricarica, scartato";
            presa->deleteLater();
        });
        if (!stessoUtente(int(presa->socketDescriptor()))) {
            qCWarning(registroOspite()) << "Richiesta di ricarica da un altro utente, scartata";
            presa->abort();
            presa->deleteLater();
            continue;
        }
        connect(presa, &QLocalSocket::readyRead, this, [this, presa] { leggi(presa); });
        // Bytes that came before readyRead was connected may bring no further signal, so they are
        // looked at now.
        leggi(presa);
    }
}

void AscoltoRicarica::leggi(QLocalSocket* presa)
{
    if (presa->canReadLine()) {
        if (presa->readLine(lunghezzaMassima) == messaggio)
            emit ricarica();
        else
            qCWarning(registroOspite()) << "Messaggio sconosciuto sulla presa di ricarica, scartato";
        // One message per connection: whatever follows goes unread.
        presa->readAll();
        presa->disconnectFromServer();
    } else if (presa->bytesAvailable() >= lunghezzaMassima) {
        // There are 64 bytes or more and no line end, so this cannot be the request. With fewer
        // bytes nothing happens until the next readyRead.
        qCWarning(registroOspite()) << "Messaggio troppo lungo sulla presa di ricarica, scartato";
        // Emptied before the abort, so the disconnected handler does not also report an incomplete
        // message.
        presa->readAll();
        presa->abort();
        presa->deleteLater();
    }
}

} // namespace widgethost
