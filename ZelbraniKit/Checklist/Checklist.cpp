/*
 * Converts checklist rows and kit items to and from JSON and applies the text rules they share.
 * Reading goes from text to array to single elements, and a failure at any level gives none for
 * the whole text. pulisci is the basis of the text rules: chiave builds the matching key on it and
 * righe applies it to each pasted line. leggiRiga reads back the boxed form that rigaPerPromemoria
 * writes. No state is kept between calls.
 */
#include "ZelbraniKit/Checklist/Checklist.h"

#include "Piattaforma/Persistenza/Valore.h"
#include "ZelbraniKit/Modello/TestoComposto.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using persistenza::testoUUID;
using persistenza::uuidDaTesto;

namespace {

QString compatto(const QJsonArray& a)
{
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

// None for empty text, invalid JSON or a root that is not an array. The text "[]" is readable and
// gives an empty array.
std::optional<QJsonArray> arrayDi(const QString& testo)
{
    if (testo.isEmpty())
        return std::nullopt;
    QJsonParseError errore{};
    const auto doc = QJsonDocument::fromJson(testo.toUtf8(), &errore);
    if (errore.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    return doc.array();
}

std::optional<QUuid> uuid(const QJsonObject& o, const char* chiave)
{
    const auto v = o.value(QLatin1String(chiave));
    return v.isString() ? uuidDaTesto(v.toString()) : std::nullopt;
}

// A missing key yields an undefined value, which is not a string, so absence and a wrong type both
// end as none.
std::optional<QString> testo(const QJsonObject& o, const char* chiave)
{
    const auto v = o.value(QLatin1String(chiave));
    return v.isString() ? std::optional(v.toString()) : std::nullopt;
}

std::optional<OrigineRiga> origine(const QJsonValue& v)
{
    if (!v.isObject())
        return std::nullopt;
    const auto kit = uuid(v.toObject(), "kit");
    const auto voce = uuid(v.toObject(), "voce");
    if (!kit || !voce)
        return std::nullopt;
    return OrigineRiga{*kit, *voce};
}

// All four keys must be present with the right type, and one bad origin rejects the row. An empty
// origini array is accepted, and extra keys are ignored.
std::optional<RigaChecklist> riga(const QJsonValue& v)
{
    if (!v.isObject())
        return std::nullopt;
    const auto o = v.toObject();
    const auto id = uuid(o, "id");
    const auto t = testo(o, "testo");
    const auto fatta = o.value(QLatin1String("fatta"));
    const auto origini = o.value(QLatin1String("origini"));
    if (!id || !t || !fatta.isBool() || !origini.isArray())
        return std::nullopt;
    RigaChecklist r{*id, *t, fatta.toBool(), {}};
    for (const auto& x : origini.toArray()) {
        const auto og = origine(x);
        if (!og)
            return std::nullopt;
        r.origini.push_back(*og);
    }
    return r;
}

std::optional<VoceKit> voce(const QJsonValue& v)
{
    if (!v.isObject())
        return std::nullopt;
    const auto id = uuid(v.toObject(), "id");
    const auto t = testo(v.toObject(), "testo");
    if (!id || !t)
        return std::nullopt;
    return VoceKit{*id, *t};
}

// One unreadable element makes the whole result none, so a caller never gets a shortened list that
// looks complete.
template <class T, class Leggi>
std::optional<std::vector<T>> tutte(const QString& testo, Leggi leggiUna)
{
    const auto a = arrayDi(testo);
    if (!a)
        return std::nullopt;
    std::vector<T> risultato;
    for (const auto& v : *a) {
        auto uno = leggiUna(v);
        if (!uno)
            return std::nullopt;
        risultato.push_back(std::move(*uno));
    }
    return risultato;
}

bool aCapo(QChar c)
{
    switch (c.unicode()) {
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// Spaces and tabs: Unicode space separators and the horizontal tab, not line breaks.
bool orizzontale(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

// Trims the ends only and leaves inner spacing as it is, unlike pulisci. A string of nothing but
// spaces becomes empty.
QString senzaSpaziAiLati(const QString& s)
{
    qsizetype inizio = 0;
    qsizetype fine = s.size();
    while (inizio < fine && orizzontale(s.at(inizio)))
        ++inizio;
    while (fine > inizio && orizzontale(s.at(fine - 1)))
        --fine;
    return s.mid(inizio, fine - inizio);
}

} // namespace

// The key names must stay the same as those read by riga, and for the other overload by voce, or
// stored text becomes unreadable.
QString Checklist::scrivi(const std::vector<RigaChecklist>& righe)
{
    QJsonArray a;
    for (const auto& r : righe) {
        QJsonArray origini;
        for (const auto& o : r.origini)
            origini.append(QJsonObject{{"kit", testoUUID(o.kit)}, {"voce", testoUUID(o.voce)}});
        a.append(QJsonObject{{"id", testoUUID(r.id)}, {"testo", r.testo}, {"fatta", r.fatta}, {"origini", origini}});
    }
    return compatto(a);
}

QString Checklist::scrivi(const std::vector<VoceKit>& voci)
{
    QJsonArray a;
    for (const auto& v : voci)
        a.append(QJsonObject{{"id", testoUUID(v.id)}, {"testo", v.testo}});
    return compatto(a);
}

template <>
std::optional<std::vector<RigaChecklist>> Checklist::leggi(const QString& testo)
{
    return tutte<RigaChecklist>(testo, riga);
}

template <>
std::optional<std::vector<VoceKit>> Checklist::leggi(const QString& testo)
{
    return tutte<VoceKit>(testo, voce);
}

QString Checklist::pulisci(const QString& testo)
{
    // QChar::isSpace is exactly Unicode's White_Space; the regular expression's \s also
    // takes U+180E, which stopped being white space long ago.
    QString pulito;
    pulito.reserve(testo.size());
    bool spazio = false;
    for (const QChar c : testo) {
        if (c.isSpace()) {
            // A space is only noted here and written before the next visible character. Leading
            // space is not noted because the output is still empty, and trailing space is never
            // written: "  a \t b " gives "a b".
            spazio = !pulito.isEmpty();
            continue;
        }
        if (spazio)
            pulito += QLatin1Char(' ');
        spazio = false;
        pulito += c;
    }
    return pulito;
}

// Composed, so that an accent typed as a separate mark matches the same letter typed whole.
QString Checklist::chiave(const QString& testo)
{
    // Cleaning and lower-casing come before composition, so "  Lente  GRANDE" and "lente grande"
    // give the same key.
    return composto(pulisci(testo).toLower());
}

QStringList Checklist::righe(const QString& testo)
{
    QStringList risultato;
    QString riga;
    // Ends the current line. Lines with nothing left after cleaning are skipped, which also covers
    // the gap between the two characters of a CR LF pair: "a\r\n\n b " gives "a" and "b".
    const auto chiudi = [&] {
        const QString pulita = pulisci(riga);
        if (!pulita.isEmpty())
            risultato << pulita;
        riga.clear();
    };
    for (const QChar c : testo) {
        if (aCapo(c))
            chiudi();
        else
            riga += c;
    }
    // The last line may have no break after it and would otherwise be lost.
    chiudi();
    return risultato;
}

QString Checklist::rigaPerPromemoria(const RigaChecklist& riga)
{
    return (riga.fatta ? casellaFatta : caselleVuota) + riga.testo;
}

// Accepts a box with or without a space after it, and spaces or tabs before it. The text may come
// out empty; a line that does not start with a box gives none.
std::optional<Checklist::RigaLetta> Checklist::leggiRiga(const QString& riga)
{
    const QString s = senzaSpaziAiLati(riga);
    // Each box is a single UTF-16 unit, so mid(1) removes exactly the box.
    if (s.startsWith(QChar(0x2610)))
        return RigaLetta{false, senzaSpaziAiLati(s.mid(1))};
    if (s.startsWith(QChar(0x2611)))
        return RigaLetta{true, senzaSpaziAiLati(s.mid(1))};
    return std::nullopt;
}
