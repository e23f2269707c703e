/*
 * Reads and writes JSON by two separate routes. Reading parses a whole text into Qt's JSON values,
 * and Oggetto then fetches fields by key through converters, throwing Errore on a missing key or a
 * wrong type. Scrittura writes bytes directly, with one flag that tells whether a comma is due;
 * its caller opens and closes the containers and calls chiave before each member and elemento
 * before each array item, since the value methods add no comma themselves. Dates travel as seconds
 * and UUIDs as text in both directions.
 */
#include "ZelbraniKit/Widget/CodificaJson.h"

#include "Piattaforma/Persistenza/Valore.h"
#include "ZelbraniKit/Lingua/Bundle.h"

#include <QCborValue>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace CodificaJson {

namespace {

[[noreturn]] void nonValido(QLatin1StringView chiave)
{
    throw Errore(localizza("il valore di «%@» non è valido", {QString(chiave)}));
}

QJsonDocument documento(const QByteArray& testo)
{
    QJsonParseError errore{};
    QJsonDocument risultato = QJsonDocument::fromJson(testo, &errore);
    if (errore.error != QJsonParseError::NoError)
        throw Errore(localizza("il testo non è JSON valido (carattere %@)", {QString::number(errore.offset)}));
    return risultato;
}

std::optional<qint64> comeIntero(const QJsonValue& valore)
{
    // The parser keeps whole numbers within 64 bits as integers; 3.5 or 1e30 are not.
    const qint64 numero = valore.toInteger();
    // toInteger falls back to 0 for 3.5, which then differs from 3.5 and is refused; the type test
    // is needed because a string gives 0 on both sides.
    if (!valore.isDouble() || double(numero) != valore.toDouble())
        return std::nullopt;
    return numero;
}

std::optional<QDateTime> comeData(const QJsonValue& valore)
{
    const QDateTime data = persistenza::dataDaSecondiDal2001(valore.toDouble());
    // Without the type test a text or a boolean would be read as 0 seconds.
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
    // The converters only answer none; the key is added here, so each error names the field
    // concerned.
    if (!risultato)
        nonValido(chiave);
    return *std::move(risultato);
}

} // namespace

Errore::Errore(const QString& descrizione) : testo(descrizione), utf8(descrizione.toUtf8())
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
    // QJsonObject keeps its keys sorted, so members come out in key order, whereas Scrittura keeps
    // the order of the calls.
    return QJsonDocument(oggetto).toJson(QJsonDocument::Compact);
}

QByteArray compatto(const QJsonArray& elenco)
{
    return QJsonDocument(elenco).toJson(QJsonDocument::Compact);
}

void Scrittura::separa()
{
    // For a list of 2 and 3 the first call only clears the flag and the second writes the comma:
    // [2,3].
    if (!primo)
        byte += ',';
    primo = false;
}

void Scrittura::apriOggetto()
{
    byte += '{';
    primo = true;
}

void Scrittura::chiudiOggetto()
{
    byte += '}';
    // One flag serves every depth: a nested container was itself a member or an item, so whatever
    // follows it at the outer level needs a comma.
    primo = false;
}

void Scrittura::apriElenco()
{
    byte += '[';
    primo = true;
}

void Scrittura::chiudiElenco()
{
    byte += ']';
    primo = false;
}

void Scrittura::chiave(QLatin1StringView nome)
{
    separa();
    byte += '"';
    // The name is copied without escaping, so it must hold no quote, backslash or control
    // character, and only ASCII to be sure of valid UTF-8.
    byte += QByteArrayView(nome.data(), nome.size());
    byte += "\":";
}

void Scrittura::elemento()
{
    separa();
}

namespace {

char cifraEsadecimale(uint valore)
{
    return char(valore < 10 ? '0' + valore : 'a' + valore - 10);
}

void accodaUtf8(QByteArray& byte, char32_t punto)
{
    // The last byte is always a continuation byte, so the caller must keep ASCII out. U+00E8 takes
    // the first branch: 0xC0 | 3 is C3, then 0x80 | 0x28 is A8.
    if (punto < 0x800) {
        byte += char(0xC0 | (punto >> 6));
    } else if (punto < 0x10000) {
        byte += char(0xE0 | (punto >> 12));
        byte += char(0x80 | ((punto >> 6) & 0x3F));
    } else {
        byte += char(0xF0 | (punto >> 18));
        byte += char(0x80 | ((punto >> 12) & 0x3F));
        byte += char(0x80 | ((punto >> 6) & 0x3F));
    }
    byte += char(0x80 | (punto & 0x3F));
}

void accodaEscape(QByteArray& byte, char16_t unita)
{
    byte += "\\u";
    for (int spostamento = 12; spostamento >= 0; spostamento -= 4)
        byte += cifraEsadecimale((unita >> spostamento) & 0xF);
}

} // namespace

