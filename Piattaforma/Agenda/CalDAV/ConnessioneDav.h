#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace agenda {

// How one request ended.
struct EsitoHttp {
    enum class Tipo { risposta, nonRaggiungibile, tempoScaduto, troppoGrande, certificato, fuoriOrigine };
    Tipo tipo = Tipo::nonRaggiungibile;
    int stato = 0;
    QByteArray corpo;
    QByteArray etag;
    QByteArray posizione; // a redirect's Location

    bool riuscito() const { return tipo == Tipo::risposta && stato >= 200 && stato < 300; }
    bool risposto() const { return tipo == Tipo::risposta; }
};

using Intestazioni = QList<QPair<QByteArray, QByteArray>>;

// Requests to one account's server. Only https, with the certificate checked, or plain http to
// this computer; credentials go to the configured origin only, and only paths on it are ever
// asked for. Every answer is bounded in size and in how long it may stall.
class ConnessioneDav {
public:
    ConnessioneDav(std::shared_ptr<QNetworkAccessManager> rete, const QUrl& indirizzo, QString utente,
                   QString password);

    // Why the user's address cannot be used, as a sentence for the page; nothing when it can.
    static std::optional<QString> rifiuto(const QUrl& indirizzo);
    QUrl origine() const { return origine_; }
    // The path the address names, "/" when none.
    QString percorsoIniziale() const;
    // The path an href of the server names, resolved against `base`, when it lies on the origin.
    std::optional<QString> percorso(const QString& href, const QString& base = QStringLiteral("/")) const;

    QCoro::Task<EsitoHttp> invia(QByteArray metodo, QString percorso, QByteArray corpo = {},
                                 Intestazioni intestazioni = {});
    // Follows redirects that stay on the origin, a few at most.
    QCoro::Task<EsitoHttp> inviaSeguendo(QByteArray metodo, QString percorso, QByteArray corpo,
                                         Intestazioni intestazioni);

    static constexpr qint64 limiteByte = 32 * 1024 * 1024;
    // No byte for this long ends the request.
    void impostaAttesa(int ms) { attesaMs_ = ms; }

private:
    std::shared_ptr<QNetworkAccessManager> rete_;
    QUrl indirizzo_;
    QUrl origine_;
    QByteArray credenziali_;
    int attesaMs_ = 30000;
};

} // namespace agenda
