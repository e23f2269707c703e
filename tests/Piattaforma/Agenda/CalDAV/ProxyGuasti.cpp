/*
 * Accepts HTTP requests on a loopback port, records them, and either answers with a made-up
 * failure or forwards them to the real server and alters the reply on its way back. leggi collects
 * a request until it is whole, takes the first matching rule from regolaPer and passes on to
 * inoltra whatever the server must see. A connection carries one exchange: the proxy closes it
 * after answering, and inoltra takes the server's own close as the end of the reply. Everything
 * runs from socket signals, so the owning thread must keep its event loop turning.
 */
#include "ProxyGuasti.h"

#include <QHostAddress>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>

namespace {

struct RispostaGrezza {
    QByteArray testa;
    QByteArray corpo;
};

// The head comes back without the blank line that ends it, which ricomponi puts back. Bytes with
// no blank line count as all head and an empty body.
RispostaGrezza separa(const QByteArray& r)
{
    const qsizetype fine = r.indexOf("\r\n\r\n");
    return fine < 0 ? RispostaGrezza{r, {}} : RispostaGrezza{r.left(fine), r.mid(fine + 4)};
}

QByteArray ricomponi(QByteArray testa, const QByteArray& corpo)
{
    // The match starts at the line break before the header and stops at the next carriage return,
    // so the neighbouring lines stay whole. The old length has to go because the body may have
    // changed: the body "no" gets Content-Length: 2. Latin-1 maps each byte to one character and
    // back, so the rest of the head is unchanged.
    static const QRegularExpression lunghezza(QStringLiteral("\r\nContent-Length:[^\r]*"),
                                              QRegularExpression::CaseInsensitiveOption);
    testa = QString::fromLatin1(testa).remove(lunghezza).toLatin1();
    return testa + "\r\nContent-Length: " + QByteArray::number(corpo.size()) + "\r\n\r\n" + corpo;
}

// Keeps the collection's own entry (the one whose href is the request path) and no item.
QByteArray senzaVoci(const QByteArray& corpo, const QByteArray& percorso)
{
    // The lazy match ends at the nearest closing tag, so each entry is judged alone; a greedy one
    // would swallow the whole listing. The dot must also match line breaks, as an entry may span
    // lines.
    static const QRegularExpression risposta(QStringLiteral("<response>.*?</response>"),
                                             QRegularExpression::DotMatchesEverythingOption);
    QString testo = QString::fromUtf8(corpo);
    QString fuori;
    qsizetype da = 0;
    for (auto it = risposta.globalMatch(testo); it.hasNext();) {
        const auto m = it.next();
        // da marks the first character not yet copied. Text between entries is kept even when an
        // entry is dropped, so the enclosing XML stays well formed.
        fuori += testo.mid(da, m.capturedStart() - da);
        if (m.captured().contains(QStringLiteral("<href>") + QString::fromUtf8(percorso) + QStringLiteral("</href>")))
            fuori += m.captured();
        da = m.capturedEnd();
    }
    return (fuori + testo.mid(da)).toUtf8();
}

QByteArray senzaToken(const QByteArray& corpo)
{
    static const QRegularExpression token(QStringLiteral("<sync-token>[^<]*</sync-token>"));
    return QString::fromUtf8(corpo).remove(token).toUtf8();
}

} // namespace

ProxyGuasti::ProxyGuasti(quint16 portaServer) : portaServer_(portaServer)
{
    // Port 0 lets the system pick a free port, which indirizzo then reads back from the server.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = server_.nextPendingConnection()) {
            s->setParent(this);
            connect(s, &QTcpSocket::readyRead, this, [this, s] { leggi(s); });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

QUrl ProxyGuasti::indirizzo() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort()));
}

int ProxyGuasti::contaRichieste(const QByteArray& metodo, const QByteArray& percorso) const
{
    int n = 0;
    for (const QByteArray& r : richieste_) {
        // The space after the method makes it match whole, while the path may be any part of the
        // line. The default empty path is contained in every line, so it counts the method alone.
        if (r.startsWith(metodo + ' ') && r.contains(percorso))
            ++n;
    }
    return n;
}

std::optional<ProxyGuasti::Regola> ProxyGuasti::regolaPer(const QByteArray& metodo, const QByteArray& percorso,
                                                          const QByteArray& corpo)
{
    for (qsizetype i = 0; i < regole_.size(); ++i) {
        Regola& r = regole_[i];
        if ((!r.metodo.isEmpty() && r.metodo != metodo) || (!r.percorso.isEmpty() && !percorso.contains(r.percorso))
            || (!r.corpo.isEmpty() && !corpo.contains(r.corpo)))
            continue;
        // The copy is taken before removeAt, which would leave r dangling. With volte 2 the first
        // match leaves 1 and the second removes the rule; -1 is never counted down, so the rule
        // stays until pulisci.
        const Regola trovata = r;
        if (r.volte > 0 && --r.volte == 0)
            regole_.removeAt(i);
        return trovata;
    }
    return std::nullopt;
}

