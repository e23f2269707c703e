/*
 * Turns a question into a chat completion request, and the server's reply into content or an
 * error. rispondi builds the body and hands it to chiedi, which awaits the HTTP call. contenutoDi
 * then judges the reply in order: transport outcome, status, message, and finally the schema if
 * one was passed. What the result shows of the server's state goes back to the model through a
 * QPointer, so answers can update it between probes.
 */
#include "Piattaforma/Linguaggio/SessioneServerLocale.h"

#include "Piattaforma/Linguaggio/ChiamataHttp.h"
#include "Piattaforma/Linguaggio/ErroreGenerazione.h"
#include "Piattaforma/Linguaggio/ModelloServerLocale.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace linguaggio {
namespace {

JsonOrdinato messaggio(const char* ruolo, const QString& testo)
{
    return JsonOrdinato::oggetto().con("role", ruolo).con("content", testo);
}

QByteArray corpoRichiesta(const ImpostazioniServer& impostazioni, const QString& istruzioni, const Domanda& domanda)
{
    const JsonOrdinato schema = domanda.schema.jsonSchema();
    QString prompt = domanda.prompt;
    // The prompt's copy of the schema is an addition: response_format carries the schema whatever
    // this flag says.
    if (domanda.schemaNelPrompt)
        prompt +=
            QStringLiteral("\n\nRispondi con JSON conforme a questo schema:\n") + QString::fromUtf8(schema.testo());
    JsonOrdinato formato = JsonOrdinato::oggetto();
    formato.con("type", "json_schema")
        .con("json_schema",
             JsonOrdinato::oggetto().con("name", domanda.schema.nome()).con("schema", schema).con("strict", true));
    JsonOrdinato messaggi = JsonOrdinato::elenco();
    messaggi.aggiungi(messaggio("system", istruzioni)).aggiungi(messaggio("user", prompt));
    JsonOrdinato corpo = JsonOrdinato::oggetto();
    corpo.con("model", impostazioni.modello)
        .con("messages", std::move(messaggi))
        .con("response_format", std::move(formato))
        .con("temperature", 0)
        .con("stream", false);
    return corpo.testo();
}

// The words of the server's own error object, which name its kind of failure.
QByteArray motivoErrore(const QByteArray& corpo)
{
    // A body that is not a JSON object gives empty text rather than a failure, so erroreHttp can
    // still decide by status alone. The error may be a plain string or an object.
    const QJsonValue errore = QJsonDocument::fromJson(corpo).object().value("error");
    if (errore.isString())
        return errore.toString().toUtf8().toLower();
    const QJsonObject o = errore.toObject();
    // Fields that are missing or not strings become empty, so a numeric code adds nothing. Lower
    // case lets the caller search for words however the server writes them.
    const QStringList parti = {o.value("message").toString(), o.value("type").toString(), o.value("code").toString()};
    return parti.join(' ').toUtf8().toLower();
}

ErroreGenerazione erroreHttp(int stato, const QByteArray& corpo)
{
    const QByteArray motivo = motivoErrore(corpo);
    // Must come before the general 503 case, which would report a loading model as merely busy. A
    // 503 whose error says "Loading model" gives modelloNonPronto; a 503 without that word gives
    // occupato.
    if (stato == 503 && motivo.contains("loading"))
        return {CasoErrore::modelloNonPronto, QStringLiteral("il server sta caricando il modello")};
    if (stato == 429 || stato == 503)
        return {CasoErrore::occupato, QStringLiteral("il server del modello è occupato (HTTP %1)").arg(stato)};
    if (stato == 400 && motivo.contains("context"))
        return {CasoErrore::contestoTroppoLungo, QStringLiteral("la richiesta non entra nel contesto del modello")};
    return {CasoErrore::altro, QStringLiteral("il server del modello ha risposto HTTP %1").arg(stato)};
}

ErroreGenerazione malformata(const QString& perche)
{
    return {CasoErrore::rispostaMalformata, perche};
}

// The answer's text holds one JSON value, which may be a scalar.
std::optional<QJsonValue> valoreJson(const QString& testo)
{
    // The brackets make a scalar parse as a document and expose extra values: 7 becomes [7] and
    // yields 7, while 1, 2 becomes an array of two and is refused.
    const QJsonDocument documento = QJsonDocument::fromJson(QByteArray("[") + testo.toUtf8() + QByteArray("]"));
    if (!documento.isArray() || documento.array().size() != 1)
        return std::nullopt;
    return documento.array().first();
}

ContenutoGenerato leggiCompletamento(const QByteArray& corpo, const std::optional<SchemaGenerazione>& controllo)
{
    // A missing or mistyped step yields an empty value instead of failing, so a body without
    // choices ends below as a reply without a message.
    const QJsonObject scelta = QJsonDocument::fromJson(corpo).object().value("choices").toArray().at(0).toObject();
    const QJsonObject messaggio = scelta.value("message").toObject();
    const QString fine = scelta.value("finish_reason").toString();
    // Refusal and length are tested before the content, which may then be absent or cut short and
    // would be reported as malformed, hiding the real cause.
    if (!messaggio.value("refusal").toString().isEmpty() || fine == "content_filter")
        throw ErroreGenerazione(CasoErrore::rifiuto, QStringLiteral("il modello ha rifiutato"));
    if (fine == "length")
        throw ErroreGenerazione(CasoErrore::contestoTroppoLungo,
                                QStringLiteral("la risposta ha esaurito il contesto del modello"));
    const QJsonValue testo = messaggio.value("content");
    if (!testo.isString())
        throw malformata(QStringLiteral("la risposta non ha un messaggio"));
    const auto valore = valoreJson(testo.toString());
    if (!valore)
        throw malformata(QStringLiteral("il messaggio non è JSON"));
    if (controllo && !controllo->ammette(*valore))
        throw malformata(QStringLiteral("il messaggio non rispetta lo schema"));
    return ContenutoGenerato(*valore);
}

} // namespace

