/*
 * Listens on a loopback port and turns each complete HTTP request into a call of the test's
 * function, whose result it writes back. Bytes gather in the socket's "dati" property until head
 * and body are whole; the request is recorded before the function runs, and the connection closes
 * after one answer. All of it is driven by signals, so the test must let the event loop run.
 */
#include "Supporto/ServerProva.h"

#include <QHostAddress>
#include <QTcpSocket>

ServerProva::ServerProva(Gestore gestore) : gestore_(std::move(gestore))
{
    server.listen(QHostAddress::LocalHost);
    connect(&server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { leggi(socket); });
        }
    });
}

QUrl ServerProva::indirizzo() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()));
}

const QList<RichiestaRicevuta>& ServerProva::ricevute() const
{
    return elenco;
}

QList<RichiestaRicevuta> ServerProva::ricevuteSu(const QByteArray& percorso) const
{
    QList<RichiestaRicevuta> trovate;
    for (const RichiestaRicevuta& r : elenco) {
        if (r.percorso == percorso)
            trovate.append(r);
    }
    return trovate;
}

int ServerProva::abbandonate() const
{
    return chiuse;
}

void ServerProva::leggi(QTcpSocket* socket)
{
    // A request may come in several pieces, so each call adds to what earlier ones left and parses
    // again from the start.
    QByteArray dati = socket->property("dati").toByteArray() + socket->readAll();
    socket->setProperty("dati", dati);
    const qsizetype fineTesta = dati.indexOf("\r\n\r\n");
    if (fineTesta < 0)
        return;
    const QList<QByteArray> righe = dati.left(fineTesta).split('\n');
    qsizetype lunghezza = 0;
    for (const QByteArray& riga : righe) {
        if (riga.toLower().startsWith("content-length:"))
            lunghezza = riga.mid(15).trimmed().toLongLong();
    }
    // The 4 is the length of \r\n\r\n: a head ending at 60 with a body of 10 needs 74 bytes.
    if (dati.size() < fineTesta + 4 + lunghezza)
        return;
    const QList<QByteArray> prima = righe.first().trimmed().split(' ');
    const RichiestaRicevuta richiesta{prima.value(0), prima.value(1), dati.mid(fineTesta + 4, lunghezza)};
    elenco.append(richiesta);
    socket->setProperty("dati", QByteArray());
    const RispostaProva risposta = gestore_(richiesta);
    // A silent answer writes nothing, and the client's later disconnect is what raises the count.
    if (risposta.silenzio) {
        connect(socket, &QTcpSocket::disconnected, this, [this] { ++chiuse; });
        return;
    }
    socket->write("HTTP/1.1 " + QByteArray::number(risposta.stato)
                  + " Esito\r\n"
                    "Content-Type: application/json\r\n"
                    "Content-Length: "
                  + QByteArray::number(risposta.corpo.size())
                  + "\r\n"
                    "Connection: close\r\n"
                  + risposta.intestazioni + "\r\n" + risposta.corpo);
    socket->disconnectFromHost();
}
