/*
 * Applies date moves made in the calendar to tasks and projects, and keeps a list of them so that
 * each can be undone or hidden. Both adoption methods build an entry, put it last in spostamenti_,
 * note the event in a cache and only then save through the archive. Undo finds the entry by id,
 * drops it from the list and writes the earlier date back, while hiding drops the entry and leaves
 * the date alone.
 */
#include "ZelbraniKit/Calendario/SincronizzatoreScadenze.h"

#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <algorithm>

namespace {

// The pointer leads into the list passed in, so it is good only until that list changes; null when
// no entry has the id.
const SpostamentoScadenza* primo(const QList<SpostamentoScadenza>& voci, const QUuid& id)
{
    const auto trovato = std::find_if(voci.begin(), voci.end(), [&](const auto& v) { return v.id == id; });
    return trovato == voci.end() ? nullptr : &*trovato;
}

// None also when the projects cannot be read: the operation then does nothing.
std::shared_ptr<Progetto> progettoVivo(Archivio& archivio, const QUuid& id)
{
    std::vector<std::shared_ptr<Progetto>> progetti;
    try {
        progetti = archivio.tuttiIProgetti();
    } catch (const std::exception&) {
        return nullptr;
    }
    const auto trovato = std::find_if(progetti.begin(), progetti.end(), [&](const auto& p) { return p->id == id; });
    if (trovato == progetti.end() || !(*trovato)->ancoraVivo())
        return nullptr;
    return *trovato;
}

// Returns the project's own field, not a copy. Any key other than riprese means consegna.
std::optional<QDateTime>& dataDi(Progetto& progetto, DataChiave chiave)
{
    return chiave == DataChiave::riprese ? progetto.riprese : progetto.consegna;
}

QString chiaveCache(const QUuid& progetto, DataChiave chiave)
{
    return progetto.toString(QUuid::WithoutBraces).toUpper() + u'.' + raw(chiave);
}

} // namespace

// The newest adoption goes last, keeping the date from before the first move of the entry.
void SincronizzatoreScadenze::sostituisci(const SpostamentoScadenza& voce)
{
    QList<SpostamentoScadenza> voci = spostamenti_;
    voci.removeIf([&](const auto& v) { return v.id == voce.id; });
    voci.append(voce);
    impostaSpostamenti(voci);
}

// The list and the cache change before the save, whose own pass must find the event where
// the cache says it was written.
void SincronizzatoreScadenze::adotta(const Spostato& s, Archivio& archivio)
{
    const auto compito = archivio.compito(s.compito);
    if (!compito || !compito->ancoraVivo())
        return;
    SpostamentoScadenza voce{s.compito, s.titolo, s.nuova, s.haOra, compito->scadenza, compito->haOra, {}, {}};
    // A repeated move keeps the first starting point: moved from the 3rd to the 5th and then to
    // the 8th, the entry holds 8 as new and 3 as before, though the task itself still says 5 here.
    if (const auto* prima = primo(spostamenti_, s.compito)) {
        voce.prima = prima->prima;
        voce.primaHaOra = prima->primaHaOra;
    }
    // Must follow the lookup above, because it removes the old entry that prima points to.
    sostituisci(voce);
    ultimiScritti[s.compito] = s.evento;
    archivio.modificaEScrivi(compito, std::nullopt, nullptr, SceltaScadenza::imposta(s.nuova), s.haOra, std::nullopt);
}

void SincronizzatoreScadenze::adottaChiave(const ChiaveSpostata& s, Archivio& archivio)
{
    const auto progetto = progettoVivo(archivio, s.progetto);
    if (!progetto)
        return;
    const QUuid id = SpostamentoScadenza::idChiave(s.progetto, s.chiave);
    SpostamentoScadenza voce{id,
                             nome(s.chiave) + QStringLiteral(" · ") + progetto->nome,
                             s.data,
                             false,
                             dataDi(*progetto, s.chiave),
                             false,
                             s.chiave,
                             s.progetto};
    // Only the date is carried over, since key dates are entered here without a time.
    if (const auto* prima = primo(spostamenti_, id))
        voce.prima = prima->prima;
    sostituisci(voce);
    ultimiChiave[chiaveCache(s.progetto, s.chiave)] = s.evento;
    archivio.impostaDataChiave(s.chiave, progetto, s.data, calendario_());
}

void SincronizzatoreScadenze::annullaSpostamento(const QUuid& id)
{
    if (!archivio_)
        return;
    const auto* trovata = primo(spostamenti_, id);
    if (!trovata)
        return;
    // Copied because trovata points into spostamenti_, which is about to be replaced.
    const SpostamentoScadenza voce = *trovata;
    QList<SpostamentoScadenza> voci = spostamenti_;
    voci.removeIf([&](const auto& v) { return v.id == id; });
    impostaSpostamenti(voci);
    // An entry lacking either field belongs to a task, and its id is then the task's own. With no
    // earlier date, undo removes the deadline instead of setting one.
    if (!voce.chiave || !voce.progetto) {
        const auto compito = archivio_->compito(id);
        if (compito && compito->ancoraVivo())
            archivio_->modificaEScrivi(compito, std::nullopt, nullptr,
                                       voce.prima ? SceltaScadenza::imposta(*voce.prima) : SceltaScadenza::togli(),
                                       voce.primaHaOra, std::nullopt);
        return;
    }
    if (const auto progetto = progettoVivo(*archivio_, *voce.progetto))
        archivio_->impostaDataChiave(*voce.chiave, progetto, voce.prima, calendario_());
}

void SincronizzatoreScadenze::nascondiSpostamento(const QUuid& id)
{
    QList<SpostamentoScadenza> voci = spostamenti_;
    voci.removeIf([&](const auto& v) { return v.id == id; });
    impostaSpostamenti(voci);
}
