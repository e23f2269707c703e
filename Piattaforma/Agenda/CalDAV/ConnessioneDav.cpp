/*
 * Sends HTTP requests to one configured server and reduces each reply to an EsitoHttp. invia
 * builds the URL from the stored origin and an absolute path, attaches Basic credentials and
 * awaits the reply under limits of size and time. inviaSeguendo wraps it for redirects, passing
 * each Location through percorso before it asks again, so that every hop is checked against the
 * origin. Its task goes on using the connection after it suspends, so the object must outlive it.
 */
#include "Piattaforma/Agenda/CalDAV/ConnessioneDav.h"

#include "Piattaforma/Agenda/CalDAV/Registro.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkReply>
#include <qcoro/qcoronetworkreply.h>

namespace agenda {

namespace {

// Counts the redirects, not the requests: with the first one, up to six requests go out.
constexpr int massimiRinvii = 5;
// Beyond the stall limit, a slow trickle still ends some time.
constexpr std::chrono::minutes durataMassima(10);

// Qt asks that a reply be deleted through the event loop, as code may still be running in a slot
// of one of its signals.
struct Posticipa {
    void operator()(QNetworkReply* r) const { r->deleteLater(); }
};

bool locale(const QString& host)
{
    const QHostAddress a(host);
    return host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0 || (!a.isNull() && a.isLoopback());
}

QUrl origineDi(const QUrl& u)
{
    QUrl o;
    o.setScheme(u.scheme().toLower());
    o.setHost(u.host());
    o.setPort(u.port(u.scheme().toLower() == QStringLiteral("https") ? 443 : 80));
    return o;
}

// A state of 0 means that no single answer is to blame: the request was not sent, or the redirects
// ran out.
EsitoHttp fuori(int stato)
{
    EsitoHttp e;
    e.tipo = EsitoHttp::Tipo::fuoriOrigine;
    e.stato = stato;
    return e;
}

EsitoHttp scaduto()
{
    EsitoHttp e;
    e.tipo = EsitoHttp::Tipo::tempoScaduto;
    return e;
}

// The errors Qt reports for an answer that came whole with a failing status; a broken or
// truncated answer is no answer at all.
bool statoHttp(QNetworkReply::NetworkError e)
{
    // Qt reports a 400 as ProtocolInvalidOperationError and other failing statuses within the two
    // ranges, which rely on the order of its enum.
    return e == QNetworkReply::NoError || e == QNetworkReply::ProtocolInvalidOperationError
        || (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError)
        || (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError);
}

EsitoHttp esitoDi(QNetworkReply& r, bool troppo)
{
    EsitoHttp e;
    // Must come first: the abort made for size shows up as OperationCanceledError and would be
    // taken for a timeout below. What no branch catches, such as a refused connection, stays
    // nonRaggiungibile.
    if (troppo) {
        e.tipo = EsitoHttp::Tipo::troppoGrande;
        return e;
    }
    const QVariant stato = r.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (r.error() == QNetworkReply::SslHandshakeFailedError) {
        e.tipo = EsitoHttp::Tipo::certificato;
    } else if (r.error() == QNetworkReply::OperationCanceledError || r.error() == QNetworkReply::TimeoutError) {
        e.tipo = EsitoHttp::Tipo::tempoScaduto;
    } else if (stato.isValid() && statoHttp(r.error())) {
        e.tipo = EsitoHttp::Tipo::risposta;
        e.stato = stato.toInt();
        e.corpo = r.readAll();
        e.etag = r.rawHeader("ETag");
        e.posizione = r.rawHeader("Location");
    }
    return e;
}

} // namespace

ConnessioneDav::ConnessioneDav(std::shared_ptr<QNetworkAccessManager> rete, const QUrl& indirizzo, QString utente,
                               QString password)
    : rete_(std::move(rete))
    , indirizzo_(indirizzo)
    , origine_(origineDi(indirizzo))
    , credenziali_("Basic " + (utente + u':' + password).toUtf8().toBase64())
{
}

std::optional<QString> ConnessioneDav::rifiuto(const QUrl& indirizzo)
{
    const QString schema = indirizzo.scheme().toLower();
    if (!indirizzo.isValid() || indirizzo.host().isEmpty()
        || (schema != QStringLiteral("https") && schema != QStringLiteral("http")))
        return QCoreApplication::translate("agenda",
                                           "L'indirizzo del server non è valido: scrivilo come https://server/…");
    if (!indirizzo.userInfo().isEmpty())
        return QCoreApplication::translate("agenda",
                                           "Scrivi nome utente e password nei loro campi, non nell'indirizzo.");
    if (schema == QStringLiteral("http") && !locale(indirizzo.host()))
        return QCoreApplication::translate(
            "agenda", "Il server va raggiunto con https: senza, la password viaggerebbe in chiaro.");
    return std::nullopt;
}

QString ConnessioneDav::percorsoIniziale() const
{
    const QString p = indirizzo_.path(QUrl::FullyEncoded);
    return p.isEmpty() ? QStringLiteral("/") : p;
}

// "b.ics" against "/cal/" gives "/cal/b.ics", while an href on another host gives nothing. The
// result is percent-encoded and has no query or fragment.
std::optional<QString> ConnessioneDav::percorso(const QString& href, const QString& base) const
{
    const QUrl u = QUrl(href.trimmed(), QUrl::StrictMode);
    if (!u.isValid() || href.trimmed().isEmpty())
        return std::nullopt;
    QUrl base_ = origine_;
    base_.setPath(base, QUrl::StrictMode);
    const QUrl risolto = base_.resolved(u);
    // An href that names the host without a port is taken to mean the origin's port. As only the
    // path is returned, the request goes to the origin in any case.
    if (risolto.scheme().toLower() != origine_.scheme()
        || risolto.host().compare(origine_.host(), Qt::CaseInsensitive) != 0
        || risolto.port(origine_.port()) != origine_.port() || !risolto.userInfo().isEmpty())
        return std::nullopt;
    const QString p = risolto.path(QUrl::FullyEncoded);
    return p.startsWith(u'/') ? std::optional(p) : std::nullopt;
}

QCoro::Task<EsitoHttp> ConnessioneDav::invia(QByteArray metodo, QString percorso, QByteArray corpo,
                                             Intestazioni intestazioni)
{
    QUrl url = origine_;
    url.setPath(percorso, QUrl::StrictMode);
    // Checked again here, so that a connection built on an address rifiuto refuses sends nothing.
    // A path starting with "//" is turned down because, read as a reference, it names a host.
    if (rifiuto(origine_) || !percorso.startsWith(u'/') || percorso.startsWith(QLatin1String("//")) || !url.isValid()
        || origineDi(url) != origine_)
        co_return fuori(0);
    QNetworkRequest richiesta(url);
    // A redirect comes back as a plain 3xx for inviaSeguendo to judge. Cookies are neither sent
    // nor kept, and the cache is bypassed so that tags and data come from the server.
    richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    richiesta.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    richiesta.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    richiesta.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    richiesta.setTransferTimeout(attesaMs_);
    richiesta.setRawHeader("Authorization", credenziali_);
    // Set after Authorization: a header given under the same name replaces the earlier one.
    for (const auto& [nome, valore] : intestazioni)
        richiesta.setRawHeader(nome, valore);
    std::unique_ptr<QNetworkReply, Posticipa> r(rete_->sendCustomRequest(richiesta, metodo, corpo));
    // Shared by both handlers and read after the wait, to tell an abort for size from other
    // cancellations.
    auto troppo = std::make_shared<bool>(false);
    QObject::connect(r.get(), &QNetworkReply::downloadProgress, r.get(),
                     [p = r.get(), troppo](qint64 ricevuti, qint64 totale) {
                         // `totale` is -1 when the server announced no length; the count of bytes
                         // received then does the work.
                         if (*troppo || (ricevuti <= limiteByte && totale <= limiteByte))
                             return;
                         *troppo = true;
                         // Queued, so that the abort does not run inside the reply's own signal.
                         QMetaObject::invokeMethod(p, &QNetworkReply::abort, Qt::QueuedConnection);
                     });
    // Refuses on the announced length before the body is read. A missing header counts as 0 and
    // passes, leaving the progress handler to watch.
    QObject::connect(r.get(), &QNetworkReply::metaDataChanged, r.get(), [p = r.get(), troppo] {
        if (*troppo || p->header(QNetworkRequest::ContentLengthHeader).toLongLong() <= limiteByte)
            return;
        *troppo = true;
        QMetaObject::invokeMethod(p, &QNetworkReply::abort, Qt::QueuedConnection);
    });
    // False when ten minutes pass first; the reply is then aborted and reported as expired without
    // being read.
    const bool finita = co_await qCoro(r.get()).waitForFinished(durataMassima);
    if (!finita)
        r->abort();
    const EsitoHttp e = finita ? esitoDi(*r, *troppo) : scaduto();
    qCDebug(registroCalDAV).noquote() << metodo << percorso << "→" << static_cast<int>(e.tipo) << e.stato;
    co_return e;
}

// Method, body and headers are sent again unchanged at each hop, whatever the 3xx status.
QCoro::Task<EsitoHttp> ConnessioneDav::inviaSeguendo(QByteArray metodo, QString percorso, QByteArray corpo,
                                                     Intestazioni intestazioni)
{
    for (int i = 0; i <= massimiRinvii; ++i) {
        EsitoHttp e = co_await invia(metodo, percorso, corpo, intestazioni);
        // 304 lies in the redirect range but points nowhere, so it goes back to the caller as an
        // answer.
        if (!e.risposto() || e.stato < 300 || e.stato >= 400 || e.stato == 304)
            co_return e;
        // A relative Location is resolved against the path just asked. An empty one gives no path
        // and ends as a refused redirect.
        const auto dove = this->percorso(QString::fromUtf8(e.posizione), percorso);
        if (!dove) {
            qCWarning(registroCalDAV) << "Rinvio fuori dal server configurato rifiutato";
            co_return fuori(e.stato);
        }
        percorso = *dove;
    }
    co_return fuori(0);
}

} // namespace agenda
