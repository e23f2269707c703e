/*
 * Aligns the tasks of one project with the reminders of its list. allinea removes the reminders
 * queued for removal, reads the list if the pass has not done so, and calls allineaLette, which
 * works in three steps: tasks that hold a reminder, reminders that no task took, tasks that have
 * none. condivisoFirma keeps the state last agreed between a task and its reminder, and comparing
 * it with the two present states tells which side changed. applica carries a reminder's state into
 * a task. The three steps depend on their order and end in one save.
 */
#include "ZelbraniKit/Condivisione/Condivisione.h"

#include "ZelbraniKit/Date/Giorni.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Attesa.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Promemoria/PonteIPhone.h"

namespace {

using Compiti = std::vector<std::shared_ptr<Compito>>;

Compiti vivi(const Progetto& progetto)
{
    Compiti elenco;
    for (const auto& c : progetto.compiti()) {
        if (c->ancoraVivo())
            elenco.push_back(c);
    }
    return elenco;
}

// Blanks and tabs only, as a box line is written.
QStringView senzaSpazi(QStringView testo)
{
    const auto spazio = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (!testo.isEmpty() && spazio(testo.front()))
        testo = testo.mid(1);
    while (!testo.isEmpty() && spazio(testo.back()))
        testo.chop(1);
    return testo;
}

// Each box line ticks or unticks the first row of its text not yet named by an earlier line;
// rows that no line names keep their state.
void applicaCaselle(Compito& compito, const QStringList& righe)
{
    // With two rows "Pane", a ticked line "Pane" followed by an unticked one ticks the first row
    // and unticks the second, since prese bars the row already taken.
    auto checklist = compito.checklist();
    std::vector<bool> prese(checklist.size(), false);
    for (const QString& riga : righe) {
        const QStringView letta = senzaSpazi(riga);
        if (letta.isEmpty() || (letta.front() != QChar(0x2610) && letta.front() != QChar(0x2611)))
            continue;
        const QStringView testo = senzaSpazi(letta.mid(1));
        for (std::size_t i = 0; i < checklist.size(); ++i) {
            if (!prese[i] && checklist[i].testo == testo) {
                prese[i] = true;
                checklist[i].fatta = letta.front() == QChar(0x2611);
                break;
            }
        }
    }
    compito.impostaChecklist(checklist);
}

std::optional<QUuid> linkDi(const VocePromemoria& v)
{
    return v.url ? PonteIPhone::compitoDelLink(*v.url) : std::nullopt;
}

// Which of two reminders came first for everyone who shares the list: the creation time in
// whole seconds, as every calendar format keeps it (one without any counts as the latest), then
// the content; nothing when they cannot be told apart.
std::optional<bool> primaDi(const VocePromemoria& a, const VocePromemoria& b, const Calendario& calendario)
{
    const auto secondi = [](const VocePromemoria& v) {
        return std::pair(!v.creataIl, v.creataIl ? v.creataIl->toSecsSinceEpoch() : 0);
    };
    const auto chiave = [&](const VocePromemoria& v) {
        return std::pair(secondi(v), Condivisione::firma(v, false, calendario));
    };
    // Times of 10:00:00.2 and 10:00:00.9 give the same second, so the signatures decide; only when
    // these match too is the answer empty.
    const auto ca = chiave(a);
    const auto cb = chiave(b);
    if (ca == cb)
        return std::nullopt;
    return ca < cb;
}

// Of the reminders that link one task, the one made first, where it is the only first: the
// task goes with it for everyone who shares the list, whichever reminder each of them had paired
// it with when a sync brought back one removed meanwhile.
QHash<QUuid, QString> primiPerLink(const QList<VocePromemoria>& voci, const Calendario& calendario)
{
    QHash<QUuid, const VocePromemoria*> primo;
    QSet<QUuid> pari;
    for (const VocePromemoria& v : voci) {
        const auto link = linkDi(v);
        if (!link)
            continue;
        const auto trovato = primo.constFind(*link);
        if (trovato == primo.cend()) {
            primo.insert(*link, &v);
            continue;
        }
        const auto prima = primaDi(v, **trovato, calendario);
        if (!prima) {
            pari.insert(*link);
        } else if (*prima) {
            primo.insert(*link, &v);
            pari.remove(*link);
        }
    }
    QHash<QUuid, QString> fuori;
    for (auto it = primo.cbegin(); it != primo.cend(); ++it) {
        // A tied link gets no entry. The identifier is read unchecked, so callers must pass only
        // reminders that have one, as allineaLette does.
        if (!pari.contains(it.key()))
            fuori.insert(it.key(), *(*it)->id);
    }
    return fuori;
}

} // namespace

