// Arbitrary bytes as the model's answer: parsed as JSON, read into pieces and turned into
// proposals. A refused answer must be refused whole; a read one must hold only what the
// reading promises. The first byte picks the projects offered and the sentence.
#include "Piattaforma/Linguaggio/ContenutoGenerato.h"
#include "ZelbraniKit/AI/DivisoreApple.h"
#include "ZelbraniKit/AI/Proposte.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <cstdint>
#include <cstdlib>

namespace {

const Calendario& roma()
{
    static const Calendario calendario(QTimeZone("Europe/Rome"));
    return calendario;
}

const std::vector<ProgettoNoto>& progetti(std::uint8_t scelta)
{
    static const std::vector<ProgettoNoto> scelte[] = {
        {},
        {{QUuid(0x1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "Alfa", {"AL", "A L "}},
         {QUuid(0x2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "Beta", {}}},
        {{QUuid(0x3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "Casa Nuova", {"CN", ""}},
         {QUuid(0x4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "nessuno", {"Città"}}},
    };
    return scelte[scelta % std::size(scelte)];
}

const QString& frase(std::uint8_t scelta)
{
    static const QString frasi[] = {
        QStringLiteral("per AL entro lunedì devo spedire il pacco, prima però stampare l'etichetta"),
        QStringLiteral("cn: comprare il divano e Beta domani alle 10 chiamare Luca in città"),
        QString(),
    };
    return frasi[(scelta / 3) % std::size(frasi)];
}

void verifica(bool condizione)
{
    if (!condizione)
        std::abort();
}

void verificaPezzi(const std::vector<PezzoFrase>& pezzi, const std::vector<ProgettoNoto>& offerti)
{
    verifica(pezzi.size() <= 6);
    for (const PezzoFrase& p : pezzi) {
        if (p.primaDiIndice)
            verifica(*p.primaDiIndice >= 0 && *p.primaDiIndice < static_cast<qint64>(pezzi.size()));
        if (p.tempo)
            verifica(!p.tempo->isEmpty() && p.tempo->trimmed() == *p.tempo);
        if (p.progetto)
            verifica(Proposte::progetto(p.progetto, offerti).has_value());
    }
}

void verificaProposte(const std::vector<PropostaBozza>& proposte, std::size_t pezzi)
{
    verifica(proposte.size() <= pezzi);
    for (const PropostaBozza& p : proposte) {
        verifica(!p.titolo.isEmpty() && p.titolo.trimmed() == p.titolo);
        verifica(p.scadenza || !p.haOra);
        if (p.scadenza && !p.haOra)
            verifica(roma().inizioGiorno(*p.scadenza) == *p.scadenza);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti)
{
    if (quanti == 0)
        return 0;
    const auto& offerti = progetti(dati[0]);
    const QByteArray testo(reinterpret_cast<const char*>(dati + 1), static_cast<qsizetype>(quanti - 1));
    const QJsonDocument documento = QJsonDocument::fromJson(testo);
    const QJsonValue valore = documento.isArray() ? QJsonValue(documento.array()) : QJsonValue(documento.object());
    std::vector<PezzoFrase> pezzi;
    try {
        pezzi = DivisoreApple::leggi(linguaggio::ContenutoGenerato(valore), frase(dati[0]), offerti);
    } catch (const linguaggio::ErroreContenuto&) {
        return 0;
    }
    verificaPezzi(pezzi, offerti);
    const QDateTime oggi = QDateTime(QDate(2026, 3, 29), QTime(1, 30), QTimeZone("Europe/Rome")).toUTC();
    verificaProposte(Proposte::costruisci(pezzi, offerti, oggi, roma()), pezzi.size());
    return 0;
}
