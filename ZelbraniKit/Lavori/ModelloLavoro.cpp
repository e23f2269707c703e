/*
 * Converts job templates and their phases to and from JSON, and hashes them. Writing builds Qt
 * JSON values with json() and, for the stored list, turns them into text with scrivi, which fixes
 * the key order. Reading goes through leggiModello and leggiPasso, which throw on the first bad
 * value; senzaErrori turns that into an empty optional, so one bad phase rejects the whole
 * template or list.
 */
#include "ZelbraniKit/Lavori/ModelloLavoro.h"

#include "ZelbraniKit/Widget/CodificaJson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <array>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A value that JSON carries well but a template cannot hold.
struct FuoriDalModello { };

PassoModello leggiPasso(const QJsonValue& valore)
{
    const CodificaJson::Oggetto o(valore, "passi"_L1);
    // Read as 64 bits so that a number too large for int can be seen and refused instead of being
    // cut down.
    const qint64 giorni = o.intero("giorni"_L1);
    // Offsets go into a task's stored day count; a larger one is no offset.
    if (giorni < std::numeric_limits<int>::min() || giorni > std::numeric_limits<int>::max())
        throw FuoriDalModello{};
    std::optional<DataChiave> ancora;
    if (const auto testo = o.facoltativo("ancora"_L1)) {
        // An anchor that is present but unreadable must fail: taken as missing, it would turn a
        // dated phase into an undated one.
        ancora = testo->isString() ? daRaw<DataChiave>(testo->toString()) : std::nullopt;
        if (!ancora)
            throw FuoriDalModello{};
    }
    const auto fattura = o.facoltativo("fattura"_L1);
    if (fattura && !fattura->isBool())
        throw FuoriDalModello{};
    // The range check above lets the cast keep the value. A missing "fattura" reads as false.
    return PassoModello{o.testo("titolo"_L1), ancora, int(giorni), fattura && fattura->toBool()};
}

ModelloLavoro leggiModello(const QJsonValue& valore)
{
    const CodificaJson::Oggetto o(valore, "modello"_L1);
    ModelloLavoro modello{o.testo("id"_L1), o.testo("nome"_L1), {}};
    for (const QJsonValue& passo : o.elenco("passi"_L1))
        modello.passi.push_back(leggiPasso(passo));
    return modello;
}

// Reading fails as a whole; callers only need to know whether it did.
template <typename Lettura>
auto senzaErrori(Lettura lettura) -> std::optional<decltype(lettura())>
{
    // Only the two exception types named below become "no value"; others go on to the caller.
    try {
        return lettura();
    } catch (const CodificaJson::Errore&) {
        return std::nullopt;
    } catch (const FuoriDalModello&) {
        return std::nullopt;
    }
}

// The stored text keeps each object's keys in the order of its fields, which QJsonDocument
// (keys sorted) would lose: objects and arrays are joined here, plain values written by Qt.
constexpr std::array ordineCampi{"id"_L1, "nome"_L1, "passi"_L1, "titolo"_L1, "ancora"_L1, "giorni"_L1, "fattura"_L1};

// Works recursively. An unanchored phase comes out as
// {"titolo":"Archivio","giorni":0,"fattura":false}. Keys absent from ordineCampi are left out
// without notice, so a new field has to be added there as well as in json().
QByteArray scrivi(const QJsonValue& valore)
{
    QByteArrayList parti;
    if (valore.isArray()) {
        for (const QJsonValue& elemento : valore.toArray())
            parti << scrivi(elemento);
        return '[' + parti.join(',') + ']';
    }
    if (valore.isObject()) {
        const QJsonObject oggetto = valore.toObject();
        for (const QLatin1StringView chiave : ordineCampi)
            if (oggetto.contains(chiave))
                parti << scrivi(QString(chiave)) + ':' + scrivi(oggetto.value(chiave));
        return '{' + parti.join(',') + '}';
    }
    // A QJsonDocument holds only an array or an object, so a plain value is wrapped in an array
    // and the two brackets are cut off: ["Foto"] becomes "Foto" with its quotes, and [3] becomes
    // 3.
    const QByteArray solo = QJsonDocument(QJsonArray{valore}).toJson(QJsonDocument::Compact);
    return solo.mid(1, solo.size() - 2);
}

} // namespace

QJsonObject PassoModello::json() const
{
    QJsonObject o{{"titolo"_L1, titolo}, {"giorni"_L1, giorni}, {"fattura"_L1, fattura}};
    if (ancora)
        o.insert("ancora"_L1, raw(*ancora));
    return o;
}

std::optional<PassoModello> PassoModello::daJson(const QJsonValue& valore)
{
    return senzaErrori([&] { return leggiPasso(valore); });
}

QJsonObject ModelloLavoro::json() const
{
    QJsonArray elenco;
    for (const PassoModello& passo : passi)
        elenco.append(passo.json());
    return {{"id"_L1, id}, {"nome"_L1, nome}, {"passi"_L1, elenco}};
}

std::optional<ModelloLavoro> ModelloLavoro::daJson(const QJsonValue& valore)
{
    return senzaErrori([&] { return leggiModello(valore); });
}

QByteArray ModelloLavoro::codifica(const std::vector<ModelloLavoro>& modelli)
{
    QJsonArray elenco;
    for (const ModelloLavoro& modello : modelli)
        elenco.append(modello.json());
    return scrivi(elenco);
}

std::optional<std::vector<ModelloLavoro>> ModelloLavoro::decodifica(const QByteArray& testo)
{
    // The text is parsed inside the lambda too, so a CodificaJson::Errore raised there also ends
    // as no value.
    return senzaErrori([&] {
        std::vector<ModelloLavoro> modelli;
        for (const QJsonValue& valore : CodificaJson::elenco(testo))
            modelli.push_back(leggiModello(valore));
        return modelli;
    });
}

size_t qHash(const PassoModello& passo, size_t seme)
{
    // The + 1 keeps an anchor whose enumerator is 0 apart from no anchor. The fields are the same
    // ones operator== compares, so equal phases hash alike.
    return qHashMulti(seme, passo.titolo, passo.ancora ? int(*passo.ancora) + 1 : 0, passo.giorni, passo.fattura);
}

size_t qHash(const ModelloLavoro& modello, size_t seme)
{
    size_t h = qHashMulti(seme, modello.id, modello.nome);
    // Each phase's hash seeds the next, which makes the order of phases count.
    for (const PassoModello& passo : modello.passi)
        h = qHash(passo, h);
    return h;
}
