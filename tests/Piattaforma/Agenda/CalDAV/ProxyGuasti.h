#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

// A loopback proxy in front of the test's server that breaks, on request, the answers the
// account gets: lost after the server acted, replaced by a 500, cut short, emptied of items,
// stripped of sync tokens, or turned into a redirect elsewhere. It keeps each request's head.
class ProxyGuasti : public QObject {
    Q_OBJECT
public:
    enum class Guasto {
        rispostaPersa, // the server acts, the answer never arrives
        errore500, // the server is not asked
        troncata, // half the body, then the connection drops
        vuota, // a listing without a single item
        senzaToken, // no sync-token anywhere; a sync report is not supported
        altrove, // a redirect to another origin
        vietato, // a lasting refusal: 403, the server is not asked
        intanto, // another client acts on the server first, then the request goes on untouched
    };
    struct Regola {
        QByteArray metodo; // empty: every method
        QByteArray percorso; // a part of the path; empty: every path
        Guasto guasto;
        int volte = -1; // -1: for ever
        QByteArray corpo = {}; // a part of the body; empty: any body
        std::function<void()> intanto = {}; // what the other client does
    };

    explicit ProxyGuasti(quint16 portaServer);

    QUrl indirizzo() const;
    void aggiungi(const Regola& r) { regole_.append(r); }
    // Where the redirects point.
    void impostaAltrove(const QUrl& u) { altrove_ = u; }
    void pulisci() { regole_.clear(); }
    // "METHOD path" of every request seen, and every head in full.
    const QList<QByteArray>& richieste() const { return richieste_; }
    const QList<QByteArray>& teste() const { return teste_; }
    int contaRichieste(const QByteArray& metodo, const QByteArray& percorso = {}) const;

private:
    void leggi(QTcpSocket* cliente);
    void inoltra(QTcpSocket* cliente, const QByteArray& richiesta, std::optional<Guasto> guasto,
                 const QByteArray& percorso);
    std::optional<Regola> regolaPer(const QByteArray& metodo, const QByteArray& percorso, const QByteArray& corpo);

    QTcpServer server_;
    quint16 portaServer_;
    QList<Regola> regole_;
    QList<QByteArray> richieste_;
    QList<QByteArray> teste_;
    QUrl altrove_ = QUrl(QStringLiteral("http://203.0.113.9/prova/"));
};
