#include "Piattaforma/Linguaggio/ImpostazioniServer.h"

#include <QHostAddress>
#include <QSettings>

namespace linguaggio {

std::optional<ImpostazioniServer> ImpostazioniServer::leggi(const QSettings& impostazioni)
{
    const QString indirizzo = impostazioni.value("linguaggio/indirizzo").toString().trimmed();
    if (indirizzo.isEmpty())
        return std::nullopt;
    ImpostazioniServer letto;
    letto.indirizzo = QUrl(indirizzo);
    letto.modello = impostazioni.value("linguaggio/modello").toString().trimmed();
    bool numero = false;
    const int secondi = impostazioni.value("linguaggio/limiteSecondi").toInt(&numero);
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
    while (percorso.endsWith('/'))
        percorso.chop(1);
    if (percorso.endsWith(QStringLiteral("/v1")))
        percorso.chop(3);
    url.setPath(percorso + QStringLiteral("/v1/") + nome);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

} // namespace linguaggio
