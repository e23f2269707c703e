#include "ZelbraniKit/Lavori/ModelloLavoro.h"

#include "ZelbraniKit/Widget/CodificaJson.h"

#include <QJsonArray>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A value that JSON carries well but a template cannot hold.
struct FuoriDalModello {};

PassoModello leggiPasso(const QJsonValue& valore)
{
    const CodificaJson::Oggetto o(valore, "passi"_L1);
    const qint64 giorni = o.intero("giorni"_L1);
    // Offsets go into a task's stored day count; a larger one is no offset.
    if (giorni < std::numeric_limits<int>::min() || giorni > std::numeric_limits<int>::max())
        throw FuoriDalModello{};
    std::optional<DataChiave> ancora;
    if (const auto testo = o.facoltativo("ancora"_L1)) {
        ancora = testo->isString() ? daRaw<DataChiave>(testo->toString()) : std::nullopt;
        if (!ancora)
            throw FuoriDalModello{};
    }
    const auto fattura = o.facoltativo("fattura"_L1);
    if (fattura && !fattura->isBool())
        throw FuoriDalModello{};
    return PassoModello(o.testo("titolo"_L1), ancora, int(giorni), fattura && fattura->toBool());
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
    try {
        return lettura();
    } catch (const CodificaJson::Errore&) {
        return std::nullopt;
    } catch (const FuoriDalModello&) {
        return std::nullopt;
    }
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
    return CodificaJson::compatto(elenco);
}

std::optional<std::vector<ModelloLavoro>> ModelloLavoro::decodifica(const QByteArray& testo)
{
    return senzaErrori([&] {
        std::vector<ModelloLavoro> modelli;
        for (const QJsonValue& valore : CodificaJson::elenco(testo))
            modelli.push_back(leggiModello(valore));
        return modelli;
    });
}

size_t qHash(const PassoModello& passo, size_t seme)
{
    return qHashMulti(seme, passo.titolo, passo.ancora ? int(*passo.ancora) + 1 : 0, passo.giorni, passo.fattura);
}

size_t qHash(const ModelloLavoro& modello, size_t seme)
{
    size_t h = qHashMulti(seme, modello.id, modello.nome);
    for (const PassoModello& passo : modello.passi)
        h = qHash(passo, h);
    return h;
}
