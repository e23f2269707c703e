#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QUrl>

#include <functional>

struct RichiestaRicevuta {
    QByteArray metodo;
    QByteArray percorso;
    QByteArray corpo;
};

struct RispostaProva {
    int stato = 200;
    QByteArray corpo;
    QByteArray intestazioni; // extra header lines, each ended by \r\n
    bool silenzio = false; // keep the connection open and never answer

    static RispostaProva di(int stato, const QByteArray& corpo, const QByteArray& intestazioni = {})
    {
        return {stato, corpo, intestazioni, false};
    }
    static RispostaProva muta() { return {0, {}, {}, true}; }
};

// A loopback HTTP server that answers each request with what the test's function returns.
class ServerProva : public QObject {
    Q_OBJECT

public:
    using Gestore = std::function<RispostaProva(const RichiestaRicevuta&)>;

    explicit ServerProva(Gestore gestore);

    QUrl indirizzo() const;
    const QList<RichiestaRicevuta>& ricevute() const;
    QList<RichiestaRicevuta> ricevuteSu(const QByteArray& percorso) const;
    // Connections closed by the client while this server kept silent.
    int abbandonate() const;

private:
    void leggi(QTcpSocket* socket);

    QTcpServer server;
    Gestore gestore_;
    QList<RichiestaRicevuta> elenco;
    int chiuse = 0;
};
