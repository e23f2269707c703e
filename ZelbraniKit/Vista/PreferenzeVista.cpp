/*
 * Maps typed settings to short texts under fixed keys and back. Every setter ends in salva, the
 * one place that writes, raises the version and signals; every getter goes through testo and
 * decides there and then what a missing or unreadable text means. The settings that belong to a
 * project take their key from chiave, so one switch moves them all between private and shared
 * values. The template methods read the whole list, change it and write it back.
 */
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include "Piattaforma/Persistenza/Valore.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// These names are the stored format: changing one leaves the values saved under it unread.
const QString chiaveAspetto = u"aspetto"_s;
const QString chiaveFattiDopo = u"pulizia.fattiDopo"_s;
const QString chiaveStrumenti = u"strumenti.fotoVideo"_s;
const QString chiaveSollecito = u"fattura.sollecito"_s;
const QString chiaveModelli = u"strumenti.modelliMiei"_s;
const QString chiavePerProgetto = u"vista.perProgetto"_s;
const QString chiaveModoColore = u"vista.modoColore"_s;

// Stored and compared with the accent: a hand-written «si» is not this text.
const QString si = u"sì"_s;
const QString no = u"no"_s;

// A templates text beyond this is no list a user made: it reads as none.
constexpr qsizetype massimoModelli = 1 << 20;

QString siNo(bool valore)
{
    return valore ? si : no;
}

template <typename E>
E enumerazione(const std::optional<QString>& testo, E predefinito)
{
    return testo ? daRaw<E>(*testo).value_or(predefinito) : predefinito;
}

std::optional<int> intero(const std::optional<QString>& testo)
{
    // QString::toInt alone would also take spaces around the number; the pattern admits only an
    // optional sign and ASCII digits, end to end.
    static const QRegularExpression decimale(u"\\A[+-]?[0-9]+\\z"_s);
    if (!testo || !decimale.match(*testo).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int valore = testo->toInt(&ok);
    // A text that fits the pattern can still overflow: 3000000000 fails here and reads as none.
    return ok ? std::optional(valore) : std::nullopt;
}

} // namespace

PreferenzeVista::PreferenzeVista(std::shared_ptr<MemoriaPreferenze> memoria, QObject* genitore)
    : QObject(genitore)
    , memoria_(std::move(memoria))
{
}

std::optional<QString> PreferenzeVista::testo(const QString& chiave) const
{
    return memoria_->testo(chiave);
}

void PreferenzeVista::salva(const std::optional<QString>& valore, const QString& chiave)
{
    // The store is written before the signal, so a listener that reads at once finds the new
    // value.
    memoria_->scrivi(valore, chiave);
    ++versione_;
    emit versioneCambiata();
}

Aspetto PreferenzeVista::aspetto() const
{
    return enumerazione(testo(chiaveAspetto), Aspetto::comeIlMac);
}

void PreferenzeVista::impostaAspetto(Aspetto aspetto)
{
    salva(raw(aspetto), chiaveAspetto);
}

CancellaFattiDopo PreferenzeVista::cancellaFattiDopo() const
{
    // Anything but the exact text for mai, a missing value included, means a week.
    return testo(chiaveFattiDopo) == raw(CancellaFattiDopo::mai) ? CancellaFattiDopo::mai
                                                                 : CancellaFattiDopo::unaSettimana;
}

void PreferenzeVista::impostaCancellaFattiDopo(CancellaFattiDopo scelta)
{
    salva(raw(scelta), chiaveFattiDopo);
}

bool PreferenzeVista::strumentiFotoVideo() const
{
    // Only the stored yes turns this on; perProgetto tests against no instead, so it is on until
    // switched off.
    return testo(chiaveStrumenti) == si;
}

void PreferenzeVista::impostaStrumentiFotoVideo(bool attivi)
{
    salva(siNo(attivi), chiaveStrumenti);
}

int PreferenzeVista::sollecitoPagamenti() const
{
    return intero(testo(chiaveSollecito)).value_or(30);
}

void PreferenzeVista::impostaSollecitoPagamenti(int giorni)
{
    // 0 is stored as 1 and 400 as 365.
    salva(QString::number(std::clamp(giorni, 1, 365)), chiaveSollecito);
}

