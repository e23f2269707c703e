/*
 * Turns what is done on the page of reusable checklists into calls on the Archivio, and builds the
 * page's texts. Renaming, duplicating and creating share one alert in two steps: nuovo, rinomina
 * or duplica sets azione_ and nome_, then conferma reads both and writes. Deletion has the same
 * two steps through daEliminare_, held apart so that neither request overwrites the other. Only
 * ids are kept between the steps, and the kit is looked up again when its write comes. Wordings
 * that differ between a kit and a list follow the switch in vista_.
 */
#include "Zelbrani/ModelliVista/ModelloPaginaListe.h"

#include "Zelbrani/ModelliVista/NomiKit.h"
#include "Zelbrani/ModelliVista/SpostamentoLista.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "ZelbraniKit/Checklist/Checklist.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Kit.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <algorithm>

// The prefix keeps a rename and a duplicate of one kit apart: an id beginning with 3f gives "r3F…"
// for the first and "d3F…" for the second. A new kit has no id yet, so its text is constant.
QString ModelloPaginaListe::Azione::identita() const
{
    switch (tipo) {
    case Tipo::rinomina:
        return QStringLiteral("r") + kit.toString(QUuid::WithoutBraces).toUpper();
    case Tipo::duplica:
        return QStringLiteral("d") + kit.toString(QUuid::WithoutBraces).toUpper();
    case Tipo::nuovo:
        break;
    }
    return QStringLiteral("nuovo");
}

ModelloPaginaListe::ModelloPaginaListe(Archivio& archivio, const PreferenzeVista& vista)
    : archivio_(archivio)
    , vista_(vista)
{
}

std::vector<std::shared_ptr<Kit>> ModelloPaginaListe::kit() const
{
    return archivio_.kitOrdinati();
}

std::shared_ptr<Kit> ModelloPaginaListe::trova(const QUuid& id) const
{
    // An id no longer in the list gives null, so callers must check the result before they read or
    // write through it.
    const auto tutti = kit();
    const auto trovato = std::find_if(tutti.begin(), tutti.end(), [&](const auto& k) { return k->id == id; });
    return trovato != tutti.end() ? *trovato : nullptr;
}

std::shared_ptr<Kit> ModelloPaginaListe::corrente() const
{
    // A picked id whose kit is gone falls through to the first kit. scelto_ itself is left as it
    // was, so scelto() and corrente() can name different kits.
    if (scelto_) {
        if (auto kit = trova(*scelto_))
            return kit;
    }
    const auto tutti = kit();
    return tutti.empty() ? nullptr : tutti.front();
}

bool ModelloPaginaListe::sonoKit() const
{
    return vista_.strumentiFotoVideo();
}

QString ModelloPaginaListe::uno() const
{
    return NomiKit::uno(vista_.strumentiFotoVideo());
}

QString ModelloPaginaListe::titoloAzione() const
{
    if (!azione_)
        return {};
    switch (azione_->tipo) {
    case Azione::Tipo::rinomina:
        // The list wording is written out whole because the article changes with the noun: "il"
        // before a kit, "la" before "lista".
        return sonoKit() ? Testi::testo("Rinomina il %@", {uno()}) : Testi::testo("Rinomina la lista");
    case Azione::Tipo::duplica:
        return sonoKit() ? Testi::testo("Duplica il %@", {uno()}) : Testi::testo("Duplica la lista");
    case Azione::Tipo::nuovo:
        break;
    }
    return sonoKit() ? Testi::testo("Nuovo %@", {uno()}) : Testi::testo("Nuova lista");
}

bool ModelloPaginaListe::confermabile() const
{
    return !Checklist::pulisci(nome_).isEmpty();
}

void ModelloPaginaListe::nuovo()
{
    nome_.clear();
    azione_ = Azione::nuovo();
}

void ModelloPaginaListe::rinomina(const QUuid& kit)
{
    // Name and action are set only once the kit is found; for a missing one both keep their
    // earlier values.
    const auto trovato = trova(kit);
    if (!trovato)
        return;
    nome_ = trovato->nome;
    azione_ = Azione::rinomina(kit);
}

void ModelloPaginaListe::duplica(const QUuid& kit)
{
    const auto trovato = trova(kit);
    if (!trovato)
        return;
    // The copy's name is a proposal that can still be edited before conferma: "Valigia" is offered
    // as "Valigia copia".
    nome_ = Testi::testo("%@ copia", {trovato->nome});
    azione_ = Azione::duplica(kit);
}

void ModelloPaginaListe::conferma()
{
    // The action is copied and cleared first, so every way out below leaves no alert waiting, even
    // when the name is blank. A second call without a new action finds none and writes nothing.
    const auto azione = azione_;
    azione_.reset();
    if (!azione || !confermabile())
        return;
    switch (azione->tipo) {
    case Azione::Tipo::rinomina:
        if (const auto kit = trova(azione->kit))
            archivio_.rinominaKit(kit, nome_);
        return;
    case Azione::Tipo::duplica:
        if (const auto kit = trova(azione->kit)) {
            // The selection moves to the copy only when the archive returns one; otherwise the
            // earlier pick stays.
            if (const auto copia = archivio_.duplicaKit(kit, nome_))
                scelto_ = copia->id;
        }
        return;
    case Azione::Tipo::nuovo:
        if (const auto kit = archivio_.nuovoKit(nome_, {}))
            scelto_ = kit->id;
        return;
    }
}

QString ModelloPaginaListe::titoloElimina() const
{
    // With no request waiting, or a kit already gone, the name is empty and the question reads
    // "Eliminare «»?".
    const auto kit = daEliminare_ ? trova(*daEliminare_) : nullptr;
    return Testi::testo("Eliminare «%@»?", {kit ? kit->nome : QString()});
}

