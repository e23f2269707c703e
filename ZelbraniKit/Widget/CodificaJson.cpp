#include "ZelbraniKit/Widget/CodificaJson.h"

#include "ZelbraniKit/Widget/Localizzato.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QTimeZone>

#include <cmath>

namespace CodificaJson {

namespace {

// 2001-01-01T00:00:00Z in milliseconds since 1970.
constexpr qint64 riferimentoMs = 978307200000;
// Far beyond any real date, and small enough that milliseconds fit in 64 bits.
constexpr double secondiMassimi = 1e15;

[[noreturn]] void nonValido(QLatin1StringView chiave)
{
    throw Errore(localizzato(QT_TRANSLATE_NOOP("ZelbraniKit", "il valore di «%@» non è valido"), {chiave}));
}

QJsonDocument documento(const QByteArray& testo)
{
    QJsonParseError errore {};
    QJsonDocument risultato = QJsonDocument::fromJson(testo, &errore);
    if (errore.error != QJsonParseError::NoError)
        throw Errore(localizzato(QT_TRANSLATE_NOOP("ZelbraniKit", "il testo non è JSON valido (carattere %@)"),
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
    const double secondi = valore.toDouble();
    if (!valore.isDouble() || !std::isfinite(secondi) || std::abs(secondi) > secondiMassimi)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(riferimentoMs + std::llround(secondi * 1000.0), QTimeZone::utc());
}

// Exactly the 8-4-4-4-12 layout of hexadecimal digits: no braces, no missing hyphens.
std::optional<QUuid> comeUuid(const QJsonValue& valore)
{
    const QString testo = valore.toString();
    if (!valore.isString() || testo.size() != 36)
        return std::nullopt;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const char16_t c = testo[i].unicode();
        const bool trattino = i == 8 || i == 13 || i == 18 || i == 23;
        const bool esadecimale = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (trattino ? c != u'-' : !esadecimale)
            return std::nullopt;
    }
    return QUuid::fromString(testo);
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
    return double(data.toMSecsSinceEpoch() - riferimentoMs) / 1000.0;
}

QJsonValue valoreUuid(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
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
        throw Errore(localizzato(QT_TRANSLATE_NOOP("ZelbraniKit", "il testo non è un oggetto JSON")));
    return letto.object();
}

QJsonArray elenco(const QByteArray& testo)
{
    const QJsonDocument letto = documento(testo);
    if (!letto.isArray())
        throw Errore(localizzato(QT_TRANSLATE_NOOP("ZelbraniKit", "il testo non è un elenco JSON")));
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
        throw Errore(localizzato(QT_TRANSLATE_NOOP("ZelbraniKit", "manca la chiave «%@»"), {chiave}));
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