QCoro::Task<> Condivisione::allinea(std::shared_ptr<Progetto> progetto, QPointer<Archivio> archivio,
                                    std::optional<QList<VocePromemoria>> vociLette)
{
    const QString elenco = progetto->elencoCondivisoID;
    QSet<QString> rimossi;
    {
        const Giro giro(*this);
        for (const QString& id : progetto->condivisiDaTogliere)
            elenchi_->rimuovi(id);
        // Readings taken before the removal can still hold these reminders; allineaLette passes
        // over them by this set, or open ones would come back as tasks.
        rimossi = QSet<QString>(progetto->condivisiDaTogliere.cbegin(), progetto->condivisiDaTogliere.cend());
        progetto->condivisiDaTogliere.clear();
    }
    if (!vociLette) {
        const QPointer<Condivisione> vivo(this);
        auto lette = co_await elenchi_->voci(elenco);
        if (!vivo || !archivio)
            co_return;
        vociLette = std::move(lette);
    }
    const Giro giro(*this);
    allineaLette(progetto, *archivio, rimossi, *vociLette);
}

// Needs in lette the full content of the list, with moved reminders already settled: an open task
// whose reminder is missing from it is deleted.
void Condivisione::allineaLette(const std::shared_ptr<Progetto>& progetto, Archivio& archivio,
                                const QSet<QString>& rimossi, const QList<VocePromemoria>& lette)
{
    const QString elenco = progetto->elencoCondivisoID;
    const Calendario calendario = Calendario::corrente();
    QList<VocePromemoria> tenute;
    QHash<QString, VocePromemoria> perId;
    for (const VocePromemoria& v : lette) {
        if (v.id && !rimossi.contains(*v.id)) {
            tenute.append(v);
            perId.insert(*v.id, v);
        }
    }
    QSet<QString> prese;
    // A task paired in this pass is not taken again by another reminder that links it: the two
    // would swap it from pass to pass, and one open reminder would always be without its task.
    QSet<QUuid> appaiati;
    const Compiti compiti = vivi(*progetto);
    const QHash<QUuid, QString> primi = primiPerLink(tenute, calendario);
    QSet<QString> portate;
    for (const auto& c : compiti) {
        if (c->condivisoID)
            portate.insert(*c->condivisoID);
    }
    // The task's reminder links it, and so does an older one that no task holds: it goes there.
    const auto cede = [&](const Compito& c, const VocePromemoria& sua) {
        // Say R1, made at 10:00, and R2, made at 10:05, both link task T, which holds R2 while R1
        // is free. T lets R2 go, the second step binds it to R1, and R2, if still open, becomes a
        // task of its own.
        const auto primo = primi.constFind(c.id);
        return linkDi(sua) == c.id && primo != primi.cend() && *primo != *sua.id && !portate.contains(*primo);
    };
    // The removal queue was emptied, and that has to be saved even if nothing else changes.
    bool cambiato = !rimossi.isEmpty();

    for (const auto& c : compiti) {
        if (!c->condivisoID)
            continue;
        const auto trovata = perId.constFind(*c->condivisoID);
        if (trovata == perId.cend()) {
            // A done task outlives its reminder and only loses the binding; an open one goes with
            // it.
            if (c->fatto) {
                c->condivisoID.reset();
                c->condivisoFirma.clear();
            } else {
                archivio.contesto().cancella(c);
            }
            cambiato = true;
            continue;
        }
        if (cede(*c, *trovata))
            continue;
        prese.insert(*c->condivisoID);
        appaiati.insert(c->id);
        const QString suCompito = firma(*c, calendario);
        const QString suVoce = firma(*trovata, !righeChecklist(*c).isEmpty(), calendario);
        // With A stored, task B and reminder A mean that only the task changed, so it is written
        // to the list. Task B and reminder C mean that both changed, and the reminder wins. Equal
        // states only bring the stored one up to date.
        if (suCompito == suVoce) {
            if (c->condivisoFirma != suCompito) {
                c->condivisoFirma = suCompito;
                cambiato = true;
            }
        } else if (suVoce == c->condivisoFirma) {
            elenchi_->scrivi(voce(*c, calendario), elenco);
            c->condivisoFirma = suCompito;
            cambiato = true;
        } else {
            applica(*trovata, c, archivio);
            // The reminder's state is stored, not the task's: where applica leaves the task
            // different, the next pass sees an unchanged reminder and writes the task to it.
            c->condivisoFirma = suVoce;
            cambiato = true;
        }
    }

    for (const VocePromemoria& v : tenute) {
        if (prese.contains(*v.id))
            continue;
        const auto link = linkDi(v);
        const auto suo = link
            ? std::find_if(compiti.cbegin(), compiti.cend(), [&](const auto& c) { return c->id == *link; })
            : compiti.cend();
        // Without a link, or with a tie among the reminders of one link, each counts as first, and
        // the list order decides which gets the task.
        const QString primo = link ? primi.value(*link, *v.id) : *v.id;
        const bool suoPrimo = primo == *v.id || portate.contains(primo);
        if (suo != compiti.cend() && (*suo)->ancoraVivo() && !appaiati.contains((*suo)->id) && suoPrimo) {
            appaiati.insert((*suo)->id);
            (*suo)->condivisoID = v.id;
            applica(v, *suo, archivio);
            (*suo)->condivisoFirma = firma(v, !righeChecklist(**suo).isEmpty(), calendario);
            cambiato = true;
            continue;
        }
        if (v.completata)
            continue;
        const auto nuovo = archivio.inserisciCompito(v.titolo, progetto, v.scadenza, v.scadenza && v.haOra,
                                                     Attesa::separa(v.note, false).nota, Provenienza::promemoria);
        // The new task takes the linked identifier if it is free, so that later passes can find it
        // by the link. uuidDati bars a second reminder with the same link from giving that
        // identifier again in this pass.
        if (link && !uuidDati.contains(*link) && !archivio.compito(*link)) {
            nuovo->id = *link;
            uuidDati.insert(*link);
        }
        nuovo->condivisoID = v.id;
        nuovo->condivisoFirma = firma(v, false, calendario);
        cambiato = true;
    }

    for (const auto& c : compiti) {
        // Runs after the linked reminders are paired: earlier, a task whose reminder already
        // exists would get a second one. Tasks deleted in the first step are still in compiti,
        // hence ancoraVivo.
        if (c->condivisoID || c->fatto || !c->ancoraVivo())
            continue;
        c->condivisoID = elenchi_->scrivi(voce(*c, calendario), elenco);
        c->condivisoFirma = firma(*c, calendario);
        cambiato = true;
    }

    if (cambiato)
        archivio.scritto();
}

