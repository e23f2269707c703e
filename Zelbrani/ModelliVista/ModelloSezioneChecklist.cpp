/*
 * Keeps a cached picture of one task's checklist and of the kits on offer, and words the section
 * from it. aggiorna() fills the cache and the text getters read it, so they show the state of the
 * last call. The action methods are const and leave the cache as it is: they read the task afresh
 * where they need it and pass the change to the navigation or the store. A change therefore shows
 * here only after another aggiorna().
 */
#include "Zelbrani/ModelliVista/ModelloSezioneChecklist.h"

#include "Zelbrani/ModelliVista/NomiKit.h"
#include "Zelbrani/ModelliVista/SpostamentoLista.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "ZelbraniKit/Checklist/Checklist.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Kit.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <algorithm>

namespace {

// Works on its own copy of the text; the check keeps the index 0 from being used on an empty
// string.
QString maiuscola(QString testo)
{
    if (!testo.isEmpty())
        testo[0] = testo[0].toUpper();
    return testo;
}

} // namespace

// The store, the navigation and the preferences are kept as references, so they must outlive this
// object. The first aggiorna() runs here so that the getters have something to read at once.
ModelloSezioneChecklist::ModelloSezioneChecklist(Archivio& archivio, Navigazione& navigazione,
                                                 const PreferenzeVista& vista, const QUuid& compito)
    : archivio_(archivio)
    , navigazione_(navigazione)
    , vista_(vista)
    , compito_(compito)
{
    aggiorna();
}

void ModelloSezioneChecklist::aggiorna()
{
    // This has to be read before the loop below, since aggiungiRighe() uses it to word the
    // suggestion of each kit that is not linked.
    strumenti_ = vista_.strumentiFotoVideo();
    const auto compito = archivio_.compito(compito_);
    titolo_ = compito ? compito->titolo : QString();
    righe_ = compito ? compito->checklist() : std::vector<RigaChecklist>{};
    const std::vector<QUuid> collegati = compito ? compito->kitCollegati() : std::vector<QUuid>{};
    // Without this a second call would append every kit again after the old entries.
    scelte_.clear();
    for (const auto& kit : archivio_.kitOrdinati()) {
        // A missing task has an empty list of linked kits, so all kits are then offered as not
        // linked.
        const bool collegato = std::find(collegati.begin(), collegati.end(), kit->id) != collegati.end();
        scelte_.push_back({kit->id, kit->nome, collegato, collegato ? QStringLiteral("✓ ") + kit->nome : kit->nome,
                           collegato ? Testi::testo("Stacca «%@»: le sue righe restano, come righe tue", {kit->nome})
                                     : aggiungiRighe(kit->nome)});
    }
}

std::vector<ModelloRigaChecklist> ModelloSezioneChecklist::modelliRighe() const
{
    std::vector<ModelloRigaChecklist> modelli;
    for (const auto& riga : righe_)
        modelli.emplace_back(archivio_, navigazione_, compito_, riga, strumenti_);
    return modelli;
}

QString ModelloSezioneChecklist::aggiungiRighe(const QString& nome) const
{
    return strumenti_ ? Testi::testo("Aggiungi le righe di «%@»; se cambi il %@, cambiano anche qui", {nome, uno()})
                      : Testi::testo("Aggiungi le righe di «%@»; se cambi la lista, cambiano anche qui", {nome});
}

QString ModelloSezioneChecklist::uno() const
{
    return NomiKit::uno(strumenti_);
}

QString ModelloSezioneChecklist::intestazione() const
{
    if (righe_.empty())
        return Testi::testo("Checklist");
    // The count covers ticked rows only: 2 ticked out of 5 read "Checklist · 2 di 5".
    const auto fatte = std::count_if(righe_.begin(), righe_.end(), [](const RigaChecklist& r) { return r.fatta; });
    return Testi::testo("Checklist · %lld di %lld", {qint64(fatte), qint64(righe_.size())});
}

std::optional<QString> ModelloSezioneChecklist::piede() const
{
    if (!righe_.empty())
        return std::nullopt;
    return Testi::testo(
        "Scrivi le righe da spuntare, una per volta: il task si segna fatto da solo quando sono tutte fatte.");
}

bool ModelloSezioneChecklist::mostraScelta() const
{
    // The comparison uses the key of the title, not the title itself, and the title is the one
    // read at the last aggiorna().
    const QString chiave = Checklist::chiave(titolo_);
    return strumenti_ && (chiave == QLatin1String("attrezzatura") || chiave == QLatin1String("gear"))
        && !scelte_.empty();
}

QString ModelloSezioneChecklist::didascaliaScelta() const
{
    // Once there are rows the caption shrinks to the capitalised noun, "Kit" or "Lista"; the
    // longer invitation is for an empty checklist.
    if (!righe_.empty())
        return maiuscola(uno());
    return strumenti_ ? Testi::testo("Scegli i %@ da cui prendere le righe", {uno()})
                      : Testi::testo("Scegli la lista da cui prendere le righe");
}

