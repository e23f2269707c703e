/*
 * Runs one update check at a time, from the feed request to a single outcome. controlla uses puo_
 * as its lock and either fails at once or starts a request. The reply's signals lead to
 * leggiRisposta or straight to chiudi, and both ways end in concludi, which tells the delegate,
 * frees the lock and, for a check the user asked for, emits the outcome. The wait takes place in
 * the event loop, so controlla returns before the reply is read.
 */
#include "Piattaforma/Sistema/Aggiornamenti.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace sistema::aggiornamenti {

namespace {

constexpr qsizetype versioneMassima = 64;

// The display version of the feed, when it names one.
std::optional<QString> versioneDelFeed(const QByteArray& corpo)
{
    QJsonParseError errore{};
    const QJsonDocument documento = QJsonDocument::fromJson(corpo, &errore);
    if (errore.error != QJsonParseError::NoError || !documento.isObject())
        return std::nullopt;
    const QJsonValue valore = documento.object().value(QStringLiteral("versione"));
    const QString testo = valore.toString().trimmed();
    if (!valore.isString() || testo.isEmpty() || testo.size() > versioneMassima)
        return std::nullopt;
    qsizetype fine = 0;
    // fromString stops at the first character that does not fit, so fine must reach the end:
    // "2.1beta" stops at 3 of 7 and is refused.
    if (QVersionNumber::fromString(testo, &fine).isNull() || fine != testo.size())
        return std::nullopt;
    return testo;
}

} // namespace

Controllore::Controllore(Delegato& delegato, std::shared_ptr<QSettings> impostazioni, QVersionNumber nostra,
                         std::chrono::milliseconds attesa, QObject* genitore)
    : QObject(genitore)
    , delegato_(delegato)
    , impostazioni_(std::move(impostazioni))
    , nostra_(std::move(nostra))
    , attesa_(attesa)
{
    // A redirect from https to http is refused, so the scheme check in controlla holds for later
    // hops too.
    rete.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

bool Controllore::controlliAutomatici() const
{
    return impostazioni_->value(chiaveAutomatici).toString() != QLatin1String("false");
}

void Controllore::impostaControlliAutomatici(bool attivi)
{
    impostazioni_->setValue(chiaveAutomatici, attivi ? QStringLiteral("true") : QStringLiteral("false"));
}

void Controllore::avvia()
{
    // Without this guard, a second call during a check would set puo_ again and let another check
    // start beside it.
    if (avviato)
        return;
    avviato = true;
    impostaPuo(true);
}

void Controllore::controllaInBackground()
{
    controlla(false);
}

void Controllore::controllaAggiornamenti()
{
    controlla(true);
}

void Controllore::controlla(bool utente)
{
    if (!puo_)
        return;
    impostaPuo(false);
    perUtente_ = utente;
    const QString feed = impostazioni_->value(chiaveFeed).toString().trimmed();
    // These early failures reach the delegate before controlla returns, unlike those of the
    // network.
    if (feed.isEmpty())
        return concludi({Esito::Tipo::nonRiuscito, {}}, Codice::nessunFeed);
    const QUrl indirizzo(feed, QUrl::StrictMode);
    if (!indirizzo.isValid() || indirizzo.scheme() != QLatin1String("https") || indirizzo.host().isEmpty())
        return concludi({Esito::Tipo::nonRiuscito, {}}, Codice::indirizzoNonSicuro);

    QNetworkRequest richiesta(indirizzo);
    richiesta.setTransferTimeout(int(attesa_.count()));
    richiesta.setMaximumRedirectsAllowed(3);
    richiesta.setRawHeader("Accept", "application/json");
    QNetworkReply* risposta = rete.get(richiesta);
    connect(risposta, &QNetworkReply::metaDataChanged, this, [this, risposta] {
        // A missing length header reads as 0 and passes; the two later size checks cover that
        // case.
        const qint64 dichiarata = risposta->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (dichiarata > rispostaMassima)
            chiudi(risposta, Codice::rispostaTroppoGrande);
    });
    connect(risposta, &QNetworkReply::readyRead, this, [this, risposta] {
        // Nothing is read before the reply finishes, so the bytes available are the whole body
        // received so far.
        if (risposta->bytesAvailable() > rispostaMassima)
            chiudi(risposta, Codice::rispostaTroppoGrande);
    });
    connect(risposta, &QNetworkReply::finished, this, [this, risposta] { leggiRisposta(risposta); });
}

void Controllore::leggiRisposta(QNetworkReply* risposta)
{
    if (!risposta->property("chiusa").isNull())
        return;
    // An expired transfer timeout can show up as a cancelled operation. Our own abort does not
    // arrive here, as chiudi disconnects first.
    if (risposta->error() == QNetworkReply::OperationCanceledError || risposta->error() == QNetworkReply::TimeoutError)
        return chiudi(risposta, Codice::tempoScaduto);
    if (risposta->error() != QNetworkReply::NoError)
        return chiudi(risposta, Codice::rete);
    // Asking for one byte past the limit tells a body of exactly 65536 bytes, which is accepted,
    // from a longer one.
    const QByteArray corpo = risposta->read(rispostaMassima + 1);
    if (corpo.size() > rispostaMassima)
        return chiudi(risposta, Codice::rispostaTroppoGrande);
    const auto versione = versioneDelFeed(corpo);
    if (!versione)
        return chiudi(risposta, Codice::rispostaIlleggibile);
    chiudi(risposta, std::nullopt);
    // Versions compare number by number, not as text, so 2.10 is newer than 2.9.
    if (QVersionNumber::fromString(*versione) > nostra_)
        concludi({Esito::Tipo::trovata, *versione}, std::nullopt);
    else
        concludi({Esito::Tipo::nessunaNovita, {}}, std::nullopt);
}

// Ends the transfer once; an error also ends the check.
void Controllore::chiudi(QNetworkReply* risposta, const std::optional<Codice>& errore)
{
    if (!risposta->property("chiusa").isNull())
        return;
    // The mark and the disconnect come before abort, which can emit finished at once and would
    // otherwise re-enter leggiRisposta. Deletion is deferred because this usually runs inside one
    // of the reply's own signals.
    risposta->setProperty("chiusa", true);
    risposta->disconnect(this);
    risposta->abort();
    risposta->deleteLater();
    if (errore)
        concludi({Esito::Tipo::nonRiuscito, {}}, errore);
}

void Controllore::concludi(const Esito& esito, const std::optional<Codice>& errore)
{
    // puo_ is still false during the delegate's calls, so a check requested from inside them is
    // ignored.
    if (errore)
        delegato_.interrotto(QString::fromLatin1(dominio), int(*errore));
    else if (esito.tipo == Esito::Tipo::trovata)
        delegato_.trovata(esito.versione);
    else
        delegato_.nessunaNovita();
    delegato_.cicloFinito();
    impostaPuo(true);
    if (perUtente_)
        emit esitoPerUtente(esito);
}

void Controllore::impostaPuo(bool valore)
{
    if (puo_ == valore)
        return;
    puo_ = valore;
    emit puoControllareCambiato(puo_);
}

} // namespace sistema::aggiornamenti
