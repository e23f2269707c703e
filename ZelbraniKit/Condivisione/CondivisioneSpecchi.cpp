/*
 * Keeps mirror lists in step with their projects: renames a list when its project's name changed,
 * creates lists for active projects without one, and deletes those new lists again when their
 * bindings could not be saved. The steps share `tutti`, the caller's view of the known lists, and
 * update it after each successful change so that later checks see current names and ids. Name
 * clashes become notices through avvisa(), and other caught errors become text in `messaggi`,
 * except the expected ones that creaSpecchi() drops.
 */
#include "ZelbraniKit/Condivisione/Condivisione.h"

#include "Piattaforma/Persistenza/Valore.h"
#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Promemoria/ErrorePromemoria.h"

#include <algorithm>

namespace {

bool giaPresente(const std::exception& errore)
{
    // The pointer form of the cast gives null for an exception of another type, which then counts
    // as false instead of throwing std::bad_cast.
    const auto* promemoria = dynamic_cast<const ErrorePromemoria*>(&errore);
    return promemoria && promemoria->caso() == ErrorePromemoria::Caso::elencoGiaPresente;
}

} // namespace

void Condivisione::rinominaSpecchi(const std::vector<std::shared_ptr<Progetto>>& progetti,
                                   QList<ElencoPromemoria>& tutti, QStringList& messaggi)
{
    const QPointer<Archivio> archivio = archivio_;
    if (!archivio)
        return;
    const Giro giro(*this);
    bool rinominati = false;
    for (const auto& p : progetti) {
        if (!p->specchio() || specchi_ != true || p->stato() == StatoProgetto::archiviato)
            continue;
        const QString nome = nomeElenco(p->nome);
        const QString& id = p->elencoCondivisoID;
        // Compares list names, not project names: nomeElenco() trims, so going from "Casa" to
        // "Casa " with a trailing space renames nothing.
        if (nome == p->elencoCondiviso)
            continue;
        const auto suo =
            std::find_if(tutti.begin(), tutti.end(), [&](const ElencoPromemoria& e) { return e.id == id; });
        if (suo == tutti.end())
            continue;
        // The project's own list is left out by id, so only a different list holding the wanted
        // name blocks the renaming.
        if (std::any_of(tutti.cbegin(), tutti.cend(),
                        [&](const ElencoPromemoria& e) { return e.nome == nome && e.id != id; })) {
            avvisa(QStringLiteral("nome-occupato-") + persistenza::testoUUID(p->id) + u'-' + nome,
                   localizza("Hai rinominato «%@», ma in Promemoria esiste già un elenco «%@»: non rinomino l'elenco "
                             "di questo progetto, che resta «%@». Cambia uno dei due nomi.",
                             {p->nome, nome, p->elencoCondiviso}));
            continue;
        }
        try {
            if (!elenchi_->adotta(id))
                continue;
            elenchi_->rinomina(id, nome);
        } catch (const std::exception& errore) {
            messaggi << spiega(errore, AmbitoErrore::promemoria);
            continue;
        }
        // Both records take the new name only once rinomina() has returned. After an exception the
        // old name stays, so the difference is found again on the next pass.
        p->elencoCondiviso = nome;
        suo->nome = nome;
        rinominati = true;
    }
    if (rinominati)
        archivio->scritto();
}

void Condivisione::creaSpecchi(const std::vector<std::shared_ptr<Progetto>>& progetti, QList<ElencoPromemoria>& tutti,
                               QStringList& messaggi, Archivio& archivio)
{
    const Giro giro(*this);
    QStringList creati;
    for (const auto& p : progetti) {
        if (p->stato() != StatoProgetto::attivo || p->conElenco())
            continue;
        const QString nome = nomeElenco(p->nome);
        QString id;
        try {
            id = elenchi_->creaElencoNuovo(nome);
        } catch (const std::exception& errore) {
            // A name clash concerns one project and the loop goes on; any other failure ends it.
            // Lists created before the break still reach the save below.
            if (!giaPresente(errore)) {
                if (!ErrorePromemoria::èAttesa(errore))
                    messaggi << spiega(errore, AmbitoErrore::promemoria);
                break;
            }
            avvisa(
                QStringLiteral("omonimo-") + persistenza::testoUUID(p->id) + u'-' + nome,
                localizza("Tra i promemoria esiste già un elenco «%@»: non lo uso per «%@», perché potrebbe essere di "
                          "qualcun altro. Se è tuo, cancellalo o rinominalo nell'app dei promemoria del telefono.",
                          {nome, p->nome}));
            continue;
        }
        // Removes task ids left from a former list. It must precede the assignments, since it
        // clears the same three binding fields.
        stacca(*p);
        p->elencoCondiviso = nome;
        p->elencoCondivisoID = id;
        p->elencoSpecchio = true;
        tutti.append({id, nome});
        creati.append(id);
    }
    // One save covers all the new bindings, and it is attempted only if at least one list was
    // created.
    if (!creati.isEmpty() && !archivio.scritto())
        togliSpecchiNonSalvati(creati, tutti, messaggi);
    impostaProposta(senzaElenco(progetti));
}

// The store forgot which projects the new lists belong to: left there, each would bear a
// mirror's name that the next pass refuses as someone else's.
void Condivisione::togliSpecchiNonSalvati(const QStringList& creati, QList<ElencoPromemoria>& tutti,
                                          QStringList& messaggi)
{
    for (const QString& id : creati) {
        // Caught per list, so one failed deletion doesn't keep the others from being tried. A list
        // that could not be deleted stays in `tutti`.
        try {
            elenchi_->eliminaElencoNuovo(id);
        } catch (const std::exception& errore) {
            messaggi << spiega(errore, AmbitoErrore::promemoria);
            continue;
        }
        tutti.removeIf([&id](const ElencoPromemoria& e) { return e.id == id; });
    }
}
