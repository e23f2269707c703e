/*
 * Runs the import sheet from permission to result lines. carica asks for access and builds the
 * rows, spunta starts a preview read through leggi, and importa works through the ticked rows one
 * at a time with importaUna. The coroutines share scelte_, fase_ and progetti_ with the view,
 * which learns of changes through cambiato. Since the model may be destroyed or its rows replaced
 * during an await, the code copies what it needs beforehand and checks a QPointer before touching
 * members again. A row that fails becomes a result line and does not stop the others.
 */
#include "Zelbrani/ModelliVista/ModelloImporta.h"

#include "Zelbrani/ModelliVista/Tavolozza.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Promemoria/ErrorePromemoria.h"
#include "ZelbraniKit/Promemoria/ImportatorePromemoria.h"

#include <QPointer>

#include <algorithm>

namespace {

// Spaces and tabs only: a line break inside a name is the user's.
QString senzaSpazi(const QString& testo)
{
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    const auto spazio = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (inizio < fine && spazio(testo.at(inizio)))
        ++inizio;
    while (fine > inizio && spazio(testo.at(fine - 1)))
        --fine;
    return testo.mid(inizio, fine - inizio);
}

// Compares by value with the permission error; for an exception of another type the cast gives
// null and the answer is false.
bool permessoNegato(const std::exception& errore)
{
    const auto* promemoria = dynamic_cast<const ErrorePromemoria*>(&errore);
    return promemoria && *promemoria == ErrorePromemoria::permessoNegato();
}

// Takes the first palette colour whose upper-case hex is not in usati, so the set must hold
// upper-case values. With the whole palette in use it falls back to the first colour, which is
// then shared. The palette must not be empty.
QString coloreLibero(const QSet<QString>& usati)
{
    for (const auto& colore : Tavolozza::colori())
        if (!usati.contains(colore.hex.toUpper()))
            return colore.hex;
    return Tavolozza::colori().front().hex;
}

} // namespace

ChiamateImportatore ChiamateImportatore::di(ImportatorePromemoria& importatore)
{
    // The functions capture a plain pointer and own nothing: the importer must outlive every copy
    // of them, including those held by a suspended coroutine.
    ImportatorePromemoria* i = &importatore;
    return {
        [i] { return i->chiediAccesso(); },
        [i] { return i->elenchiImportabili(); },
        [i](QString elenco) { return i->anteprima(std::move(elenco)); },
        [i](QString elenco, std::shared_ptr<Progetto> in) { return i->importa(std::move(elenco), std::move(in)); },
        [i](QString elenco, QString nome, QString colore) {
            return i->importa(std::move(elenco), std::move(nome), std::move(colore));
        },
    };
}

ModelloImporta::ModelloImporta(std::optional<ChiamateImportatore> importatore, Archivio& archivio, QObject* genitore)
    : QObject(genitore)
    , importatore_(std::move(importatore))
    , archivio_(archivio)
{
    // Saves made during an import also arrive here and replace progetti_ between two rows, so
    // nothing may keep an iterator into it across an await.
    connect(&archivio_, &Archivio::salvato, this, &ModelloImporta::ricarica);
    connect(&archivio_, &Archivio::ripristinato, this, &ModelloImporta::ricarica);
    ricarica();
}

void ModelloImporta::ricarica()
{
    // A read that gives no value leaves an empty list, not the previous one. The stable sort keeps
    // projects with equal posto in the order the store returned them.
    progetti_ = Archivio::seLetto([this] {
                    return archivio_.tuttiIProgetti();
                }).value_or(std::vector<std::shared_ptr<Progetto>>{});
    std::stable_sort(progetti_.begin(), progetti_.end(),
                     [](const auto& a, const auto& b) { return a->posto < b->posto; });
    emit cambiato();
}

std::vector<ModelloImporta::Destinabile> ModelloImporta::destinabili() const
{
    // Archived projects are not offered as destinations, though importa still counts their colours
    // as used while they are alive.
    std::vector<Destinabile> scelti;
    for (const auto& p : progetti_)
        if (p->ancoraVivo() && p->stato() != StatoProgetto::archiviato)
            scelti.push_back({p->id, p->nome});
    return scelti;
}

