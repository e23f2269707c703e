/*
 * Settles what happens when a reminder sits in another list than its task's project: the task
 * follows it, the reminder is put back, or the two are separated. A first pass matches tasks by
 * reminder id against the entries just read, and asks for the reminder's place when the id is not
 * among them. A second pass finds reminders that reappeared under a new id, through the task link
 * in their URL. Entries made stale by putting a reminder back are removed from `vociLette`, and
 * changed tasks are saved once at the end.
 */
#include "ZelbraniKit/Condivisione/Condivisione.h"

#include "Piattaforma/Persistenza/Valore.h"
#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Errori/DescrizioneErrore.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Promemoria/PonteIPhone.h"

namespace {

// Moves the task to the end of its new project's manual order.
void spostaIn(Compito& compito, const std::shared_ptr<Progetto>& progetto)
{
    compito.impostaProgetto(progetto);
    // Starting from -1 gives 0 in a project with no living tasks; living tasks at 0, 1 and 4 give
    // 5.
    int massimo = -1;
    for (const auto& c : progetto->compitiLetti()) {
        if (c->ancoraVivo())
            massimo = std::max(massimo, c->ordineManuale);
    }
    compito.ordineManuale = massimo + 1;
}

} // namespace

// A failure is logged and returned as false, and the callers then skip both the notice and the
// removal of entries.
bool Condivisione::rimetti(const QString& promemoria, const Progetto& in)
{
    try {
        elenchi_->sposta(promemoria, in.elencoCondivisoID);
        return true;
    } catch (const std::exception& errore) {
        sistema::errore(registro(),
                        formatta(QStringLiteral("Promemoria non rimesso: %@"), {descrizioneErrore(errore)}));
        return false;
    }
}

// `letto` tells two empty results apart: true means dove() answered without a place, false means
// it threw and nothing is known.
std::optional<PostoPromemoria> Condivisione::posto(const QString& promemoria, bool& letto)
{
    try {
        letto = true;
        return elenchi_->dove(promemoria);
    } catch (const std::exception&) {
        letto = false;
        return std::nullopt;
    }
}

void Condivisione::gestisciSpostamenti(const std::vector<std::shared_ptr<Progetto>>& letti, VociLette& vociLette,
                                       Archivio& archivio)
{
    std::vector<std::shared_ptr<Compito>> compiti;
    try {
        compiti = archivio.contesto().tutti<Compito>();
    } catch (const std::exception&) {
        return;
    }
    QHash<QString, std::shared_ptr<Progetto>> trovati;
    // Holds the projects of this round even when no entries were read for them; `trovati` has only
    // ids that were seen. If an id turns up under two projects, the later one replaces the
    // earlier.
    QSet<QUuid> dati;
    for (const auto& p : letti) {
        dati.insert(p->id);
        if (const auto voci = vociLette.find(p->id); voci != vociLette.end()) {
            for (const VocePromemoria& v : voci->second) {
                if (v.id)
                    trovati.insert(*v.id, p);
            }
        }
    }
    const Giro giro(*this);
    bool cambiato = false;
    for (const auto& c : compiti) {
        const auto da = c->progetto();
        if (!c->ancoraVivo() || !c->condivisoID || !da)
            continue;
        const QString id = *c->condivisoID;
        if (const auto in = trovati.value(id)) {
            if (in->id == da->id)
                continue;
            // Between two mirrors the task follows its reminder and keeps the same id. From a
            // mirror into a shared list the reminder goes back instead, and a task whose own list
            // is no mirror is left as it is.
            if (da->specchio() && in->specchio()) {
                spostaIn(*c, in);
                cambiato = true;
            } else if (da->specchio() && in->condiviso() && rimetti(id, *da)) {
                // Both sets of entries were read before the reminder went back, so they still show
                // it in the wrong list.
                vociLette.erase(da->id);
                vociLette.erase(in->id);
                avvisa(QStringLiteral("condiviso-") + id + u'-' + persistenza::testoUUID(in->id),
                       localizza("Hai spostato «%@» in «%@», che è condiviso con altre persone: i task non passano da "
                                 "un progetto all'altro con la condivisione. Ho rimesso il promemoria in «%@».",
                                 {c->titolo, in->elencoCondiviso, da->elencoCondiviso}));
            }
            continue;
        }
        // For a project outside this round, a missing id says nothing about a move, because its
        // list was not among those considered.
        if (!dati.contains(da->id))
            continue;
        bool letto = false;
        const auto dove = posto(id, letto);
        if (!dove || dove->elenco == da->elencoCondivisoID)
            continue;
        // A list name with our prefix means the reminder is put back. With any other name the link
        // is cut below: the task stays in its project and forgets the reminder id.
        if (dove->nome.startsWith(prefisso)) {
            if (!rimetti(id, *da))
                continue;
            vociLette.erase(da->id);
            avvisa(QStringLiteral("rimesso-") + id + u'-' + dove->elenco,
                   localizza("Hai spostato «%@» in «%@», che non è un progetto attivo di Kolva: il task resta in «%@» "
                             "e ho rimesso il promemoria in «%@».",
                             {c->titolo, dove->nome, da->nome, da->elencoCondiviso}));
            continue;
        }
        c->condivisoID.reset();
        c->condivisoFirma.clear();
        avvisa(QStringLiteral("staccato-") + id + u'-' + dove->elenco,
               localizza("Hai spostato «%@» nell'elenco «%@» di Promemoria. Il task resta in «%@», con un promemoria "
                         "nuovo nel suo elenco; quello che hai spostato non lo tocco più.",
                         {c->titolo, dove->nome, da->nome}));
        cambiato = true;
    }
    for (const auto& p : letti) {
        const auto voci = vociLette.find(p->id);
        if (voci == vociLette.end() || !p->specchio())
            continue;
        for (const VocePromemoria& v : voci->second) {
            const auto link = v.id && v.url ? PonteIPhone::compitoDelLink(*v.url) : std::nullopt;
            if (!link)
                continue;
            const auto c = archivio.compito(*link);
            if (!c || !c->ancoraVivo() || !c->condivisoID || *c->condivisoID == *v.id)
                continue;
            const auto da = c->progettoLetto();
            // Only moves from another mirror count. If the old id is still among the entries read,
            // this entry is a second reminder with the same link, not the moved one.
            if (!da || da->id == p->id || !da->specchio() || trovati.contains(*c->condivisoID))
                continue;
            bool letto = false;
            // Goes on only when the lookup worked and found no place. A reminder that still exists
            // elsewhere, or a failed lookup, leaves the task where it is.
            if (posto(*c->condivisoID, letto) || !letto)
                continue;
            c->condivisoID = v.id;
            // The signature described the entry with the former id, so it can't vouch for this
            // one.
            c->condivisoFirma.clear();
            spostaIn(*c, p);
            cambiato = true;
        }
    }
    if (cambiato)
        archivio.scritto();
}
