/*
 * Creates tasks, ticks them off and reopens them, and reads single fields of a task by its
 * identifier. inserisciCompito, applicaSpunta and applicaRiapri change objects in the context, so
 * a caller can gather several changes into one save. aggiungi, spunta and riapri wrap them and
 * finish with scritto(). Ticking and reopening also pass through the payment follow-up steps, so a
 * task and its payment change in the same save.
 */
#include "ZelbraniKit/Modello/Archivio.h"

#include "ZelbraniKit/Date/Giorni.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <algorithm>

QDateTime Archivio::aMezzogiorno(const QDateTime& scadenza)
{
    return Giorni::mezzogiorno(scadenza, calendario());
}

std::shared_ptr<Compito> Archivio::inserisciCompito(const QString& titolo, const std::shared_ptr<Progetto>& progetto,
                                                    const std::optional<QDateTime>& scadenza, bool haOra,
                                                    const QString& nota, Provenienza provenienza)
{
    auto compito = std::make_shared<Compito>();
    compito->titolo = titolo;
    // The hour flag holds only with a deadline. Without an hour the deadline goes through
    // aMezzogiorno, so two deadlines given at 9:00 and 18:00 of one day are stored alike.
    compito->haOra = scadenza && haOra;
    compito->scadenza = scadenza && !compito->haOra ? std::optional(aMezzogiorno(*scadenza)) : scadenza;
    compito->nota = nota;
    compito->provenienzaRaw = raw(provenienza);
    if (progetto) {
        // Read before impostaProgetto, so the new task is not its own sibling. Orders 0, 4 and 2
        // give 5; an empty project leaves the default order.
        const auto fratelli = progetto->compitiLetti();
        if (!fratelli.empty())
            compito->ordineManuale =
                1 + (*std::max_element(fratelli.begin(), fratelli.end(), [](const auto& a, const auto& b) {
                        return a->ordineManuale < b->ordineManuale;
                    }))->ordineManuale;
    }
    contesto().inserisci(compito);
    compito->impostaProgetto(progetto);
    return compito;
}

std::shared_ptr<Compito> Archivio::aggiungi(const QString& titolo, const std::shared_ptr<Progetto>& progetto,
                                            const std::optional<QDateTime>& scadenza, bool haOra, const QString& nota,
                                            Provenienza provenienza)
{
    auto compito = inserisciCompito(titolo, progetto, scadenza, haOra, nota, provenienza);
    return scritto() ? compito : nullptr;
}

void Archivio::applicaSpunta(const std::shared_ptr<Compito>& compito, const std::optional<QDateTime>& quando)
{
    const QDateTime ora = orologio();
    compito->fatto = true;
    compito->aspettoDal.reset();
    compito->aspettoDa.clear();
    // A completion time in the future is cut to now: 15:00 passed at 14:00 is stored as 14:00.
    compito->fattoIl = std::min(quando.value_or(ora), ora);
    creaPagamentoSeFattura(compito);
}

std::optional<QDateTime> Archivio::applicaRiapri(const std::shared_ptr<Compito>& compito)
{
    // Kept before the reset, because togliPagamentoSeIntatto needs the old completion time and
    // riapri may have to put it back.
    const auto eraFattoIl = compito->fattoIl;
    compito->fatto = false;
    compito->fattoIl.reset();
    togliPagamentoSeIntatto(compito, eraFattoIl);
    return eraFattoIl;
}

EsitoSpunta Archivio::spunta(const QUuid& id, const std::optional<QDateTime>& quando)
{
    const auto c = compito(id);
    // A task already done keeps its first completion time, and creaPagamentoSeFattura does not run
    // a second time.
    if (!c || c->fatto)
        return EsitoSpunta::niente;
    applicaSpunta(c, quando);
    // A tick through here counts as the user's own, not as one made by the checklist.
    c->chiusaDaChecklist = false;
    return scritto() ? EsitoSpunta::salvata : EsitoSpunta::nonSalvata;
}

EsitoSpunta Archivio::riapri(const QUuid& id)
{
    const auto c = compito(id);
    if (!c || !c->fatto)
        return EsitoSpunta::niente;
    const QString collegato = c->collegatoID;
    const bool chiusa = c->chiusaDaChecklist;
    const auto eraFattoIl = applicaRiapri(c);
    c->chiusaDaChecklist = false;
    if (scritto())
        return EsitoSpunta::salvata;
    // scritto() has already rolled back by now; the object still held here gets the values copied
    // before applicaRiapri, if it is still alive.
    if (c->ancoraVivo()) {
        c->fatto = true;
        c->fattoIl = eraFattoIl;
        c->collegatoID = collegato;
        c->chiusaDaChecklist = chiusa;
    }
    return EsitoSpunta::nonSalvata;
}

std::optional<QString> Archivio::titolo(const QUuid& id)
{
    const auto c = compitoLetto(id);
    return c ? std::optional(c->titolo) : std::nullopt;
}

std::optional<ColoreEtichetta> Archivio::colore(const QUuid& id)
{
    const auto c = compitoLetto(id);
    return c ? c->colore() : std::nullopt;
}

std::optional<bool> Archivio::fatto(const QUuid& id)
{
    // None means there is no such task, which keeps it apart from a task that is still open.
    const auto c = compitoLetto(id);
    return c ? std::optional(c->fatto) : std::nullopt;
}