std::vector<ModelloLavoro> PreferenzeVista::modelliMiei() const
{
    const auto letto = testo(chiaveModelli);
    // The length is checked before the conversion and the parse, so an oversized text costs
    // neither.
    if (!letto || letto->size() > massimoModelli)
        return {};
    return ModelloLavoro::decodifica(letto->toUtf8()).value_or(std::vector<ModelloLavoro>{});
}

void PreferenzeVista::impostaModelliMiei(const std::vector<ModelloLavoro>& modelli)
{
    salva(QString::fromUtf8(ModelloLavoro::codifica(modelli)), chiaveModelli);
}

bool PreferenzeVista::perProgetto() const
{
    return testo(chiavePerProgetto) != no;
}

void PreferenzeVista::impostaPerProgetto(bool attivo)
{
    salva(siNo(attivo), chiavePerProgetto);
}

ModoColore PreferenzeVista::modoColore() const
{
    return enumerazione(testo(chiaveModoColore), ModoColore::pallino);
}

void PreferenzeVista::impostaModoColore(ModoColore modo)
{
    salva(raw(modo), chiaveModoColore);
}

QString PreferenzeVista::chiave(const QString& nome, const QUuid& progetto) const
{
    // Flipping the switch copies and deletes nothing: the values under the other keys stay and
    // come back when it is flipped again.
    if (perProgetto())
        return u"vista."_s + persistenza::testoUUID(progetto) + u'.' + nome;
    return u"vista.tutti."_s + nome;
}

Raggruppamento PreferenzeVista::raggruppamento(const QUuid& progetto) const
{
    return testo(chiave(u"raggruppa"_s, progetto)) == raw(Raggruppamento::mesi) ? Raggruppamento::mesi
                                                                                : Raggruppamento::urgenza;
}

void PreferenzeVista::imposta(Raggruppamento raggruppamento, const QUuid& progetto)
{
    salva(raw(raggruppamento), chiave(u"raggruppa"_s, progetto));
}

bool PreferenzeVista::colori(const QUuid& progetto) const
{
    return testo(chiave(u"colori"_s, progetto)) != no;
}

void PreferenzeVista::impostaColori(bool attivi, const QUuid& progetto)
{
    salva(siNo(attivi), chiave(u"colori"_s, progetto));
}

ModoNote PreferenzeVista::note(const QUuid& progetto) const
{
    return enumerazione(testo(chiave(u"note"_s, progetto)), ModoNote::unaRiga);
}

void PreferenzeVista::imposta(ModoNote modo, const QUuid& progetto)
{
    salva(raw(modo), chiave(u"note"_s, progetto));
}

std::optional<ModelloLavoro> PreferenzeVista::salvaModello(const ModelloLavoro& modello)
{
    const QString nome = modello.nome.trimmed();
    if (nome.isEmpty() || modello.passi.empty())
        return std::nullopt;
    auto modelli = modelliMiei();
    // Ids must stay unique in the list, because renaming acts on the first match and deleting on
    // all of them.
    const bool giaUsato =
        std::any_of(modelli.begin(), modelli.end(), [&](const auto& m) { return m.id == modello.id; });
    const QString id = modello.diPartenza() || giaUsato ? persistenza::testoUUID(QUuid::createUuid()) : modello.id;
    modelli.push_back({id, nome, modello.passi});
    impostaModelliMiei(modelli);
    // The caller gets the stored copy, with the trimmed name and perhaps a new id.
    return modelli.back();
}

void PreferenzeVista::rinominaModello(const QString& id, const QString& nome)
{
    const QString pulito = nome.trimmed();
    if (pulito.isEmpty())
        return;
    auto modelli = modelliMiei();
    const auto trovato = std::find_if(modelli.begin(), modelli.end(), [&](const auto& m) { return m.id == id; });
    // An unknown id or an unchanged name writes nothing, so the version stays put.
    if (trovato == modelli.end() || trovato->nome == pulito)
        return;
    trovato->nome = pulito;
    impostaModelliMiei(modelli);
}

void PreferenzeVista::eliminaModello(const QString& id)
{
    auto modelli = modelliMiei();
    if (std::erase_if(modelli, [&](const auto& m) { return m.id == id; }) > 0)
        impostaModelliMiei(modelli);
}
