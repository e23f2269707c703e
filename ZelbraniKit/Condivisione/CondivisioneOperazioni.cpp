/*
 * Ties projects to reminder lists and unties them: sharing a project, ending that, accepting an
 * invitation, switching mirrors on, off or to later, and following a list whose id changed. A
 * binding is the list name, list id and mirror flag of a Progetto, and the reminder ids and
 * signatures of its tasks depend on it, so these are changed together in memory and then saved
 * through Archivio. Sharing, accepting and switching mirrors on end by awaiting allinea(), which
 * therefore starts from the new state.
 */
#include "ZelbraniKit/Condivisione/Condivisione.h"

#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Promemoria/ErrorePromemoria.h"

#include <algorithm>

namespace {

// A binding the store did not take is no binding: the caller hears the store's sentence.
void salvaLegame(Archivio& archivio)
{
    if (!archivio.scritto())
        throw ErrorePromemoria::nonSalvato(archivio.ultimoErrore().value_or(QString()));
}

// Task ids and signatures belong to one particular list, so a project that changes or loses its
// list drops them all. Nothing is saved here; that is left to the caller.
void slega(Progetto& progetto)
{
    progetto.condivisiDaTogliere.clear();
    for (const auto& c : progetto.compiti()) {
        c->condivisoID.reset();
        c->condivisoFirma.clear();
    }
}

} // namespace

QCoro::Task<QString> Condivisione::condividi(std::shared_ptr<Progetto> progetto)
{
    const QPointer<Archivio> archivio = archivio_;
    if (!archivio)
        throw ErrorePromemoria::nonLetto();
    // A mirror already has its list, so sharing it just clears the flag: list id and task links
    // stay valid. When adottato() refuses the id, a new list is made below.
    if (progetto->specchio() && adottato(progetto->elencoCondivisoID)) {
        progetto->elencoSpecchio = false;
        salvaLegame(*archivio);
        co_await allinea();
        co_return progetto->elencoCondiviso;
    }
    const QString titolo = nomeElenco(progetto->nome);
    const QString id = elenchi_->creaElencoNuovo(titolo);
    progetto->elencoCondiviso = titolo;
    progetto->elencoCondivisoID = id;
    progetto->elencoSpecchio = false;
    slega(*progetto);
    // Throws on a failed save, so allinea() runs only on a binding the store took.
    salvaLegame(*archivio);
    co_await allinea();
    co_return titolo;
}

void Condivisione::smettiDiCondividere(const std::shared_ptr<Progetto>& progetto)
{
    if (!archivio_)
        return;
    // Has to come before stacca(), which clears the id: ignora() would then get an empty string
    // and return at once.
    ignora(progetto->elencoCondivisoID);
    stacca(*progetto);
    archivio_->scritto();
}

void Condivisione::ignora(const QString& id)
{
    if (id.isEmpty())
        return;
    QSet<QString> insieme = ignorati();
    insieme.insert(id);
    // A QSet has no stable order, so the ids are sorted before joining: b and a are stored as "a",
    // newline, "b", and the same set gives the same text each time.
    QStringList ordinati(insieme.cbegin(), insieme.cend());
    std::sort(ordinati.begin(), ordinati.end());
    memoria_->scrivi(ordinati.join(u'\n'), chiaveIgnorati);
    QList<Invito> restano = invitiNuovi_;
    restano.removeIf([&](const Invito& i) { return i.id == id; });
    impostaInvitiNuovi(std::move(restano));
}

QCoro::Task<std::optional<QUuid>> Condivisione::accetta(Invito invito)
{
    const QPointer<Archivio> archivio = archivio_;
    if (!archivio)
        co_return std::nullopt;
    // progetto() cuts the prefix off by length, so a list name no longer than the prefix leaves
    // nothing; the full list name then names the project.
    const QString nome = invito.progetto().isEmpty() ? invito.nome : invito.progetto();
    const auto progetto = archivio->nuovoProgetto(nome, {}, coloreNuovo, std::nullopt);
    if (!progetto)
        co_return std::nullopt;
    progetto->elencoCondiviso = invito.nome;
    progetto->elencoCondivisoID = invito.id;
    if (!archivio->scritto())
        co_return std::nullopt;
    // The invitation is removed only after the save succeeded; an earlier return leaves it on
    // offer.
    QList<Invito> restano = invitiNuovi_;
    restano.removeIf([&](const Invito& i) { return i.id == invito.id; });
    impostaInvitiNuovi(std::move(restano));
    const QUuid id = progetto->id;
    co_await allinea();
    co_return id;
}

QCoro::Task<> Condivisione::attivaSpecchi()
{
    impostaSpecchi(true);
    impostaPiuTardi(false);
    memoria_->scrivi(QStringLiteral("si"), chiaveSpecchi);
    // Mirrors whose list has gone lose their binding before allinea() runs, so the pass does not
    // start from dead ids.
    if (archivio_)
        staccaSpecchiSpariti(*archivio_);
    co_await allinea();
}

void Condivisione::staccaSpecchiSpariti(Archivio& archivio)
{
    QSet<QString> presenti;
    try {
        for (const ElencoPromemoria& e : elenchi_->tuttiGliElenchi())
            presenti.insert(e.id);
    } catch (const std::exception&) {
        // Without a readable set of lists every mirror would look as if its list had vanished, so
        // nothing is detached.
        return;
    }
    std::vector<std::shared_ptr<Progetto>> progetti;
    try {
        progetti = archivio.contesto().tutti<Progetto>();
    } catch (const std::exception&) {
    }
    bool staccati = false;
    for (const auto& p : progetti) {
        if (p->specchio() && !presenti.contains(p->elencoCondivisoID)) {
            stacca(*p);
            staccati = true;
        }
    }
    if (staccati)
        archivio.scritto();
}

// Replaces the id in each project bound to the old list and leaves task links alone. If the
// projects can't be read it stops there, while a failed save is reported and richiedi() still
// runs.
void Condivisione::elencoSpostato(const QString& da, const QString& a)
{
    if (!archivio_)
        return;
    std::vector<std::shared_ptr<Progetto>> progetti;
    try {
        progetti = archivio_->contesto().tutti<Progetto>();
    } catch (const std::exception& errore) {
        segnala(errore);
        return;
    }
    bool seguiti = false;
    for (const auto& p : progetti) {
        if (p->elencoCondivisoID != da)
            continue;
        p->elencoCondivisoID = a;
        seguiti = true;
    }
    try {
        if (seguiti)
            salvaLegame(*archivio_);
    } catch (const std::exception& errore) {
        segnala(errore);
    }
    richiedi();
}

void Condivisione::spegniSpecchi()
{
    impostaSpecchi(false);
    memoria_->scrivi(QStringLiteral("no"), chiaveSpecchi);
}

void Condivisione::rimandaSpecchi()
{
    impostaPiuTardi(true);
}

void Condivisione::riproponiSpecchi()
{
    impostaPiuTardi(false);
}

// Changes memory only; callers save afterwards, creaSpecchi() after filling in the new binding.
void Condivisione::stacca(Progetto& progetto)
{
    progetto.elencoCondiviso.clear();
    progetto.elencoCondivisoID.clear();
    progetto.elencoSpecchio = false;
    slega(progetto);
}
