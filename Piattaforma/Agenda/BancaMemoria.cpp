/*
 * Holds the sources, lists, items, default lists and access answers in plain containers and
 * answers each query from them. What a handle saves, removes or applies is checked first, while
 * scriviElenco, scrivi, togli and togliElenco write straight away. These writers change the
 * containers, then let diffondi pass shared lists on to the other databases, and emit cambiato
 * last, so a listener that reads back finds the finished state. In the databases that hold a
 * shared list, ricevi takes the change in and does not pass it on again.
 */
#include "Piattaforma/Agenda/BancaMemoria.h"

#include "Piattaforma/Agenda/Validazione.h"

#include <QUuid>

#include <algorithm>

namespace agenda {

namespace {

// The result is both the slot in predefiniti_ and the second half of the key in accessi_.
// accessi() turns 0 back into evento, so the two must change together.
int indice(TipoEntita tipo)
{
    return tipo == TipoEntita::evento ? 0 : 1;
}

// L is deduced as const or not from the list passed in, so one helper serves reads and in-place
// edits. The end iterator means nothing matched.
template <class L, class F>
auto trova(L& lista, F&& condizione)
{
    return std::find_if(lista.begin(), lista.end(), condizione);
}

// Returns an index, not an iterator, so applica can use it on its working copy of the items. An
// absent identifier gives -1.
qsizetype posto(const QList<Elemento>& elementi, const QString& id)
{
    const auto it = trova(elementi, [&](const Elemento& e) { return idDi(e) == id; });
    return it == elementi.end() ? -1 : it - elementi.begin();
}

} // namespace

Sorgente BancaMemoria::sorgenteICloud(QString id)
{
    return {std::move(id), TipoSorgente::calDAV, QStringLiteral("iCloud")};
}

Sorgente BancaMemoria::sorgenteLocale(QString id)
{
    return {std::move(id), TipoSorgente::locale, QStringLiteral("Sul mio Mac")};
}

Sorgente BancaMemoria::sorgenteAltra(QString id, QString titolo)
{
    return {std::move(id), TipoSorgente::altro, std::move(titolo)};
}

QString BancaMemoria::nuovoId() const
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QList<Sorgente> BancaMemoria::sorgenti()
{
    return sorgenti_;
}

QList<Elenco> BancaMemoria::elenchi()
{
    return elenchi_;
}

std::optional<QString> BancaMemoria::predefinito(TipoEntita tipo)
{
    const auto& id = predefiniti_[indice(tipo)];
    // A default whose list is gone counts as none, though its identifier stays stored: the default
    // comes back if a list with that identifier does, unless salvaElenco has put another in its
    // place.
    if (!id || trova(elenchi_, [&](const Elenco& x) { return x.id == *id; }) == elenchi_.end())
        return std::nullopt;
    return id;
}

void BancaMemoria::aggiornaSorgenti()
{
    // With nothing waiting there is no signal, so a refresh that brings no list stays silent.
    if (inArrivo_.isEmpty())
        return;
    elenchi_.append(inArrivo_);
    inArrivo_.clear();
    emit cambiato();
}

QString BancaMemoria::salvaElenco(const Elenco& e)
{
    // An empty identifier matches no list and means a new one. An identifier that is given must
    // exist, or the save ends in nonTrovato.
    const auto it = trova(elenchi_, [&](const Elenco& x) { return !e.id.isEmpty() && x.id == e.id; });
    if (!e.id.isEmpty() && it == elenchi_.end())
        throw Errore(CodiceErrore::nonTrovato);
    // Checked before any container is touched, so a refused list leaves everything as it was.
    validaElenco(e, it == elenchi_.end() ? std::nullopt : std::optional(*it), sorgenti_);
    Elenco nuovo = e;
    // An existing list stays in its source whatever the caller put in e: saving cannot move it to
    // another one.
    if (it != elenchi_.end())
        nuovo.sorgente = it->sorgente;
    nuovo.id = scriviElenco(nuovo);
    // As on the file: a kind with no default list takes the first list saved for it.
    for (TipoEntita t : {TipoEntita::evento, TipoEntita::promemoria}) {
        if (nuovo.accetta(t) && !predefinito(t))
            predefiniti_[indice(t)] = nuovo.id;
    }
    return nuovo.id;
}

QString BancaMemoria::scriviElenco(Elenco e)
{
    if (e.id.isEmpty())
        e.id = nuovoId();
    const auto it = trova(elenchi_, [&](const Elenco& x) { return x.id == e.id; });
    unsigned generi = generiDi(e);
    if (it == elenchi_.end()) {
        elenchi_.append(e);
    } else {
        // The notice covers the kinds the list accepted before as well as those it accepts now. A
        // list turned from events to reminders concerns the readers of both.
        generi |= generiDi(*it);
        *it = e;
    }
    diffondi();
    emit cambiato(cambioDi(generi));
    return e.id;
}

void BancaMemoria::rimuoviElenco(const QString& id)
{
    const auto it = trova(elenchi_, [&](const Elenco& x) { return x.id == id; });
    if (it == elenchi_.end())
        throw Errore(CodiceErrore::nonTrovato);
    // Only this path respects the read-only flag. togliElenco, which does the actual work, does
    // not look at it.
    if (!it->modificabile)
        throw Errore(CodiceErrore::elencoSolaLettura);
    togliElenco(id);
}

void BancaMemoria::togliElenco(const QString& id)
{
    unsigned generi = 0;
    // The kinds must be gathered before the removal, as the list can no longer be asked
    // afterwards. An unknown identifier removes nothing but still emits cambiato.
    for (const Elenco& x : elenchi_)
        if (x.id == id)
            generi |= generiDi(x);
    elenchi_.removeIf([&](const Elenco& x) { return x.id == id; });
    elementi_.removeIf([&](const Elemento& x) { return elencoDi(x) == id; });
    diffondi();
    emit cambiato(cambioDi(generi));
}

std::optional<Elemento> BancaMemoria::elemento(const QString& id)
{
    const qsizetype i = posto(elementi_, id);
    return i < 0 ? std::nullopt : std::optional(elementi_.at(i));
}

QList<Promemoria> BancaMemoria::promemoria(const QStringList& elenchi)
{
    QList<Promemoria> fuori;
    for (const Elemento& e : elementi_) {
        const auto* p = std::get_if<Promemoria>(&e);
        // An empty filter means every list, not none.
        if (p && (elenchi.isEmpty() || elenchi.contains(p->elenco)))
            fuori.append(*p);
    }
    return fuori;
}

// The interval is not used: all stored events come back, whatever their dates.
QList<Evento> BancaMemoria::eventi(const QDateTime&, const QDateTime&)
{
    QList<Evento> fuori;
    for (const Elemento& e : elementi_) {
        if (const auto* ev = std::get_if<Evento>(&e))
            fuori.append(*ev);
    }
    return fuori;
}

QHash<Gettone, QString> BancaMemoria::applica(const QList<Modifica>& modifiche)
{
    // The batch works on a copy, so an Errore thrown at the third change leaves elementi_ without
    // the first two as well. Each change is validated against the copy and therefore sees the
    // effects of those before it.
    QList<Elemento> nuovi = elementi_;
    QHash<Gettone, QString> ids;
    for (const Modifica& m : modifiche) {
        Elemento e = m.elemento;
        const qsizetype i = m.nuovo ? -1 : posto(nuovi, idDi(e));
        const auto attuale = i < 0 ? std::nullopt : std::optional(nuovi.at(i));
        validaModifica(m, elenchi_, attuale);
        if (m.tipo == Modifica::Tipo::rimuovi) {
            // removeAt needs a valid index, so the removal of an item that is not there has to be
            // stopped by validaModifica above.
            nuovi.removeAt(i);
            continue;
        }
        if (idDi(e).isEmpty())
            impostaId(e, nuovoId());
        datiCreazione(e, attuale);
        // Runs after the identifier is assigned and before it is recorded in ids, so an identifier
        // changed by the hook is the one the caller gets back. Removals never reach this point and
        // have no entry in ids.
        if (allaConferma)
            allaConferma(e);
        ids.insert(m.gettone, idDi(e));
        if (i < 0)
            nuovi.append(e);
        else
            nuovi[i] = e;
    }
    // The whole batch becomes visible at once, with one signal: ten changes give one cambiato, not
    // ten.
    elementi_ = nuovi;
    diffondi();
    emit cambiato(cambioDi(generiDi(modifiche)));
    return ids;
}

StatoAccesso BancaMemoria::accesso(const QString& programma, TipoEntita tipo)
{
    return accessi_.value({programma, indice(tipo)}, StatoAccesso::nonDeterminato);
}

void BancaMemoria::impostaAccesso(const QString& programma, TipoEntita tipo, StatoAccesso stato)
{
    accessi_.insert({programma, indice(tipo)}, stato);
    // As on the file: what a handle may see of the kind changes with its access.
    emit cambiato(cambioDi(Cambio::accessi | Cambio::genereDi(tipo)));
    emit accessiCambiati();
}

QList<Accesso> BancaMemoria::accessi()
{
    QList<Accesso> fuori;
    for (auto it = accessi_.begin(); it != accessi_.end(); ++it)
        fuori.append({it.key().first, it.key().second == 0 ? TipoEntita::evento : TipoEntita::promemoria, it.value()});
    return fuori;
}

void BancaMemoria::registraRisposta(const QString& programma, TipoEntita tipo, bool concesso)
{
    // With the flag on, the answer is dropped here and accesso keeps returning what it returned
    // before.
    if (!risposteNonRegistrate_)
        Banca::registraRisposta(programma, tipo, concesso);
}

void BancaMemoria::controlla(Operazione op, const QString& sorgente)
{
    guasti_.controlla(op, sorgente);
}

void BancaMemoria::aggiungiSorgente(const Sorgente& s)
{
    sorgenti_.append(s);
    emit cambiato();
}

void BancaMemoria::togliSorgente(const QString& id)
{
    // The identifiers are collected first because togliElenco takes lists out of elenchi_, which
    // must not happen while looping over it. The source goes last, so the lists still to be
    // removed have their source at each signal.
    QStringList suoi;
    for (const Elenco& e : elenchi_) {
        if (e.sorgente == id)
            suoi.append(e.id);
    }
    for (const QString& e : suoi)
        togliElenco(e);
    sorgenti_.removeIf([&](const Sorgente& s) { return s.id == id; });
    emit cambiato();
}

void BancaMemoria::impostaPredefinito(TipoEntita tipo, std::optional<QString> elenco)
{
    // The identifier is stored unchecked. While no such list exists, predefinito reports none.
    predefiniti_[indice(tipo)] = std::move(elenco);
    emit cambiato();
}

void BancaMemoria::aggiungiAlProssimoAggiornamento(const Elenco& e)
{
    inArrivo_.append(e);
}

QString BancaMemoria::scrivi(Elemento e)
{
    if (idDi(e).isEmpty())
        impostaId(e, nuovoId());
    // An item with a known identifier is replaced in its place, any other is appended. Whether its
    // list exists is not checked.
    const qsizetype i = posto(elementi_, idDi(e));
    if (i < 0)
        elementi_.append(e);
    else
        elementi_[i] = e;
    diffondi();
    emit cambiato(cambioDi(Cambio::genereDi(tipoDi(e))));
    return idDi(e);
}

void BancaMemoria::togli(const QString& id)
{
    unsigned generi = 0;
    for (const Elemento& x : elementi_)
        if (idDi(x) == id)
            generi |= Cambio::genereDi(tipoDi(x));
    elementi_.removeIf([&](const Elemento& x) { return idDi(x) == id; });
    diffondi();
    emit cambiato(cambioDi(generi));
}

StatoSincronia BancaMemoria::statoSincronia(const QString& sorgente)
{
    return sincronie_.value(sorgente);
}

void BancaMemoria::impostaStatoSincronia(const QString& sorgente, const StatoSincronia& stato)
{
    sincronie_.insert(sorgente, stato);
    emit sincroniaCambiata();
}

void BancaMemoria::condividiElenco(const QString& id, BancaMemoria& altra, const QString& sorgente)
{
    const auto it = trova(elenchi_, [&](const Elenco& x) { return x.id == id; });
    if (it == elenchi_.end())
        throw Errore(CodiceErrore::nonTrovato);
    // One group object is shared by all the databases that hold the list. If A shares with B and B
    // then shares with C, C joins the group A already points to, so A and C see each other's
    // changes too.
    auto& gruppo = condivisi_[id];
    if (!gruppo)
        gruppo = std::make_shared<Gruppo>(Gruppo{this});
    if (!gruppo->contains(&altra))
        gruppo->append(&altra);
    altra.condivisi_[id] = gruppo;
    Elenco suo = *it;
    suo.sorgente = sorgente;
    // A list already held under this identifier is replaced. The new one must be in place before
    // diffondi runs, since ricevi ignores a list it does not find.
    altra.elenchi_.removeIf([&](const Elenco& x) { return x.id == id; });
    altra.elenchi_.append(suo);
    diffondi();
    emit altra.cambiato();
}

void BancaMemoria::diffondi()
{
    // A copy: a database told of a change may write back before the loop ends.
    const auto condivisi = condivisi_;
    for (auto it = condivisi.cbegin(); it != condivisi.cend(); ++it) {
        const auto trovato = trova(elenchi_, [&](const Elenco& x) { return x.id == it.key(); });
        const auto elenco = trovato == elenchi_.end() ? std::nullopt : std::optional(*trovato);
        QList<Elemento> suoi;
        for (const Elemento& e : elementi_) {
            if (elencoDi(e) == it.key())
                suoi.append(e);
        }
        for (const QPointer<BancaMemoria>& b : *it.value()) {
            // The QPointer is null once that database has been destroyed, so its entry is skipped.
            if (b && b != this)
                b->ricevi(it.key(), elenco, suoi);
        }
    }
}

void BancaMemoria::ricevi(const QString& id, const std::optional<Elenco>& elenco, const QList<Elemento>& elementi)
{
    const auto it = trova(elenchi_, [&](const Elenco& x) { return x.id == id; });
    if (it == elenchi_.end())
        return;
    if (!elenco) {
        elenchi_.erase(it);
        elementi_.removeIf([&](const Elemento& x) { return elencoDi(x) == id; });
        emit cambiato();
        return;
    }
    // Splits the items into those of the shared list and the rest, both in their stored order. The
    // comparison below depends on order: the same items in another order count as a change.
    QList<Elemento> altri;
    QList<Elemento> qui;
    for (const Elemento& e : elementi_)
        (elencoDi(e) == id ? qui : altri).append(e);
    // Nothing new, no signal. This also ends the exchange when listeners on both sides write back
    // what they already hold.
    if (it->titolo == elenco->titolo && qui == elementi)
        return;
    // Only the title is taken over. Colour, source and write permission remain this database's
    // own.
    it->titolo = elenco->titolo;
    elementi_ = altri + elementi;
    emit cambiato();
}

} // namespace agenda
