#include "ZelbraniKit/Widget/Istantanea.h"

#include "Piattaforma/Sistema/ScritturaAtomica.h"
#include "ZelbraniKit/Widget/CodificaJson.h"
#include "ZelbraniKit/Widget/FileCoordinato.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// The application writes well under this even for thousands of projects.
constexpr qint64 dimensioneMassima = 64 * 1024 * 1024;

QJsonObject oggetto(const RigaCompito& riga)
{
    QJsonObject o {
        {"coloreHex"_L1, riga.coloreHex},
        {"haOra"_L1, riga.haOra},
        {"id"_L1, CodificaJson::valoreUuid(riga.id)},
        {"progetto"_L1, riga.progetto},
        {"titolo"_L1, riga.titolo},
    };
    if (riga.scadenza)
        o.insert("scadenza"_L1, CodificaJson::valoreData(*riga.scadenza));
    return o;
}

QJsonObject oggetto(const RigaProgetto& riga)
{
    QJsonObject o {
        {"coloreHex"_L1, riga.coloreHex},
        {"id"_L1, CodificaJson::valoreUuid(riga.id)},
        {"nome"_L1, riga.nome},
    };
    if (riga.prossima)
        o.insert("prossima"_L1, oggetto(*riga.prossima));
    return o;
}

RigaCompito rigaCompito(const QJsonValue& valore, QLatin1StringView dove)
{
    const CodificaJson::Oggetto o(valore, dove);
    return RigaCompito {
        o.uuid("id"_L1),
        o.testo("titolo"_L1),
        o.testo("progetto"_L1),
        o.testo("coloreHex"_L1),
        o.dataFacoltativa("scadenza"_L1),
        o.booleano("haOra"_L1),
    };
}

std::optional<RigaCompito> rigaCompitoFacoltativa(const CodificaJson::Oggetto& o, QLatin1StringView chiave)
{
    const auto valore = o.facoltativo(chiave);
    return valore ? std::optional(rigaCompito(*valore, chiave)) : std::nullopt;
}

RigaProgetto rigaProgetto(const QJsonValue& valore)
{
    const CodificaJson::Oggetto o(valore, "progetti"_L1);
    return RigaProgetto {
        o.uuid("id"_L1),
        o.testo("nome"_L1),
        o.testo("coloreHex"_L1),
        rigaCompitoFacoltativa(o, "prossima"_L1),
    };
}

Istantanea leggiFile(const QString& percorso)
{
    return Istantanea::decodifica(sistema::leggiTutto(percorso, dimensioneMassima));
}

} // namespace

QByteArray Istantanea::codifica() const
{
    QJsonArray righe;
    for (const RigaProgetto& riga : progetti)
        righe.append(oggetto(riga));
    QJsonObject o {
        {"creataIl"_L1, CodificaJson::valoreData(creataIl)},
        {"inAttesa"_L1, inAttesa},
        {"inRitardo"_L1, inRitardo},
        {"progetti"_L1, righe},
        {"questaSettimana"_L1, questaSettimana},
    };
    if (adesso)
        o.insert("adesso"_L1, oggetto(*adesso));
    return CodificaJson::compatto(o);
}

Istantanea Istantanea::decodifica(const QByteArray& testo)
{
    const CodificaJson::Oggetto o(CodificaJson::oggetto(testo), "istantanea"_L1);
    QList<RigaProgetto> progetti;
    for (const QJsonValue& riga : o.elenco("progetti"_L1))
        progetti.append(rigaProgetto(riga));
    return Istantanea {
        o.data("creataIl"_L1),
        rigaCompitoFacoltativa(o, "adesso"_L1),
        progetti,
        o.intero("inRitardo"_L1),
        o.intero("questaSettimana"_L1),
        o.interoFacoltativo("inAttesa"_L1).value_or(0),
    };
}

Istantanea Istantanea::leggi(const QString& da)
{
    return FileCoordinato::leggi(da, leggiFile);
}

void Istantanea::scrivi(const QString& in) const
{
    const QByteArray testo = codifica();
    FileCoordinato::scrivi(in, FileCoordinato::OpzioniScrittura::perSostituire,
                           [&testo](const QString& percorso) { sistema::scriviAtomicamente(percorso, testo); });
}

void Istantanea::togli(const QUuid& compito, const QString& da, const Calendario& calendario)
{
    // Without its folder there is no snapshot, and nothing to lock either.
    if (!QFileInfo(QFileInfo(da).absolutePath()).isDir())
        return;
    FileCoordinato::scrivi(da, FileCoordinato::OpzioniScrittura::nessuna, [&](const QString& percorso) {
        if (!sistema::esiste(percorso))
            return;
        const Istantanea letta = leggiFile(percorso);
        const Istantanea rimasta = letta.senza(compito, calendario);
        if (rimasta != letta)
            sistema::scriviAtomicamente(percorso, rimasta.codifica());
    });
}
