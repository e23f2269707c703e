/*
 * Handles the key dates of a project and the tasks whose deadlines hang on them. A task stores its
 * anchor in relativoA and its offset in relativoGiorni; applica() writes them from a template,
 * ricalcolaRelative() turns them into deadlines when a key date moves, and modello() reads them
 * back into a template. The public setters refuse a missing or dead project, and skip the save
 * when nothing changes.
 */
#include "ZelbraniKit/Modello/Archivio.h"

#include "ZelbraniKit/Date/Giorni.h"
#include "ZelbraniKit/Lavori/ModelloLavoro.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <algorithm>

namespace {

// Returns a reference into the project, so callers can read the date or assign it through the same
// helper.
std::optional<QDateTime>& dataChiave(Progetto& progetto, DataChiave chiave)
{
    return chiave == DataChiave::riprese ? progetto.riprese : progetto.consegna;
}

// Noon of the day `giorni` days from the key date (the key date's own day when the
// calendar cannot reach it).
QDateTime scadenzaRelativa(const QDateTime& chiave, int giorni, const Calendario& calendario)
{
    // With a key date of 20 June and giorni -3, the result is noon on 17 June.
    return Giorni::mezzogiorno(calendario.aggiungiGiorni(chiave, giorni).value_or(chiave), calendario);
}

// Filters a local copy of the list; the project's own tasks are not touched. Completed tasks stay
// in.
std::vector<std::shared_ptr<Compito>> compitiVivi(const Progetto& progetto)
{
    auto compiti = progetto.compiti();
    std::erase_if(compiti, [](const auto& c) { return !c->ancoraVivo(); });
    return compiti;
}

} // namespace

bool Archivio::impostaTipo(const std::shared_ptr<Progetto>& progetto, std::optional<TipoLavoro> tipo)
{
    if (!progetto || !progetto->ancoraVivo())
        return false;
    if (progetto->tipo() == tipo)
        return true;
    progetto->impostaTipo(tipo);
    return scritto();
}

bool Archivio::impostaDataChiave(DataChiave chiave, const std::shared_ptr<Progetto>& progetto,
                                 const std::optional<QDateTime>& data, const Calendario& cal)
{
    if (!progetto || !progetto->ancoraVivo())
        return false;
    const auto nuova = data ? std::optional(Giorni::mezzogiorno(*data, cal)) : std::nullopt;
    auto& attuale = dataChiave(*progetto, chiave);
    // Equal means both absent, or both present on the same day. The has_value() comparison comes
    // first so that *attuale is read only when it holds a date.
    if (nuova.has_value() == attuale.has_value() && (!nuova || cal.stessoGiorno(*nuova, *attuale)))
        return true;
    // `attuale` refers to the project's own field, so ricalcolaRelative() already sees the new
    // date, and the single scritto() below covers the date and the moved deadlines.
    attuale = nuova;
    ricalcolaRelative(progetto, chiave, cal);
    return scritto();
}

// Moves the open tasks anchored to `chiave` and leaves saving to the caller. If the key date goes
// from 10 to 12 May, a task with offset 2 goes from 12 to 14 May, at noon.
void Archivio::ricalcolaRelative(const std::shared_ptr<Progetto>& progetto, DataChiave chiave, const Calendario& cal)
{
    const QString ancora = raw(chiave);
    for (const auto& compito : compitiVivi(*progetto)) {
        if (compito->fatto || compito->relativoA != ancora)
            continue;
        const auto data = dataChiave(*progetto, chiave);
        // A cleared key date leaves every deadline where it was.
        if (!data)
            return;
        const QDateTime scadenza = scadenzaRelativa(*data, compito->relativoGiorni, cal);
        // A task that had been given a time of day is put back to a date-only deadline, even if
        // the day is the same. Tasks already right are not written.
        if (compito->scadenza != scadenza || compito->haOra) {
            compito->scadenza = scadenza;
            compito->haOra = false;
        }
    }
}

// Returns the number of tasks created. Zero means a template without steps, for which nothing is
// saved; none means an unusable project or a failed save.
std::optional<int> Archivio::applica(const ModelloLavoro& modello, const std::shared_ptr<Progetto>& progetto,
                                     const Calendario& cal)
{
    if (!progetto || !progetto->ancoraVivo())
        return std::nullopt;
    if (modello.passi.empty())
        return 0;
    for (const PassoModello& passo : modello.passi) {
        const auto compito = inserisciCompito(passo.titolo, progetto, std::nullopt, false, QString(), Provenienza::mac);
        if (passo.ancora) {
            compito->relativoA = raw(*passo.ancora);
            compito->relativoGiorni = passo.giorni;
            // Without a key date the task gets no deadline but keeps anchor and offset, so
            // ricalcolaRelative() can fill it in once the date is set.
            if (const auto data = dataChiave(*progetto, *passo.ancora))
                compito->scadenza = scadenzaRelativa(*data, passo.giorni, cal);
        }
        if (passo.fattura)
            compito->ruoloRaw = raw(RuoloFattura::fattura);
    }
    if (!scritto())
        return std::nullopt;
    return int(modello.passi.size());
}

ModelloLavoro Archivio::modello(const std::shared_ptr<Progetto>& progetto, const QString& nome, const QString& id)
{
    auto compiti = progetto ? compitiVivi(*progetto) : std::vector<std::shared_ptr<Compito>>{};
    // Tasks with the same manual position follow their creation time, and the stable sort keeps
    // the project's order for those equal in both.
    std::stable_sort(compiti.begin(), compiti.end(), [](const auto& a, const auto& b) {
        return a->ordineManuale != b->ordineManuale ? a->ordineManuale < b->ordineManuale : a->creatoIl < b->creatoIl;
    });
    ModelloLavoro risultato{id, nome, {}};
    for (const auto& compito : compiti) {
        // A task without a recognised anchor becomes a step with no anchor and offset 0; its fixed
        // deadline is not carried into the template.
        const auto ancora = daRaw<DataChiave>(compito->relativoA);
        risultato.passi.emplace_back(compito->titolo, ancora, ancora ? compito->relativoGiorni : 0,
                                     compito->ruoloRaw == raw(RuoloFattura::fattura));
    }
    return risultato;
}
