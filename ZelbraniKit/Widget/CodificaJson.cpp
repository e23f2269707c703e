#include "ZelbraniKit/Widget/CodificaJson.h"

#include "Piattaforma/Persistenza/Valore.h"
#include "ZelbraniKit/Lingua/Bundle.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

namespace CodificaJson {

namespace {

[[noreturn]] void nonValido(QLatin1StringView chiave)
{
    throw Errore(localizza("il valore di «%@» non è valido", {QString(chiave)}));
}

QJsonDocument documento(const QByteArray& testo)
{
    QJsonParseError errore {};
    QJsonDocument risultato = QJsonDocument::fromJson(testo, &errore);
    if (errore.error != QJsonParseError::NoError)
        throw Errore(localizza("il testo non è JSON valido (carattere %@)",
                                 {QString::number(errore.offset)}));
    return risultato;
}

std::optional<qint64> comeIntero(const QJsonValue& valore)
{
    // The parser keeps whole numbers within 64 bits as integers; 3.5 or 1e30 are not.
    const qint64 numero = valore.toInteger();
    if (!valore.isDouble() || double(numero) != valore.toDouble())
        return std::nullopt;
    return numero;
}

std::optional<QDateTime> comeData(const QJsonValue& valore)
{
    const QDateTime data = persistenza::dataDaSecondiDal2001(valore.toDouble());
    if (!valore.isDouble() || !data.isValid())
        return std::nullopt;
    return data;
}

std::optional<QUuid> comeUuid(const QJsonValue& valore)
{
    return valore.isString() ? persistenza::uuidDaTesto(valore.toString()) : std::nullopt;
}

std::optional<QString> comeTesto(const QJsonValue& valore)
{
    return valore.isString() ? std::optional(valore.toString()) : std::nullopt;
}

std::optional<bool> comeBooleano(const QJsonValue& valore)
{
    return valore.isBool() ? std::optional(valore.toBool()) : std::nullopt;
}

std::optional<QJsonArray> comeElenco(const QJsonValue& valore)
{
    return valore.isArray() ? std::optional(valore.toArray()) : std::nullopt;
}

template <typename Conversione>
auto converti(const QJsonValue& valore, QLatin1StringView chiave, Conversione conversione)
{
    auto risultato = conversione(valore);
    if (!risultato)
        nonValido(chiave);
    return *std::move(risultato);
}

} // namespace

Errore::Errore(const QString& descrizione)
    : testo(descrizione)
    , utf8(descrizione.toUtf8())
{
}

QJsonValue valoreData(const QDateTime& data)
{
    return persistenza::secondiDal2001(data);
}

QJsonValue valoreUuid(const QUuid& id)
{
    return persistenza::testoUUID(id);
}

QByteArray compatto(const QJsonObject& oggetto)
{
    return QJsonDocument(oggetto).toJson(QJsonDocument::Compact);
}

QByteArray compatto(const QJsonArray& elenco)
{
    return QJsonDocument(elenco).toJson(QJsonDocument::Compact);
}

QJsonObject oggetto(const QByteArray& testo)
{
    const QJsonDocument letto = documento(testo);
    if (!letto.isObject())
        throw Errore(localizza("il testo non è un oggetto JSON"));
    return letto.object();
}

QJsonArray elenco(const QByteArray& testo)
{
    const QJsonDocument letto = documento(testo);
    if (!letto.isArray())
        throw Errore(localizza("il testo non è un elenco JSON"));
    return letto.array();
}

Oggetto::Oggetto(const QJsonValue& valore, QLatin1StringView dove)
    : campi(valore.toObject())
{
    if (!valore.isObject())
        nonValido(dove);
}

QJsonValue Oggetto::richiesto(QLatin1StringView chiave) const
{
    const QJsonValue valore = campi.value(chiave);
    if (valore.isUndefined())
        throw Errore(localizza("manca la chiave «%@»", {QString(chiave)}));
    return valore;
}

std::optional<QJsonValue> Oggetto::facoltativo(QLatin1StringView chiave) const
{
    const QJsonValue valore = campi.value(chiave);
    if (valore.isUndefined() || valore.isNull())
        return std::nullopt;
    return valore;
}

QString Oggetto::testo(QLatin1StringView chiave) const
{
    return converti(richiesto(chiave), chiave, comeTesto);
}

bool Oggetto::booleano(QLatin1StringView chiave) const
{
    return converti(richiesto(chiave), chiave, comeBooleano);
}

qint64 Oggetto::intero(QLatin1StringView chiave) const
{
    return converti(richiesto(chiave), chiave, comeIntero);
}

QUuid Oggetto::uuid(QLatin1StringView chiave) const
{
    return converti(richiesto(chiave), chiave, comeUuid);
}

QDateTime Oggetto::data(QLatin1StringView chiave) const
{
    return converti(richiesto(chiave), chiave, comeData);
}

QJsonArray Oggetto::elenco(QLatin1StringView chiave) const
{
    return converti(richiesto(chiave), chiave, comeElenco);
}

std::optional<qint64> Oggetto::interoFacoltativo(QLatin1StringView chiave) const
{
    const auto valore = facoltativo(chiave);
    return valore ? std::optional(converti(*valore, chiave, comeIntero)) : std::nullopt;
}

std::optional<QDateTime> Oggetto::dataFacoltativa(QLatin1StringView chiave) const
{
    const auto valore = facoltativo(chiave);
    return valore ? std::optional(converti(*valore, chiave, comeData)) : std::nullopt;
}

} // namespace CodificaJson
