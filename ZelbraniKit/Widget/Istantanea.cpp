/*
 * Converts the snapshot to and from its JSON file and keeps that file up to date. Encoding streams
 * the fields straight into one buffer, while decoding goes through the strict field reader, so one
 * bad row fails the whole snapshot. scrivi replaces the file with a complete snapshot, whereas
 * togli reads, changes and rewrites it under a single exclusive access. The field names and their
 * order in the encoders must stay in step with the decoders.
 */
#include "ZelbraniKit/Widget/Istantanea.h"

#include "Piattaforma/Sistema/ScritturaAtomica.h"
#include "ZelbraniKit/Widget/CodificaJson.h"
#include "ZelbraniKit/Widget/FileCoordinato.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The application writes well under this even for thousands of projects.
constexpr qint64 dimensioneMassima = 64 * 1024 * 1024;

void codificaRiga(CodificaJson::Scrittura& json, const RigaCompito& riga)
{
    // Scrittura does not sort, so the keys must be written here in ascending order; a new field
    // goes in its alphabetical place, not at the end. A task without a deadline leaves the key out
    // instead of writing null.
    json.apriOggetto();
    json.chiave("coloreHex"_L1);
    json.testo(riga.coloreHex);
    json.chiave("haOra"_L1);
    json.booleano(riga.haOra);
    json.chiave("id"_L1);
    json.uuid(riga.id);
    json.chiave("progetto"_L1);
    json.testo(riga.progetto);
    if (riga.scadenza) {
        json.chiave("scadenza"_L1);
        json.data(*riga.scadenza);
    }
    json.chiave("titolo"_L1);
    json.testo(riga.titolo);
    json.chiudiOggetto();
}

void codificaRiga(CodificaJson::Scrittura& json, const RigaProgetto& riga)
{
    json.apriOggetto();
    json.chiave("coloreHex"_L1);
    json.testo(riga.coloreHex);
    json.chiave("id"_L1);
    json.uuid(riga.id);
    json.chiave("nome"_L1);
    json.testo(riga.nome);
    if (riga.prossima) {
        json.chiave("prossima"_L1);
        codificaRiga(json, *riga.prossima);
    }
    json.chiudiOggetto();
}

RigaCompito rigaCompito(const QJsonValue& valore, QLatin1StringView dove)
{
    const CodificaJson::Oggetto o(valore, dove);
    // The values follow the declaration order of RigaCompito, not the order in the file. Three
    // neighbours are plain strings, so swapping two of them would still compile.
    return RigaCompito{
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
    // Only an absent or null value gives no row; a value that is present but malformed throws,
    // with the key as the place named in the error.
    return valore ? std::optional(rigaCompito(*valore, chiave)) : std::nullopt;
}

RigaProgetto rigaProgetto(const QJsonValue& valore)
{
    const CodificaJson::Oggetto o(valore, "progetti"_L1);
    return RigaProgetto{
        o.uuid("id"_L1),
        o.testo("nome"_L1),
        o.testo("coloreHex"_L1),
        rigaCompitoFacoltativa(o, "prossima"_L1),
    };
}

// Takes no lock, so that togli can call it inside the access it already holds; Istantanea::leggi
// there would nest two.
Istantanea leggiFile(const QString& percorso)
{
    return Istantanea::decodifica(sistema::leggiTutto(percorso, dimensioneMassima));
}

} // namespace

QByteArray Istantanea::codifica() const
{
    // A project row with its next task takes about 300 bytes.
    CodificaJson::Scrittura json(512 + 320 * progetti.size());
    json.apriOggetto();
    if (adesso) {
        json.chiave("adesso"_L1);
        codificaRiga(json, *adesso);
    }
    json.chiave("creataIl"_L1);
    json.data(creataIl);
    json.chiave("inAttesa"_L1);
    json.intero(inAttesa);
    json.chiave("inRitardo"_L1);
    json.intero(inRitardo);
    json.chiave("progetti"_L1);
    json.apriElenco();
    for (const RigaProgetto& riga : progetti) {
        // Goes before each row, the first included: the writer itself keeps track of whether a
        // separator is due.
        json.elemento();
        codificaRiga(json, riga);
    }
    json.chiudiElenco();
    json.chiave("questaSettimana"_L1);
    json.intero(questaSettimana);
    json.chiudiOggetto();
    // risultato() can only be called on an rvalue, and it moves the buffer out, so json must not
    // be used afterwards.
    return std::move(json).risultato();
}

Istantanea Istantanea::decodifica(const QByteArray& testo)
{
    const CodificaJson::Oggetto o(CodificaJson::oggetto(testo), "istantanea"_L1);
    QList<RigaProgetto> progetti;
    for (const QJsonValue& riga : o.elenco("progetti"_L1))
        progetti.append(rigaProgetto(riga));
    // Among the counters only inAttesa may be missing, and then it reads as 0; a file without
    // inRitardo or questaSettimana is rejected.
    return Istantanea{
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
    // Encoded before the lock is taken, so other processes wait only for the write.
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
        // Reading under the same exclusive access as the write keeps a snapshot written meanwhile
        // from being replaced by an older one.
        const Istantanea letta = leggiFile(percorso);
        const Istantanea rimasta = letta.senza(compito, calendario);
        if (rimasta != letta)
            sistema::scriviAtomicamente(percorso, rimasta.codifica());
    });
}