void ProxyGuasti::leggi(QTcpSocket* cliente)
{
    // A request may arrive in several pieces, so the bytes so far are kept on the socket itself
    // and every connection has its own buffer.
    QByteArray dati = cliente->property("dati").toByteArray() + cliente->readAll();
    cliente->setProperty("dati", dati);
    const qsizetype fineTesta = dati.indexOf("\r\n\r\n");
    if (fineTesta < 0)
        return;
    qsizetype lunghezza = 0;
    for (const QByteArray& riga : dati.left(fineTesta).split('\n')) {
        // 15 is the length of "content-length:"; trimmed also drops the carriage return left by
        // splitting at line feeds. Without this header the body counts as empty.
        if (riga.toLower().startsWith("content-length:"))
            lunghezza = riga.mid(15).trimmed().toLongLong();
    }
    if (dati.size() < fineTesta + 4 + lunghezza)
        return;
    // Emptied so that a later readyRead on this socket does not handle the same request again.
    cliente->setProperty("dati", QByteArray());
    const QList<QByteArray> prima = dati.left(dati.indexOf("\r\n")).split(' ');
    const QByteArray metodo = prima.value(0);
    const QByteArray percorso = prima.value(1);
    // Recorded before any fault applies, so the counts include requests that never reach the
    // server.
    richieste_.append(metodo + ' ' + percorso);
    teste_.append(dati.left(fineTesta));
    const auto regola = regolaPer(metodo, percorso, dati.mid(fineTesta + 4, lunghezza));
    std::optional<Guasto> guasto;
    if (regola)
        guasto = regola->guasto;
    // The other client's action ends before the request is forwarded, so the server sees its
    // change first. Such a rule must set the function, since calling an empty std::function
    // throws. regola is a copy, so the action may change the rules.
    if (guasto == Guasto::intanto)
        regola->intanto();
    if (guasto == Guasto::errore500) {
        cliente->write(ricomponi("HTTP/1.1 500 Errore\r\nConnection: close", "guasto"));
        cliente->disconnectFromHost();
        return;
    }
    if (guasto == Guasto::vietato) {
        cliente->write(ricomponi("HTTP/1.1 403 Vietato\r\nConnection: close", "no"));
        cliente->disconnectFromHost();
        return;
    }
    if (guasto == Guasto::altrove) {
        cliente->write(
            ricomponi("HTTP/1.1 301 Altrove\r\nLocation: " + altrove_.toEncoded() + "\r\nConnection: close", {}));
        cliente->disconnectFromHost();
        return;
    }
    // Only the sync report is refused here; other requests go on, and inoltra strips the tokens
    // from their answers.
    if (guasto == Guasto::senzaToken && metodo == "REPORT" && dati.mid(fineTesta).contains("sync-collection")) {
        cliente->write(ricomponi("HTTP/1.1 501 Non previsto\r\nConnection: close", {}));
        cliente->disconnectFromHost();
        return;
    }
    inoltra(cliente, dati.left(fineTesta + 4 + lunghezza), guasto, percorso);
}

void ProxyGuasti::inoltra(QTcpSocket* clienteGrezzo, const QByteArray& richiesta, std::optional<Guasto> guasto,
                          const QByteArray& percorso)
{
    auto* server = new QTcpSocket(this);
    // The client may hang up and be deleted while the server is still working, and the guarded
    // pointer then turns null.
    QPointer<QTcpSocket> cliente(clienteGrezzo);
    auto risposta = std::make_shared<QByteArray>();
    connect(server, &QTcpSocket::readyRead, server, [server, risposta] { risposta->append(server->readAll()); });
    connect(server, &QTcpSocket::disconnected, this, [=] {
        // Picks up bytes that arrived with the close and were not yet announced by readyRead.
        risposta->append(server->readAll());
        server->deleteLater();
        if (!cliente || cliente->state() != QAbstractSocket::ConnectedState)
            return;
        RispostaGrezza r = separa(*risposta);
        QByteArray fuori = *risposta;
        if (guasto == Guasto::rispostaPersa) {
            cliente->abort();
            return;
        }
        if (guasto == Guasto::troncata) {
            // With a head of 200 bytes, the 4 of the blank line and a body of 101, 305 - 50 - 1 =
            // 254 bytes go out, 50 of them body. The head still announces 101, so the client can
            // tell that the answer was cut. The flush must come before abort, which discards
            // unsent data.
            fuori = risposta->left(risposta->size() - r.corpo.size() / 2 - 1);
            cliente->write(fuori);
            cliente->flush();
            cliente->abort();
            return;
        }
        if (guasto == Guasto::vuota)
            fuori = ricomponi(r.testa, senzaVoci(r.corpo, percorso));
        else if (guasto == Guasto::senzaToken)
            fuori = ricomponi(r.testa, senzaToken(r.corpo));
        cliente->write(fuori);
        cliente->disconnectFromHost();
    });
    QByteArray inviata = richiesta;
    // A body the proxy rewrites must come as text, not compressed.
    if (guasto == Guasto::vuota || guasto == Guasto::senzaToken) {
        static const QRegularExpression compressione(QStringLiteral("\r\nAccept-Encoding:[^\r]*"),
                                                     QRegularExpression::CaseInsensitiveOption);
        inviata = QString::fromLatin1(inviata).remove(compressione).toLatin1();
    }
    // A server that is down leaves the account without an answer, as a network outage would.
    connect(server, &QTcpSocket::errorOccurred, this, [=] {
        // Qt also reports the server's normal close as an error, while the socket still counts as
        // connected; the disconnected handler deals with that case.
        if (server->state() == QAbstractSocket::ConnectedState)
            return;
        server->deleteLater();
        if (cliente)
            cliente->abort();
    });
    server->connectToHost(QHostAddress::LocalHost, portaServer_);
    connect(server, &QTcpSocket::connected, server, [server, inviata] { server->write(inviata); });
}
