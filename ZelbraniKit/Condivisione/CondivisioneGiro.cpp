/*
 * Runs one pass over the projects: it updates the mirror proposal and the invitations, renames and
 * makes mirror lists if the user wants them, then reads the projects' lists and aligns each
 * project read. All reading comes before any aligning, so that moved reminders are settled with
 * every list at hand. An error in one project becomes a message and the others go on, while a
 * failure to get the lists ends the pass. After each wait the pass checks that sharing and the
 * store still exist.
 */
#include "ZelbraniKit/Condivisione/Condivisione.h"

#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <algorithm>

namespace {

// Every project in project order; one that cannot be read counts as none.
std::vector<std::shared_ptr<Progetto>> progettiInOrdine(Archivio& archivio)
{
    try {
        return archivio.contesto().cerca<Progetto>(
            [](const Progetto&) { return true; },
            [](const Progetto& a, const Progetto& b) { return a.posto < b.posto; });
    } catch (const std::exception&) {
        return {};
    }
}

bool attivo(const Progetto& p)
{
    return p.stato() == StatoProgetto::attivo;
}

QString elencoMancante(const Progetto& p)
{
    if (p.elencoSpecchio)
        return localizza("L'elenco «%@» non c'è più tra i promemoria: «%@» non si aggiorna. Per ricrearlo, spegni e "
                         "riaccendi «Un elenco in Promemoria per ogni progetto» in Impostazioni ▸ Telefono.",
                         {p.elencoCondiviso, p.nome});
    return localizza("L'elenco «%@» non c'è più in Promemoria: «%@» non si aggiorna. Dal menu del progetto puoi "
                     "smettere di condividerlo, o condividerlo di nuovo.",
                     {p.elencoCondiviso, p.nome});
}

} // namespace

QStringList Condivisione::senzaElenco(const std::vector<std::shared_ptr<Progetto>>& progetti)
{
    QStringList nomi;
    for (const auto& p : progetti) {
        if (attivo(*p) && !p->conElenco())
            nomi << p->nome;
    }
    return nomi;
}

QList<Condivisione::Invito> Condivisione::inviti(const std::vector<std::shared_ptr<Progetto>>& progetti,
                                                 const QList<ElencoPromemoria>& tutti) const
{
    // Lists that are no news: those the user ignored and those a project already uses.
    QSet<QString> usati = ignorati();
    for (const auto& p : progetti) {
        if (p->conElenco())
            usati.insert(p->elencoCondivisoID);
    }
    QList<Invito> trovati;
    for (const ElencoPromemoria& e : tutti) {
        if (e.nome.startsWith(prefisso) && !usati.contains(e.id))
            trovati.append({e.id, e.nome});
    }
    // A fixed order, with the identifier for equal names, so that the same invitations compare
    // equal in impostaInvitiNuovi and emit no signal.
    std::sort(trovati.begin(), trovati.end(), [](const Invito& a, const Invito& b) {
        const int nome = a.nome.compare(b.nome);
        return nome != 0 ? nome < 0 : a.id < b.id;
    });
    return trovati;
}

bool Condivisione::daLeggere(const Progetto& p) const
{
    if (!p.conElenco())
        return false;
    // A shared list is read in every project state; a mirror needs a yes in specchi_, where an
    // empty choice is not enough, and a project that is not archived.
    return !p.elencoSpecchio || (specchi_ == true && p.stato() != StatoProgetto::archiviato);
}

bool Condivisione::adottabile(const QString& elenco, const QList<ElencoPromemoria>& tutti)
{
    if (std::none_of(tutti.cbegin(), tutti.cend(), [&](const ElencoPromemoria& e) { return e.id == elenco; }))
        return false;
    return adottato(elenco);
}

bool Condivisione::adottato(const QString& elenco)
{
    try {
        return elenchi_->adotta(elenco);
    } catch (const std::exception&) {
        return false;
    }
}

QCoro::Task<> Condivisione::giro()
{
    const QPointer<Archivio> archivio = archivio_;
    if (!archivio)
        co_return;
    const QPointer<Condivisione> vivo(this);
    uuidDati.clear();
    const auto progetti = progettiInOrdine(*archivio);
    // Set before Reminders is asked, so the proposal follows the projects even if the lists cannot
    // be read.
    impostaProposta(senzaElenco(progetti));
    QList<ElencoPromemoria> tutti;
    try {
        tutti = elenchi_->tuttiGliElenchi();
    } catch (const std::exception& errore) {
        segnala(errore);
        co_return;
    }
    impostaInvitiNuovi(inviti(progetti, tutti));
    QStringList messaggi;
    if (specchi_ == true) {
        // Both take tutti by reference: adottabile looks there for each project's list, so a
        // mirror made now must be in it to be read in this pass.
        rinominaSpecchi(progetti, tutti, messaggi);
        creaSpecchi(progetti, tutti, messaggi, *archivio);
    }
    VociLette vociLette;
    std::vector<std::shared_ptr<Progetto>> letti;
    for (const auto& p : progetti) {
        if (!daLeggere(*p))
            continue;
        if (!adottabile(p->elencoCondivisoID, tutti)) {
            messaggi << elencoMancante(*p);
            continue;
        }
        try {
            auto voci = co_await elenchi_->voci(p->elencoCondivisoID);
            if (!vivo || !archivio)
                co_return;
            vociLette[p->id] = std::move(voci);
            letti.push_back(p);
        } catch (const std::exception& errore) {
            messaggi << spiega(errore, AmbitoErrore::promemoria);
        }
        // The wait can also end in the catch, so the check is repeated here.
        if (!vivo || !archivio)
            co_return;
    }
    // Must come before the alignment, which deletes an open task when its reminder is not among
    // those read from its list.
    gestisciSpostamenti(letti, vociLette, *archivio);
    for (const auto& p : letti) {
        const auto trovate = vociLette.find(p->id);
        // A named value: the compiler mishandles temporaries made inside a co_await.
        std::optional<QList<VocePromemoria>> lette;
        // Without an entry the value stays empty, and allinea reads the list again.
        if (trovate != vociLette.end())
            lette = trovate->second;
        try {
            co_await allinea(p, archivio, std::move(lette));
        } catch (const std::exception& errore) {
            messaggi << spiega(errore, AmbitoErrore::promemoria);
        }
        if (!vivo || !archivio)
            co_return;
    }
    // A pass without messages clears the problem of an earlier one. The time below is set even if
    // some projects failed.
    impostaProblema(messaggi.isEmpty() ? std::nullopt : std::optional(messaggi.join(u'\n')));
    impostaUltimoAllineamento(adesso_());
}