QString ModelloSezioneChecklist::titoloMenu() const
{
    return strumenti_ ? Testi::testo("Aggiungi righe da un kit…") : Testi::testo("Aggiungi righe da una lista…");
}

QString ModelloSezioneChecklist::suggerimentoMenu() const
{
    // The two wordings are separate texts because "kit" and "lista" differ in gender: the article
    // and the pronoun change too ("un", "lo" against "una", "la"), which swapping the noun alone
    // would not cover.
    return strumenti_ ? Testi::testo("Le righe di un %@ entrano nella checklist e lo seguono se lo cambi", {uno()})
                      : Testi::testo("Le righe di una lista entrano nella checklist e la seguono se la cambi");
}

std::optional<QString> ModelloSezioneChecklist::vuotoMenu() const
{
    if (!scelte_.empty())
        return std::nullopt;
    return strumenti_ ? Testi::testo("Ancora nessun %@: creane uno da Vista ▸ %@", {uno(), NomiKit::pagina(strumenti_)})
                      : Testi::testo("Ancora nessuna lista: creane una da Vista ▸ %@", {NomiKit::pagina(strumenti_)});
}

QString ModelloSezioneChecklist::segnapostoNuova() const
{
    return Testi::testo("Aggiungi una riga…");
}

QString ModelloSezioneChecklist::testoSalvaCome() const
{
    // No article stands before the noun here, so a single text serves both words.
    return Testi::testo("Salva come %@…", {uno()});
}

QString ModelloSezioneChecklist::suggerimentoSalvaCome() const
{
    return strumenti_
        ? Testi::testo("Le righe diventano un %@ da riusare, in «%@»", {uno(), NomiKit::pagina(strumenti_)})
        : Testi::testo("Le righe diventano una lista da riusare, in «%@»", {NomiKit::pagina(strumenti_)});
}

QString ModelloSezioneChecklist::titoloSalvaCome() const
{
    return Testi::testo("Salva come %@", {uno()});
}

QString ModelloSezioneChecklist::messaggioSalvaCome() const
{
    return strumenti_
        ? Testi::testo("Le righe di questo task diventano un %@ nuovo, tutte da fare. Il task tiene le sue.", {uno()})
        : Testi::testo("Le righe di questo task diventano una lista nuova, tutte da fare. Il task tiene le sue.");
}

bool ModelloSezioneChecklist::salvaAbilitato(const QString& nome)
{
    // The name is judged after cleaning, so one of which nothing remains cannot be saved.
    return !Checklist::pulisci(nome).isEmpty();
}

QString ModelloSezioneChecklist::segnapostoNome()
{
    return Testi::testo("Nome");
}

QString ModelloSezioneChecklist::pulsanteSalva()
{
    return Testi::testo("Salva");
}

void ModelloSezioneChecklist::aggiungi(const QString& testo) const
{
    // Text that yields no rows stops here and never reaches the navigation.
    const QStringList testi = Checklist::righe(testo);
    if (!testi.isEmpty())
        navigazione_.aggiungiRighe(compito_, testi);
}

void ModelloSezioneChecklist::alternaKit(const QUuid& kit) const
{
    // The toggle works on the navigation's own store pointer, which can be null, and not on
    // archivio_. It also asks the task for its links again instead of trusting scelte_, so the
    // direction of the toggle follows the present state even if the cache is old.
    Archivio* archivio = navigazione_.archivio;
    if (!archivio)
        return;
    const auto compito = archivio->compito(compito_);
    const std::vector<QUuid> collegati = compito ? compito->kitCollegati() : std::vector<QUuid>{};
    if (std::find(collegati.begin(), collegati.end(), kit) != collegati.end()) {
        navigazione_.scollegaKit(compito_, kit);
        return;
    }
    const auto kits = archivio->kitOrdinati();
    // The id is looked up among the present kits because linking needs the kit itself; an id that
    // is no longer there changes nothing.
    const auto trovato = std::find_if(kits.begin(), kits.end(), [&](const auto& k) { return k->id == kit; });
    if (trovato != kits.end())
        navigazione_.collegaKit(compito_, *trovato);
}

void ModelloSezioneChecklist::riordina(const QList<int>& origini, int destinazione) const
{
    const auto compito = archivio_.compito(compito_);
    if (!compito)
        return;
    // The positions are applied to the order the store holds now, not to righe_, and the complete
    // list of ids is handed back, not just the moved ones.
    QList<QUuid> ordine;
    for (const auto& riga : compito->checklist())
        ordine.append(riga.id);
    const QList<QUuid> nuovo = spostaInLista(ordine, origini, destinazione);
    archivio_.riordinaRighe(compito_, std::vector<QUuid>(nuovo.begin(), nuovo.end()));
}

void ModelloSezioneChecklist::salvaCome(const QString& nome) const
{
    // The check is repeated here, so a call with an unusable name creates no kit even if the
    // button was not disabled.
    if (salvaAbilitato(nome))
        archivio_.kitDaChecklist(compito_, nome);
}
