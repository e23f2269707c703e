/*
 * Reads the model server's settings, tells whether an address is on this computer and builds
 * endpoint addresses. Reading does not judge the address: `indirizzoLocale` is a separate check
 * for the caller to make.
 */
#include "Piattaforma/Linguaggio/ImpostazioniServer.h"

#include <QHostAddress>
#include <QSettings>

namespace linguaggio {

std::optional<ImpostazioniServer> ImpostazioniServer::leggi(const QSettings& impostazioni)
{
    return leggi(impostazioni.value("linguaggio/indirizzo"), impostazioni.value("linguaggio/modello"),
                 impostazioni.value("linguaggio/limiteSecondi"));
}

std::optional<ImpostazioniServer> ImpostazioniServer::leggi(const QVariant& valoreIndirizzo, const QVariant& modello,
                                                            const QVariant& limiteSecondi)
{
    const QString indirizzo = valoreIndirizzo.toString().trimmed();
    if (indirizzo.isEmpty())
        return std::nullopt;
    ImpostazioniServer letto;
    letto.indirizzo = QUrl(indirizzo);
    letto.modello = modello.toString().trimmed();
    bool numero = false;
    const int secondi = limiteSecondi.toInt(&numero);
    // Text that is not a number, zero or a negative value leaves the default of 120 seconds.
    if (numero && secondi > 0)
        letto.limiteRisposta = std::chrono::seconds(secondi);
    return letto;
}

bool ImpostazioniServer::indirizzoLocale(const QUrl& indirizzo)
{
    if (!indirizzo.isValid() || (indirizzo.scheme() != "http" && indirizzo.scheme() != "https"))
        return false;
    const QString host = indirizzo.host();
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress numerico(host);
    return !numerico.isNull() && numerico.isLoopback();
}

QUrl ImpostazioniServer::endpoint(const QString& nome) const
{
    QUrl url = indirizzo;
    QString percorso = url.path();
    // Trailing slashes go first, or "/v1/" would not be recognised below. With the name "models",
    // "/v1/" becomes "/v1", then empty, then "/v1/models"; a path "/api" gives "/api/v1/models".
    while (percorso.endsWith('/'))
        percorso.chop(1);
    if (percorso.endsWith(QStringLiteral("/v1")))
        percorso.chop(3);
    url.setPath(percorso + QStringLiteral("/v1/") + nome);
    // A null string removes the query altogether, where an empty one would leave a bare question
    // mark; the fragment works alike.
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

} // namespace linguaggio
