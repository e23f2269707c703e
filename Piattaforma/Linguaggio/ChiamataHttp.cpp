/*
 * Sends one HTTP request and suspends until it finishes, its time runs out, it grows too large or
 * it is cancelled. Size and cancellation both work by aborting the reply, which ends the wait; the
 * code after it then tells the causes apart.
 */
#include "Piattaforma/Linguaggio/ChiamataHttp.h"

#include <QCoroNetworkReply>
#include <QNetworkReply>

#include <algorithm>
#include <limits>

namespace linguaggio {
namespace {

// Qt's timers count milliseconds in an int: a longer wait would wrap round to a short one.
constexpr std::chrono::milliseconds limiteTimer(std::numeric_limits<int>::max());

// Deletes the reply through the event loop, as Qt asks for replies, since one of its signals may
// still be running when the coroutine ends.
struct Posticipa {
    void operator()(QNetworkReply* risposta) const { risposta->deleteLater(); }
};

QNetworkReply* invia(QNetworkAccessManager& rete, QNetworkRequest richiesta, const std::optional<QByteArray>& corpo)
{
    // A redirect could take the user's words to another computer.
    richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!corpo)
        return rete.get(richiesta);
    richiesta.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return rete.post(richiesta, *corpo);
}

} // namespace

QCoro::Task<ChiamataHttp> ChiamataHttp::esegui(std::shared_ptr<QNetworkAccessManager> rete, QNetworkRequest richiesta,
                                               std::optional<QByteArray> corpo, std::chrono::milliseconds limite,
                                               std::shared_ptr<Annullamento> annullamento)
{
    annullamento->controlla();
    std::unique_ptr<QNetworkReply, Posticipa> risposta(invia(*rete, richiesta, corpo));
    auto superato = std::make_shared<bool>(false);
    // Watches both the bytes received and the announced total, so a reply declaring 2 MiB is
    // stopped early. An unknown total is -1 and passes, leaving the received count to decide;
    // exactly 1048576 bytes is still allowed.
    QObject::connect(risposta.get(), &QNetworkReply::downloadProgress, risposta.get(),
                     [r = risposta.get(), superato](qint64 ricevuti, qint64 totale) {
                         if (*superato || (ricevuti <= limiteByte && totale <= limiteByte))
                             return;
                         *superato = true;
                         // Queued because `abort` emits the reply's signals at once, which would
                         // happen inside its own progress signal.
                         QMetaObject::invokeMethod(r, &QNetworkReply::abort, Qt::QueuedConnection);
                     });
    QObject::connect(annullamento.get(), &Annullamento::richiesto, risposta.get(), &QNetworkReply::abort,
                     Qt::QueuedConnection);

    // A limit of 30 days, 2592000000 ms, is cut to 2147483647 ms, about 24.8 days.
    const bool finita = co_await qCoro(risposta.get()).waitForFinished(std::min(limite, limiteTimer));
    // Must precede the reading of the outcome: a cancelled reply also looks finished without a
    // response, and would pass for `nonRaggiungibile`.
    annullamento->controlla();
    ChiamataHttp esito;
    if (!finita) {
        risposta->abort();
        esito.esito = Esito::tempoScaduto;
    } else if (*superato) {
        esito.esito = Esito::troppoGrande;
    } else if (const QVariant stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute); stato.isValid()) {
        esito.esito = Esito::risposta;
        esito.stato = stato.toInt();
        esito.corpo = risposta->read(limiteByte);
    }
    co_return esito;
}

} // namespace linguaggio