// Status and body are read only when the outcome is a reply. limite serves only for the timeout's
// message; the waiting itself is done by the caller's HTTP call.
ContenutoGenerato contenutoDi(const ChiamataHttp& chiamata, const std::optional<SchemaGenerazione>& controllo,
                              std::chrono::milliseconds limite)
{
    switch (chiamata.esito) {
    case ChiamataHttp::Esito::nonRaggiungibile:
        throw ErroreGenerazione(CasoErrore::nonRaggiungibile, QStringLiteral("il server del modello non risponde"));
    case ChiamataHttp::Esito::tempoScaduto:
        throw ErroreGenerazione(CasoErrore::tempoScaduto,
                                QStringLiteral("nessuna risposta entro %1 ms").arg(limite.count()));
    case ChiamataHttp::Esito::troppoGrande:
        throw malformata(QStringLiteral("la risposta supera %1 byte").arg(ChiamataHttp::limiteByte));
    case ChiamataHttp::Esito::risposta:
        break;
    }
    if (chiamata.stato < 200 || chiamata.stato > 299)
        throw erroreHttp(chiamata.stato, chiamata.corpo);
    return leggiCompletamento(chiamata.corpo, controllo);
}

namespace {

// What an answer, or its failure, shows of the server's state.
std::optional<Disponibilita> statoDopo(CasoErrore caso)
{
    switch (caso) {
    case CasoErrore::nonRaggiungibile:
        return Disponibilita::no(MotivoIndisponibilita::nonRaggiungibile);
    case CasoErrore::modelloNonPronto:
        return Disponibilita::no(MotivoIndisponibilita::modelloNonPronto);
    // Other failures, such as a timeout, a busy server or a malformed answer, leave the recorded
    // state as it is. A probe differs: it records a timeout as unreachable.
    default:
        return std::nullopt;
    }
}

} // namespace

QCoro::Task<ContenutoGenerato> SessioneServerLocale::chiedi(ImpostazioniServer impostazioni,
                                                            std::shared_ptr<QNetworkAccessManager> rete,
                                                            QPointer<ModelloServerLocale> modello, QByteArray corpo,
                                                            std::optional<SchemaGenerazione> controllo,
                                                            std::shared_ptr<Annullamento> annullamento)
{
    // Awaited outside the try, so an exception from the call itself, cancellation included, passes
    // through without touching the model's state.
    const ChiamataHttp chiamata =
        co_await ChiamataHttp::esegui(rete, QNetworkRequest(impostazioni.endpoint("chat/completions")),
                                      std::move(corpo), impostazioni.limiteRisposta, annullamento);
    try {
        ContenutoGenerato contenuto = contenutoDi(chiamata, controllo, impostazioni.limiteRisposta);
        // The model may have been destroyed during the wait, which makes the QPointer null. It is
        // marked available only after the content has passed every check.
        if (modello)
            modello->registra(Disponibilita::si());
        co_return contenuto;
    } catch (const ErroreGenerazione& errore) {
        if (const auto stato = statoDopo(errore.caso()); stato && modello)
            modello->registra(*stato);
        // The state is recorded before the error goes on, so whoever catches it already finds the
        // model updated.
        throw;
    }
}

SessioneServerLocale::SessioneServerLocale(QString istruzioni, ImpostazioniServer impostazioni,
                                           std::shared_ptr<QNetworkAccessManager> rete,
                                           QPointer<ModelloServerLocale> modello)
    : SessioneLinguaggio(std::move(istruzioni))
    , impostazioni_(std::move(impostazioni))
    , rete_(std::move(rete))
    , modello_(std::move(modello))
{
}

QCoro::Task<ContenutoGenerato> SessioneServerLocale::rispondi(Domanda domanda,
                                                              std::shared_ptr<Annullamento> annullamento)
{
    // The body must be built first, because the schema may be moved out of the question just
    // below.
    QByteArray corpo = corpoRichiesta(impostazioni_, istruzioni(), domanda);
    std::optional<SchemaGenerazione> controllo;
    // Left empty, controllo makes leggiCompletamento accept any JSON value; the server is still
    // sent the schema.
    if (domanda.rifiutaFuoriSchema)
        controllo = std::move(domanda.schema);
    // This method is no coroutine: it returns the task of chiedi, whose parameters are its own
    // copies, so the task does not depend on this session staying alive.
    return chiedi(impostazioni_, rete_, modello_, std::move(corpo), std::move(controllo), std::move(annullamento));
}

} // namespace linguaggio