std::vector<ModelloImporta::Scelta> ModelloImporta::spuntate() const
{
    std::vector<Scelta> tenute;
    std::copy_if(scelte_.begin(), scelte_.end(), std::back_inserter(tenute), [](const Scelta& s) { return s.importa; });
    return tenute;
}

// Sums the new reminders of the ticked rows; a row without a preview counts as 0. Previews of 3,
// none and 2 give 5.
int ModelloImporta::totale() const
{
    int somma = 0;
    for (const auto& s : spuntate())
        somma += s.anteprima ? s.anteprima->nuovi : 0;
    return somma;
}

// True only when every ticked row can go in: a single row still being read, or one with an error,
// holds back all of them. The new name is checked only for rows without an existing project. It is
// false during an import, which keeps importa from starting twice.
bool ModelloImporta::pronto() const
{
    const auto scelte = spuntate();
    if (scelte.empty() || fase_ == Fase::importazione)
        return false;
    for (const auto& s : scelte) {
        if (!s.anteprima || s.errore)
            return false;
        if (!s.destinazione.esistente && senzaSpazi(s.nomeNuovo).isEmpty())
            return false;
    }
    return totale() > 0;
}

QString ModelloImporta::riepilogo() const
{
    if (fase_ == Fase::importazione)
        return Testi::testo("Importo…");
    const auto scelte = spuntate();
    if (scelte.empty())
        return Testi::testo("Nessun elenco spuntato.");
    const int quanti = totale();
    if (quanti == 0)
        return Testi::testo("Negli elenchi spuntati non c'è niente di nuovo da importare.");
    // Counts only the lists that bring something, the same ones importa goes through. Ticked
    // previews of 4, 0 and 1 give 5 tasks from 2 lists.
    const auto elenchi = qint64(std::count_if(scelte.begin(), scelte.end(),
                                              [](const Scelta& s) { return s.anteprima && s.anteprima->nuovi > 0; }));
    const QString compiti = quanti == 1 ? Testi::testo("1 task") : Testi::testo("%lld task", {qint64(quanti)});
    const QString liste = elenchi == 1 ? Testi::testo("1 elenco") : Testi::testo("%lld elenchi", {elenchi});
    return Testi::testo("Entreranno %@ da %@.", {compiti, liste});
}

// Points into scelte_, so the result is valid only until carica replaces the vector; after an
// await the row has to be looked up again.
ModelloImporta::Scelta* ModelloImporta::riga(const QString& id)
{
    const auto trovata = std::find_if(scelte_.begin(), scelte_.end(), [&](const Scelta& s) { return s.id == id; });
    return trovata == scelte_.end() ? nullptr : &*trovata;
}

void ModelloImporta::spunta(const QString& id, bool valore)
{
    Scelta* r = riga(id);
    // Setting the value a row already has does nothing, so a repeated tick starts no second read.
    if (!r || r->importa == valore)
        return;
    r->importa = valore;
    // Unticking does not raise the row's number: a read under way may still store its preview in
    // the unticked row.
    if (!valore) {
        emit cambiato();
        return;
    }
    r->anteprima.reset();
    r->errore.reset();
    // Tick, untick, tick gives the reads numbers 1 and 2; if read 1 ends last, leggi finds 2 here
    // and drops it. The number is taken before the signal and the read, so each read carries its
    // own.
    const int generazione = ++generazioni[id];
    emit cambiato();
    leggi(id, generazione);
}

void ModelloImporta::impostaDestinazione(const QString& id, Destinazione destinazione)
{
    // Signals only on a real change, so a view that writes back the value it has just shown causes
    // no further round. nomeNuovo is kept when an existing project is picked and is there again on
    // switching back.
    if (Scelta* r = riga(id); r && r->destinazione != destinazione) {
        r->destinazione = destinazione;
        emit cambiato();
    }
}

void ModelloImporta::impostaNomeNuovo(const QString& id, const QString& nome)
{
    if (Scelta* r = riga(id); r && r->nomeNuovo != nome) {
        r->nomeNuovo = nome;
        emit cambiato();
    }
}

// Called without a text it also clears erroreFase_, so an old message does not survive into the
// next phase.
void ModelloImporta::passa(Fase nuova, QString errore)
{
    fase_ = nuova;
    erroreFase_ = std::move(errore);
    emit cambiato();
}