void ModelloPaginaListe::confermaElimina()
{
    // The search needs the id, so it comes before the reset. The request is cleared even when no
    // kit is found.
    const auto kit = daEliminare_ ? trova(*daEliminare_) : nullptr;
    daEliminare_.reset();
    if (kit)
        archivio_.eliminaKit(kit);
}

void ModelloPaginaListe::aggiungi(const QString& testo) const
{
    const QStringList testi = Checklist::righe(testo);
    const auto kit = corrente();
    // Without kits there is nothing to add to, and a text that yields no lines does not reach the
    // archive as an empty addition.
    if (kit && !testi.isEmpty())
        archivio_.aggiungiVoci(kit, testi);
}

std::optional<QString> ModelloPaginaListe::salvaVoce(const QUuid& kit, const QUuid& voce, const QString& testo) const
{
    const auto trovato = trova(kit);
    if (!trovato)
        return std::nullopt;
    // Text that is not blank is stored in its cleaned form. None is the answer after that save and
    // also when the kit or the item is missing, so a caller cannot tell these cases apart.
    const QString pulito = Checklist::pulisci(testo);
    if (!pulito.isEmpty()) {
        archivio_.rinominaVoce(trovato, voce, pulito);
        return std::nullopt;
    }
    for (const auto& v : trovato->voci()) {
        if (v.id == voce)
            return v.testo;
    }
    return std::nullopt;
}

void ModelloPaginaListe::eliminaVoce(const QUuid& kit, const QUuid& voce) const
{
    if (const auto trovato = trova(kit))
        archivio_.eliminaVoce(trovato, voce);
}

void ModelloPaginaListe::riordinaVoci(const QUuid& kit, const QList<int>& origini, int destinazione) const
{
    const auto trovato = trova(kit);
    if (!trovato)
        return;
    // The move is worked out on the ids alone, and the archive receives the whole resulting order,
    // not just the moved items. The positions in origini and destinazione refer to the order read
    // here, so they must come from a view that shows the same one.
    QList<QUuid> ordine;
    for (const auto& voce : trovato->voci())
        ordine.append(voce.id);
    const QList<QUuid> nuovo = spostaInLista(ordine, origini, destinazione);
    archivio_.riordinaVoci(trovato, std::vector<QUuid>(nuovo.begin(), nuovo.end()));
}

QString ModelloPaginaListe::titoloPagina() const
{
    return NomiKit::pagina(vista_.strumentiFotoVideo());
}

QString ModelloPaginaListe::pulsanteNuovo() const
{
    return sonoKit() ? Testi::testo("Nuovo %@…", {uno()}) : Testi::testo("Nuova lista…");
}

QString ModelloPaginaListe::suggerimentoNuovo() const
{
    return sonoKit() ? Testi::testo("Crea un %@ nuovo", {uno()}) : Testi::testo("Crea una lista nuova");
}

QString ModelloPaginaListe::etichettaMenu() const
{
    QString testo = uno();
    // QString's operator[] needs an existing position, so an empty word is left alone; "lista"
    // would become "Lista".
    if (!testo.isEmpty())
        testo[0] = testo[0].toUpper();
    return testo;
}

QString ModelloPaginaListe::voceRinomina() const
{
    return Testi::testo("Rinomina…");
}

QString ModelloPaginaListe::voceDuplica() const
{
    return Testi::testo("Duplica…");
}

QString ModelloPaginaListe::voceElimina() const
{
    return sonoKit() ? Testi::testo("Elimina il %@…", {uno()}) : Testi::testo("Elimina la lista…");
}

QString ModelloPaginaListe::pulsanteElimina() const
{
    return sonoKit() ? Testi::testo("Elimina il %@", {uno()}) : Testi::testo("Elimina la lista");
}

QString ModelloPaginaListe::messaggioElimina() const
{
    // The noun is not in the sentence but its gender is, "lo usano" for a kit and "la usano" for a
    // list, so each needs its own text.
    return sonoKit() ? Testi::testo("Le sue righe restano nei task che lo usano, come righe tue: non si perde niente.")
                     : Testi::testo("Le sue righe restano nei task che la usano, come righe tue: non si perde niente.");
}

QString ModelloPaginaListe::vuotoTitolo() const
{
    return sonoKit() ? Testi::testo("Ancora nessun %@", {uno()}) : Testi::testo("Ancora nessuna lista");
}

QString ModelloPaginaListe::vuotoDescrizione() const
{
    return vista_.strumentiFotoVideo()
        ? Testi::testo("Un kit è un elenco di oggetti (Kit drone, Kit inverno…): lo scegli nel passo «Attrezzatura» "
                       "di un lavoro. Si può anche salvare da una checklist.")
        : Testi::testo("Una lista è un elenco di oggetti (Valigia, Kit trasloco…) che riusi nei task. Si può anche "
                       "salvare da una checklist.");
}

QString ModelloPaginaListe::segnapostoNuovaVoce() const
{
    return Testi::testo("Aggiungi un oggetto");
}

QString ModelloPaginaListe::segnapostoNome()
{
    return Testi::testo("Nome");
}

QString ModelloPaginaListe::pulsanteOK()
{
    return Testi::testo("OK");
}

QString ModelloPaginaListe::segnapostoVoce()
{
    return Testi::testo("Oggetto");
}

QString ModelloPaginaListe::suggerimentoTogliVoce()
{
    return Testi::testo("Toglie l'oggetto dal kit e dai task che lo usano");
}

QString ModelloPaginaListe::accessibileTogliVoce(const QString& testo)
{
    return Testi::testo("Togli «%@»", {testo});
}
