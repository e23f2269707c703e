/*
 * Holds the text being typed for one task and writes it back after a pause. Edits enter through
 * scriviTitolo() and scriviNota(), which restart the shared wait only when the text differs; its
 * end calls salvaTutto(), which writes just what differs from the store. Stored changes come back
 * through archivioCambiato() and the same setters, but only after appare() has found the task
 * once.
 */
#include "Zelbrani/ModelliVista/ModelloSchedaGrande.h"

#include "Zelbrani/ModelliVista/Testi.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

ModelloSchedaGrande::ModelloSchedaGrande(std::weak_ptr<Archivio> archivio, const PreferenzeVista& vista,
                                         const QUuid& compito, std::unique_ptr<AttesaRiavviabile> attesa)
    : archivio_(std::move(archivio))
    , vista_(vista)
    , compitoID_(compito)
    , attesa_(std::move(attesa))
{
}

ModelloSchedaGrande::~ModelloSchedaGrande()
{
    // The pending callback captures this, so it must not outlive the object. Cancelling does not
    // save: text still waiting is written only by an earlier call to salvaTutto().
    attesa_->annulla();
}

std::shared_ptr<Compito> ModelloSchedaGrande::compito() const
{
    const auto archivio = archivio_.lock();
    if (!archivio)
        return nullptr;
    auto c = archivio->compito(compitoID_);
    return c && c->ancoraVivo() ? c : nullptr;
}

void ModelloSchedaGrande::appare()
{
    if (caricata_)
        return;
    const auto c = compito();
    if (!c)
        return;
    // Set only once the task is found, so an appearance without it can be tried again.
    caricata_ = true;
    // The setters below start the wait when they change a field, and the save that follows finds
    // the note equal to the stored one and skips it.
    titoloVisto_ = c->titolo;
    notaVista_ = c->nota;
    scriviTitolo(c->titolo);
    scriviNota(c->nota);
}

void ModelloSchedaGrande::scriviTitolo(const QString& testo)
{
    if (testo == titolo_)
        return;
    titolo_ = testo;
    programmaSalvataggio();
}

void ModelloSchedaGrande::scriviNota(const QString& testo)
{
    if (testo == nota_)
        return;
    nota_ = testo;
    programmaSalvataggio();
}

void ModelloSchedaGrande::archivioCambiato()
{
    const auto c = compito();
    if (!c || !caricata_)
        return;
    if (c->nota != notaVista_) {
        // Recorded even when the focused field refuses the change, so the same change is not
        // applied later, once the focus has left. The title below follows the same rule.
        notaVista_ = c->nota;
        if (fuoco_ != CampoScheda::nota)
            scriviNota(c->nota);
    }
    if (c->titolo != titoloVisto_) {
        titoloVisto_ = c->titolo;
        if (fuoco_ != CampoScheda::titolo)
            scriviTitolo(c->titolo);
    }
}

void ModelloSchedaGrande::salvaTitolo()
{
    const QString pulito = titolo_.trimmed();
    const auto c = compito();
    // An emptied title is not written and the stored one stays, whereas an emptied note does go to
    // the store in salvaTutto().
    if (!c || pulito.isEmpty() || pulito == c->titolo)
        return;
    archivio_.lock()->modifica(c, pulito, nullptr, SceltaScadenza::lascia(), std::nullopt, std::nullopt);
}

void ModelloSchedaGrande::salvaTutto()
{
    // Stopped first, so a direct call is not followed by a second save when the wait runs out.
    attesa_->annulla();
    salvaTitolo();
    // Looked up afresh, because the title's save has just gone through the store.
    const auto c = compito();
    if (!c || nota_ == c->nota)
        return;
    archivio_.lock()->modifica(c, std::nullopt, nullptr, SceltaScadenza::lascia(), std::nullopt, nota_);
}

void ModelloSchedaGrande::programmaSalvataggio()
{
    attesa_->riavvia([this] { salvaTutto(); });
}

std::optional<TipoLavoro> ModelloSchedaGrande::segnoLavoro() const
{
    const auto c = compito();
    const auto progetto = c ? c->progettoLetto() : nullptr;
    // A task that is gone, one without a project and switched-off tools all give the same empty
    // result.
    if (!progetto || !vista_.strumentiFotoVideo())
        return std::nullopt;
    return progetto->tipo();
}

std::optional<QString> ModelloSchedaGrande::nomeProgetto() const
{
    const auto c = compito();
    const auto progetto = c ? c->progettoLetto() : nullptr;
    if (!progetto)
        return std::nullopt;
    return progetto->nome;
}

QString ModelloSchedaGrande::segnapostoTitolo()
{
    return Testi::testo("Titolo");
}

QString ModelloSchedaGrande::intestazioneNota()
{
    return Testi::testo("Nota");
}