void Condivisione::applica(const VocePromemoria& voce, const std::shared_ptr<Compito>& compito, Archivio& archivio)
{
    compito->titolo = voce.titolo;
    // Set before the date, whose choice below reads it; a time without a date is dropped.
    compito->haOra = voce.scadenza && voce.haOra;
    compito->scadenza = !voce.scadenza || compito->haOra
        ? voce.scadenza
        : std::optional(Giorni::mezzogiorno(*voce.scadenza, Calendario::corrente()));
    const bool conChecklist = !righeChecklist(*compito).isEmpty();
    const Attesa::NotaLetta letta = Attesa::separa(voce.note, conChecklist);
    compito->nota = letta.nota;
    if (conChecklist)
        applicaCaselle(*compito, letta.checklist);
    const auto progetto = compito->progettoLetto();
    const bool specchio = progetto && progetto->specchio();
    // Only mirror lists carry the waiting and mail lines, so only there does a missing line mean
    // that it was taken out.
    if (!letta.riga && compito->aspettoDal && specchio) {
        compito->aspettoDal.reset();
        compito->aspettoDa.clear();
    }
    if (!letta.mail && !compito->mailURL.isEmpty() && specchio)
        compito->mailURL.clear();
    if (voce.completata != compito->fatto) {
        compito->chiusaDaChecklist = false;
        // Kept before fattoIl is overwritten, because togliPagamentoSeIntatto is given the former
        // time.
        const auto spuntatoIl = compito->fattoIl;
        compito->fatto = voce.completata;
        compito->fattoIl = voce.completata ? std::optional(adesso_()) : std::nullopt;
        if (voce.completata) {
            compito->aspettoDal.reset();
            compito->aspettoDa.clear();
            archivio.creaPagamentoSeFattura(compito);
        } else {
            archivio.togliPagamentoSeIntatto(compito, spuntatoIl);
        }
    } else if (conChecklist) {
        // Runs only if the reminder leaves the done state alone, so that the checklist does not
        // overrule a tick made in Reminders.
        archivio.valutaChecklist(compito);
    }
}