// As Qt escapes: quote, backslash and control characters; other text as UTF-8, and a
// lone surrogate as its \u escape.
void Scrittura::testo(const QString& valore)
{
    byte += '"';
    const char16_t* c = reinterpret_cast<const char16_t*>(valore.constData());
    const char16_t* const fine = c + valore.size();
    // Most texts need no escaping at all: copy those in one go.
    if (std::all_of(c, fine, [](char16_t u) { return u >= 0x20 && u < 0x80 && u != u'"' && u != u'\\'; })) {
        // Every character here is one byte, so the final size is known and the buffer grows once.
        const qsizetype inizio = byte.size();
        byte.resize(inizio + valore.size());
        std::transform(c, fine, byte.data() + inizio, [](char16_t u) { return char(u); });
        byte += '"';
        return;
    }
    while (c != fine) {
        const char16_t u = *c++;
        // A high surrogate joins the next unit only if one exists and is a low surrogate; that
        // unit is then consumed, so U+1F600 becomes four bytes in one turn.
        if (u >= 0x80) {
            if (!QChar::isSurrogate(u))
                accodaUtf8(byte, u);
            else if (QChar::isHighSurrogate(u) && c != fine && QChar::isLowSurrogate(*c))
                accodaUtf8(byte, QChar::surrogateToUcs4(u, *c++));
            else
                accodaEscape(byte, u);
            continue;
        }
        switch (u) {
        case u'"':
            byte += "\\\"";
            break;
        case u'\\':
            byte += "\\\\";
            break;
        case u'\b':
            byte += "\\b";
            break;
        case u'\f':
            byte += "\\f";
            break;
        case u'\n':
            byte += "\\n";
            break;
        case u'\r':
            byte += "\\r";
            break;
        case u'\t':
            byte += "\\t";
            break;
        default:
            if (u < 0x20) {
                byte += "\\u00";
                byte += cifraEsadecimale(u >> 4);
                byte += cifraEsadecimale(u & 0xF);
            } else {
                byte += char(u);
            }
        }
    }
    byte += '"';
}

void Scrittura::booleano(bool valore)
{
    byte += valore ? "true" : "false";
}

void Scrittura::intero(qint64 valore)
{
    byte += QByteArray::number(valore);
}

// QJsonValue keeps a whole double of moderate size as an integer, and the writer
// prints the two kinds differently (1000000 against 1e+06).
void Scrittura::numero(double valore)
{
    // The detour through CBOR tells which of the two kinds Qt chose; infinities and NaN, which
    // JSON lacks, end as null.
    const QCborValue comeQt = QCborValue::fromJsonValue(QJsonValue(valore));
    if (comeQt.isInteger())
        intero(comeQt.toInteger());
    else if (std::isfinite(valore))
        byte += QByteArray::number(valore, 'g', QLocale::FloatingPointShortest);
    else
        byte += "null";
}

void Scrittura::data(const QDateTime& valore)
{
    numero(persistenza::secondiDal2001(valore));
}

void Scrittura::uuid(const QUuid& valore)
{
    byte += '"';
    // QUuid writes its hexadecimal letters in lower case; the upper case is set here.
    byte += valore.toByteArray(QUuid::WithoutBraces).toUpper();
    byte += '"';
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

Oggetto::Oggetto(const QJsonValue& valore, QLatin1StringView dove) : campi(valore.toObject())
{
    // toObject turns any other type into an empty object, which would later look like missing
    // keys; throwing here names the real cause.
    if (!valore.isObject())
        nonValido(dove);
}

QJsonValue Oggetto::richiesto(QLatin1StringView chiave) const
{
    const QJsonValue valore = campi.value(chiave);
    // A null counts as present, so it passes here and is refused by the converter as not valid.
    if (valore.isUndefined())
        throw Errore(localizza("manca la chiave «%@»", {QString(chiave)}));
    return valore;
}

std::optional<QJsonValue> Oggetto::facoltativo(QLatin1StringView chiave) const
{
    const QJsonValue valore = campi.value(chiave);
    // Null and absent mean the same for an optional field.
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
    // Only an absent or null field gives none: a value of the wrong type still throws.
    return valore ? std::optional(converti(*valore, chiave, comeIntero)) : std::nullopt;
}

std::optional<QDateTime> Oggetto::dataFacoltativa(QLatin1StringView chiave) const
{
    const auto valore = facoltativo(chiave);
    return valore ? std::optional(converti(*valore, chiave, comeData)) : std::nullopt;
}

} // namespace CodificaJson
