// Arbitrary bytes as the model server's reply to a chat completion. The first byte picks
// how the call ended and its HTTP status, the rest is the body. A reply either gives an
// answer the schema admits, which a reply carrying just that answer gives again, or fails
// as one of the failures that its kind of ending can have.
#include "Verifica.h"

#include "Piattaforma/Linguaggio/ChiamataHttp.h"
#include "Piattaforma/Linguaggio/ErroreGenerazione.h"
#include "Piattaforma/Linguaggio/SessioneServerLocale.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <initializer_list>

using namespace linguaggio;

namespace {

constexpr std::chrono::milliseconds limite = std::chrono::seconds(120);

// The shape of the sentence splitter's answer: a named object, a reference to another.
const SchemaGenerazione& schema()
{
    static const SchemaGenerazione divisione = [] {
        const Schema compito = Schema::oggetto(
            QStringLiteral("Compito"),
            {{QStringLiteral("titolo"), {}, Schema::testo()},
             {QStringLiteral("tempo"), {}, Schema::testo()},
             {QStringLiteral("progetto"), {}, Schema::scelta(QStringLiteral("Progetto"), {"AL", "Beta", "nessuno"})},
             {QStringLiteral("primaDi"), {}, Schema::intero(), true}});
        const Schema radice = Schema::oggetto(
            QStringLiteral("Divisione"),
            {{QStringLiteral("quanti"), {}, Schema::intero(1, 6)},
             {QStringLiteral("compiti"), {}, Schema::elenco(Schema::riferimento(QStringLiteral("Compito")), 1, 6)}});
        return SchemaGenerazione(radice, {compito});
    }();
    return divisione;
}

ChiamataHttp chiamata(std::uint8_t scelta, QByteArray corpo)
{
    using Esito = ChiamataHttp::Esito;
    static const std::pair<Esito, int> fini[] = {
        {Esito::risposta, 200},   {Esito::risposta, 201},     {Esito::risposta, 400}, {Esito::risposta, 429},
        {Esito::risposta, 503},   {Esito::risposta, 500},     {Esito::risposta, 404}, {Esito::nonRaggiungibile, 0},
        {Esito::tempoScaduto, 0}, {Esito::troppoGrande, 200},
    };
    const auto& [esito, stato] = fini[scelta % std::size(fini)];
    return ChiamataHttp{esito, stato, std::move(corpo)};
}

bool tra(CasoErrore caso, std::initializer_list<CasoErrore> ammessi)
{
    return std::find(ammessi.begin(), ammessi.end(), caso) != ammessi.end();
}

void verificaErrore(const ChiamataHttp& chiamata, const ErroreGenerazione& errore)
{
    using enum CasoErrore;
    verifica(!errore.descrizione().isEmpty());
    if (chiamata.esito != ChiamataHttp::Esito::risposta)
        verifica(tra(errore.caso(), {nonRaggiungibile, tempoScaduto, rispostaMalformata}));
    else if (chiamata.stato >= 200 && chiamata.stato <= 299)
        verifica(tra(errore.caso(), {rifiuto, contestoTroppoLungo, rispostaMalformata}));
    else
        verifica(tra(errore.caso(), {modelloNonPronto, occupato, contestoTroppoLungo, altro}));
}

QByteArray soloRisposta(const QJsonValue& valore)
{
    const QByteArray testo = QJsonDocument(valore.toObject()).toJson(QJsonDocument::Compact);
    const QJsonObject messaggio{{"role", "assistant"}, {"content", QString::fromUtf8(testo)}};
    const QJsonObject scelta{{"message", messaggio}, {"finish_reason", "stop"}};
    return QJsonDocument(QJsonObject{{"choices", QJsonArray{scelta}}}).toJson(QJsonDocument::Compact);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti)
{
    if (quanti == 0)
        return 0;
    const ChiamataHttp letta = chiamata(dati[0], byteDi(dati + 1, quanti - 1));
    QJsonValue valore;
    try {
        valore = contenutoDi(letta, schema(), limite).valore();
    } catch (const ErroreGenerazione& errore) {
        verificaErrore(letta, errore);
        return 0;
    }
    verifica(letta.esito == ChiamataHttp::Esito::risposta && letta.stato >= 200 && letta.stato <= 299);
    verifica(schema().ammette(valore) && valore.isObject());
    const ChiamataHttp ancora{ChiamataHttp::Esito::risposta, 200, soloRisposta(valore)};
    verifica(contenutoDi(ancora, schema(), limite).valore() == valore);
    return 0;
}