// A refused permission gets its own phase, because the sheet has a text for it; other errors are
// shown through spiega.
bool ModelloImporta::classifica(const std::exception& errore, AmbitoErrore ambito)
{
    if (permessoNegato(errore))
        passa(Fase::senzaPermesso);
    else
        passa(Fase::errore, spiega(errore, ambito));
    return true;
}

QCoro::Task<> ModelloImporta::carica()
{
    if (!importatore_)
        co_return;
    // Turns null if the model is destroyed while the call is pending; it must be checked after the
    // await, in the handler too, before any member is used. chiamate is a local copy for the same
    // reason: the functions stay alive without the model.
    QPointer<ModelloImporta> vivo(this);
    const ChiamateImportatore chiamate = *importatore_;
    passa(Fase::caricamento);
    bool concesso = false;
    try {
        concesso = co_await chiamate.chiediAccesso();
    } catch (const std::exception& errore) {
        if (vivo)
            classifica(errore, AmbitoErrore::letturaElenchi);
        co_return;
    }
    if (!vivo)
        co_return;
    if (!concesso) {
        passa(Fase::senzaPermesso);
        co_return;
    }
    // Rows already known are kept by id with their tick, destination, name and preview, so loading
    // again does not undo the user's choices. Order and presence follow the importer's new answer:
    // a list it no longer returns loses its row.
    QHash<QString, Scelta> presenti;
    for (const auto& s : scelte_)
        if (!presenti.contains(s.id))
            presenti.insert(s.id, s);
    QList<ElencoPromemoria> elenchi;
    try {
        elenchi = chiamate.elenchiImportabili();
    } catch (const std::exception& errore) {
        classifica(errore, AmbitoErrore::letturaElenchi);
        co_return;
    }
    std::vector<Scelta> nuove;
    for (const auto& elenco : std::as_const(elenchi)) {
        if (const auto presente = presenti.constFind(elenco.id); presente != presenti.constEnd())
            nuove.push_back(*presente);
        else
            nuove.push_back({elenco.id, elenco.nome, false, Destinazione::nuovo(), elenco.nome, {}, {}});
    }
    scelte_ = std::move(nuove);
    passa(Fase::scelta);
}

// Takes the id by value, because the coroutine outlives the call in spunta that started it.
QCoro::Task<> ModelloImporta::leggi(QString id, int generazione)
{
    if (!importatore_)
        co_return;
    QPointer<ModelloImporta> vivo(this);
    const ChiamateImportatore chiamate = *importatore_;
    std::optional<AnteprimaImportazione> letta;
    std::optional<QString> errore;
    try {
        letta = co_await chiamate.anteprima(id);
    } catch (const std::exception& e) {
        errore = spiega(e, AmbitoErrore::letturaElenco);
    }
    if (!vivo)
        co_return;
    // Ticked again meanwhile: a newer read has the row.
    Scelta* r = riga(id);
    // The row can also be gone, if carica ran meanwhile and the list was no longer there.
    if (!r || generazioni.value(id) != generazione)
        co_return;
    if (letta) {
        r->anteprima = std::move(letta);
        r->errore.reset();
    } else {
        // The preview was emptied when the row was ticked, so a failed read leaves only the error,
        // and pronto stays false until the row is unticked or read again.
        r->errore = std::move(errore);
    }
    emit cambiato();
}

QCoro::Task<> ModelloImporta::importa()
{
    // Must come before the change of phase, since pronto is false during an import.
    if (!importatore_ || !pronto())
        co_return;
    QPointer<ModelloImporta> vivo(this);
    passa(Fase::importazione);
    QSet<QString> usati;
    for (const auto& p : progetti_)
        if (p->ancoraVivo())
            usati.insert(p->coloreHex.toUpper());
    // A copy taken once: ticks or names changed while the import runs do not affect this round.
    const std::vector<Scelta> giro = spuntate();
    std::vector<Risultato> righe;
    for (const auto& r : giro) {
        if (!r.anteprima || r.anteprima->nuovi == 0)
            continue;
        auto linea = co_await importaUna(r, usati);
        if (!vivo)
            co_return;
        righe.push_back(std::move(linea));
    }
    // Published together at the end; until then risultati_ holds what it had before.
    risultati_ = std::move(righe);
    passa(Fase::fatto);
}

