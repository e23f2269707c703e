/*
 * Takes items into the inbox, turns a sorted item into tasks, and keeps the link between items and
 * the reminders they came from. An item stays in the store after sorting, marked smistata, so its
 * reminder can still be recognised later. smista checks every proposal before it inserts the first
 * task, then saves the tasks and the mark together. The lookups by reminder let read errors
 * through, while the two methods that change items by reminder turn a read error into false.
 */
#include "ZelbraniKit/Modello/Archivio.h"

#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"

#include <QHash>

std::shared_ptr<VoceDaSmistare> Archivio::aggiungiDaSmistare(const QString& testo, Provenienza provenienza,
                                                             const std::optional<QString>& promemoriaID,
                                                             const QDateTime& arrivataIl,
                                                             const std::optional<QDateTime>& scadenzaPromemoria,
                                                             bool scadenzaPromemoriaHaOra)
{
    if (promemoriaID) {
        // Sorted items match too, so a reminder that was already dealt with does not come back as
        // a new item. The caller gets nullptr both for such a duplicate and for a failed save.
        const auto stessoPromemoria = [&](const VoceDaSmistare& v) { return v.promemoriaID == promemoriaID; };
        // An unreadable store does not keep the item out.
        if (seLetto([&] { return contesto().primo<VoceDaSmistare>(stessoPromemoria); }).value_or(nullptr))
            return nullptr;
    }
    auto voce = std::make_shared<VoceDaSmistare>();
    voce->testo = testo;
    voce->provenienzaRaw = raw(provenienza);
    voce->promemoriaID = promemoriaID;
    voce->arrivataIl = arrivataIl;
    voce->scadenzaPromemoria = scadenzaPromemoria;
    // Without a deadline the hour flag is dropped, whatever the caller passed.
    voce->scadenzaPromemoriaHaOra = scadenzaPromemoria && scadenzaPromemoriaHaOra;
    contesto().inserisci(voce);
    return scritto() ? voce : nullptr;
}

EsitoSmista Archivio::smista(const std::shared_ptr<VoceDaSmistare>& voce,
                             const std::vector<PropostaConfermata>& proposte)
{
    // Stops a second confirmation of the same item from adding its tasks again.
    if (!voce->ancoraVivo() || voce->smistata)
        return EsitoSmista::niente();
    const Provenienza provenienza = provenienzaOMac(voce->provenienzaRaw);
    // Archived projects are left out, so a proposal for one is refused just like a proposal for a
    // project that is gone.
    QHash<QUuid, std::shared_ptr<Progetto>> candidati;
    for (const auto& p : progettiInOrdine())
        if (p->statoRaw != QLatin1String("archiviato"))
            candidati.insert(p->id, p);

    // With three proposals and one lost project, nothing is inserted and the item stays unsorted;
    // the sentence returned names the titles to assign again.
    QStringList orfane;
    for (const auto& proposta : proposte)
        if (!candidati.contains(proposta.progettoID))
            orfane << QStringLiteral("«") + proposta.titolo + QStringLiteral("»");
    if (!orfane.isEmpty()) {
        sistema::errore(sistema::categoria("Archivio"),
                        QStringLiteral("Smista: %1 proposte con un progetto che non c'è più, voce lasciata da smistare")
                            .arg(orfane.size()));
        return EsitoSmista::nonSmistata(
            localizza("Il progetto di %@ non c'è più o è archiviato: sceglilo di nuovo. Niente è stato aggiunto.",
                      {orfane.join(QStringLiteral(", "))}));
    }
    for (const auto& proposta : proposte)
        inserisciCompito(proposta.titolo, candidati.value(proposta.progettoID), proposta.scadenza, proposta.haOra,
                         proposta.nota, provenienza);
    // Marked in the same save as the tasks, so a failure leaves neither behind. An empty list of
    // proposals also gets here: the item is then sorted without any task.
    voce->smistata = true;
    voce->smistataIl = orologio();
    if (scritto())
        return EsitoSmista::smistata();
    return EsitoSmista::nonSmistata(ultimoErrore().value_or(localizza("Non sono riuscito a salvare i task.")));
}

std::map<QString, bool> Archivio::vociDaPromemoria(const std::set<QString>& chiavi)
{
    std::map<QString, bool> stato;
    contesto().leggi<VoceDaSmistare>([&](const VoceDaSmistare& v) {
        // A key seen for the first time starts as false, and one sorted item is enough to turn it
        // true: false, true, false ends as true. Identifiers without an item are absent from the
        // map.
        if (v.promemoriaID && chiavi.contains(*v.promemoriaID))
            stato[*v.promemoriaID] = stato[*v.promemoriaID] || v.smistata;
    });
    return stato;
}

std::map<QString, bool> Archivio::vociDaPromemoria()
{
    std::map<QString, bool> stato;
    contesto().leggi<VoceDaSmistare>([&](const VoceDaSmistare& v) {
        if (v.promemoriaID)
            stato[*v.promemoriaID] = stato[*v.promemoriaID] || v.smistata;
    });
    return stato;
}

bool Archivio::togliDaSmistareDi(const QString& promemoriaID)
{
    // Sorted items are kept, as vociDaPromemoria still reports their reminder through them.
    const auto daTogliere = [&](const VoceDaSmistare& v) { return v.promemoriaID == promemoriaID && !v.smistata; };
    const auto voci = seLetto([&] { return contesto().cerca<VoceDaSmistare>(daTogliere); });
    if (!voci)
        return false;
    // Nothing to remove counts as success and costs no save; false is left for a failed read or
    // save.
    if (voci->empty())
        return true;
    for (const auto& v : *voci)
        contesto().cancella(v);
    return scritto();
}

bool Archivio::cambiaPromemoriaID(const QString& da, const QString& a)
{
    // Sorted items change as well, so the reminder's history is found under its new identifier.
    const auto daCambiare = [&](const VoceDaSmistare& v) { return v.promemoriaID == da; };
    const auto voci = seLetto([&] { return contesto().cerca<VoceDaSmistare>(daCambiare); });
    // Unread is not replaced: the caller must not take the change as done.
    if (!voci)
        return false;
    if (voci->empty())
        return true;
    for (const auto& v : *voci)
        v->promemoriaID = a;
    return scritto();
}