// The row is a copy, while usati refers to the set in importa, which stays alive because importa
// awaits this call. No member is used after an await here, so importa can leave the check on the
// model to itself.
QCoro::Task<ModelloImporta::Risultato> ModelloImporta::importaUna(Scelta r, QSet<QString>& usati)
{
    const ChiamateImportatore chiamate = *importatore_;
    try {
        if (!r.destinazione.esistente) {
            const QString colore = coloreLibero(usati);
            const QString nomeProgetto = senzaSpazi(r.nomeNuovo);
            const EsitoImportaNuovo creato = co_await chiamate.importaNuovo(r.id, nomeProgetto, colore);
            // The colour counts as taken only if a project was created; otherwise the next new
            // project of the round may have it.
            if (creato.progetto)
                usati.insert(colore.toUpper());
            co_return Risultato{r.id, esito(r, nomeProgetto, creato.importati, true), false};
        }
        // Searched again by id because the project may have been deleted since it was picked. The
        // shared pointer keeps it alive during the await even if progetti_ is reloaded.
        std::shared_ptr<Progetto> trovato;
        for (const auto& p : progetti_)
            if (p->ancoraVivo() && p->id == *r.destinazione.esistente) {
                trovato = p;
                break;
            }
        if (!trovato)
            co_return Risultato{
                r.id, Testi::testo("«%@»: il progetto scelto non c'è più, non ho importato niente.", {r.nome}), true};
        const QString nomeProgetto = trovato->nome;
        const int importati = co_await chiamate.importaIn(r.id, trovato);
        co_return Risultato{r.id, esito(r, nomeProgetto, importati, false), false};
    } catch (const std::exception& errore) {
        // Turning the exception into a result line lets the remaining rows go on.
        co_return Risultato{
            r.id, Testi::testo("«%@»: non importato. %@", {r.nome, spiega(errore, AmbitoErrore::importazione)}), true};
    }
}

QString ModelloImporta::descrizione(const AnteprimaImportazione& anteprima)
{
    QStringList parti;
    // The new ones are named even at zero, the other two groups only when present: 1 new, 2
    // already imported and 0 completed give "1 task da importare · 2 già importati, restano
    // fuori".
    parti << (anteprima.nuovi == 1 ? Testi::testo("1 task da importare")
                                   : Testi::testo("%lld task da importare", {qint64(anteprima.nuovi)}));
    if (anteprima.giaImportati > 0)
        parti << Testi::testo("%lld già importati, restano fuori", {qint64(anteprima.giaImportati)});
    if (anteprima.completati > 0)
        parti << Testi::testo("%lld completati, restano fuori", {qint64(anteprima.completati)});
    return parti.join(QStringLiteral(" · "));
}

QString ModelloImporta::titoli(const AnteprimaImportazione& anteprima)
{
    // Five titles stand as they are; with six or more the first five are followed by an ellipsis.
    QString testo = anteprima.titoli.mid(0, 5).join(QStringLiteral(" · "));
    if (anteprima.titoli.size() > 5)
        testo += QStringLiteral(" · …");
    return testo;
}

QString ModelloImporta::esito(const Scelta& riga, const QString& progetto, int importati, bool nuovo)
{
    // With nothing imported, the wording depends on the destination: a new project was not
    // created, an existing one is named.
    if (importati == 0 && nuovo)
        return Testi::testo("«%@»: niente di nuovo da importare, nessun progetto creato.", {riga.nome});
    if (importati == 0)
        return Testi::testo("«%@» → %@: niente di nuovo da importare.", {riga.nome, progetto});
    const QString quanti =
        importati == 1 ? Testi::testo("1 task importato") : Testi::testo("%lld task importati", {qint64(importati)});
    return QStringLiteral("«") + riga.nome + QStringLiteral("» → ") + progetto + QStringLiteral(": ") + quanti
        + QStringLiteral(".");
}

QString ModelloImporta::testoPermesso()
{
    return ErrorePromemoria::permessoNegato().descrizione();
}

QString ModelloImporta::nota()
{
    return Testi::testo(
        "I task con una scadenza compaiono anche nel calendario «Scadenze», e la prossima cosa di ogni progetto in "
        "«Prossime cose» sul telefono. Gli elenchi importati invece non sono stati toccati: se non ti servono più, li "
        "togli tu nell'app dei promemoria del telefono. Importando di nuovo, i promemoria già entrati restano fuori.");
}
