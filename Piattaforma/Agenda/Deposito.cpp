/*
 * Gives one program its view of the agenda: it checks access, holds unsaved edits and passes
 * committed work to banca_. salva and rimuovi validate an edit and put it in pendenti_; conferma
 * hands the whole set to banca_, annulla drops it. Reads lay the pending edits over what banca_
 * returns, so the program sees its own work before it is committed. Lists skip that queue and go
 * to banca_ at once. Changes reported by banca_ are merged and sent on from the event loop.
 */
#include "Piattaforma/Agenda/Deposito.h"

#include "Piattaforma/Agenda/Occorrenze.h"
#include "Piattaforma/Agenda/Validazione.h"

#include <QPointer>
#include <QTimeZone>
#include <QUuid>
#include <qcoro/qcorotimer.h>

#include <algorithm>
#include <vector>

namespace agenda {

namespace {

// Must match the order in which the constructor fills allaCreazione_: events first, reminders
// second.
int indice(TipoEntita tipo)
{
    return tipo == TipoEntita::evento ? 0 : 1;
}

bool permetteLettura(StatoAccesso s)
{
    return s == StatoAccesso::completo;
}

bool permetteScrittura(StatoAccesso s)
{
    return s == StatoAccesso::completo || s == StatoAccesso::soloScrittura;
}

bool scelto(const QStringList& elenchi, const QString& elenco)
{
    return elenchi.isEmpty() || elenchi.contains(elenco);
}

QString sorgenteDi(const QList<Elenco>& elenchi, const QString& elenco)
{
    for (const Elenco& e : elenchi) {
        if (e.id == elenco)
            return e.sorgente;
    }
    return {};
}

} // namespace

// allaCreazione_ is filled through inVigore, which reads banca_ and programma_, so both must be
// declared before it in the class.
Deposito::Deposito(std::shared_ptr<Banca> banca, QString programma, Richiedente* richiedente, QObject* parent)
    : QObject(parent)
    , banca_(std::move(banca))
    , programma_(std::move(programma))
    , richiedente_(richiedente)
    , allaCreazione_{inVigore(TipoEntita::evento), inVigore(TipoEntita::promemoria)}
{
    connect(banca_.get(), &Banca::cambiato, this, &Deposito::accoda);
    connect(banca_.get(), &Banca::accessiCambiati, this, &Deposito::accessoCambiato, Qt::QueuedConnection);
}

// The first change arms one queued delivery and later ones merge into it, so three changes before
// the loop runs reach listeners as a single signal.
void Deposito::accoda(const Cambio& cambio)
{
    if (inAttesa_) {
        inAttesa_ = inAttesa_->unito(cambio);
        return;
    }
    inAttesa_ = cambio;
    QMetaObject::invokeMethod(this, &Deposito::consegna, Qt::QueuedConnection);
}

void Deposito::consegna()
{
    // Emptied before the signal, so a change caused by a listener arms a new delivery and is not
    // lost with this one.
    const Cambio cambio = *std::exchange(inAttesa_, std::nullopt);
    emit cambiato(cambio);
}

StatoAccesso Deposito::statoAccesso(TipoEntita tipo) const
{
    return banca_->accesso(programma_, tipo);
}

StatoAccesso Deposito::inVigore(TipoEntita tipo) const
{
    return banca_->accessoInVigore(programma_, tipo);
}

bool Deposito::creatoConAccesso(TipoEntita tipo) const
{
    return permetteLettura(allaCreazione_[indice(tipo)]);
}

// Both the access at creation and the one in force must be complete. A handle built while access
// was undetermined stays unreadable after a grant, and a withdrawal closes an open one.
bool Deposito::leggibile(TipoEntita tipo) const
{
    return creatoConAccesso(tipo) && permetteLettura(inVigore(tipo));
}

bool Deposito::scrivibile(TipoEntita tipo) const
{
    return permetteScrittura(allaCreazione_[indice(tipo)]) && permetteScrittura(inVigore(tipo));
}

QCoro::Task<bool> Deposito::richiediAccessoCompleto(TipoEntita tipo)
{
    // Copies keep the coroutine independent of this handle, which may be destroyed while the
    // question is open; after the co_await no member is used.
    const auto banca = banca_;
    const QString programma = programma_;
    banca->controlla(Operazione::richiestaAccesso, {});
    const StatoAccesso prima = banca->accessoInVigore(programma, tipo);
    if (prima != StatoAccesso::nonDeterminato || !richiedente_)
        co_return prima == StatoAccesso::completo;
    const bool si = co_await richiedente_->chiedi(programma, tipo);
    if (si)
        banca->ricordaConcessione(programma, tipo);
    // An answer stored in the meantime is kept.
    if (banca->accesso(programma, tipo) == StatoAccesso::nonDeterminato)
        banca->registraRisposta(programma, tipo, si);
    co_return si;
}

QList<Sorgente> Deposito::sorgenti() const
{
    if (!leggibile(TipoEntita::evento) && !leggibile(TipoEntita::promemoria))
        return {};
    return banca_->sorgenti();
}

QList<Elenco> Deposito::elenchi(TipoEntita tipo) const
{
    if (!leggibile(tipo))
        return {};
    QList<Elenco> tutti = banca_->elenchi();
    tutti.removeIf([tipo](const Elenco& e) { return !e.accetta(tipo); });
    return tutti;
}

std::optional<Elenco> Deposito::elenco(const QString& id) const
{
    for (const Elenco& e : banca_->elenchi()) {
        if (e.id == id
            && ((e.eventi && leggibile(TipoEntita::evento)) || (e.promemoria && leggibile(TipoEntita::promemoria))))
            return e;
    }
    return std::nullopt;
}

std::optional<Elenco> Deposito::elencoPredefinito(TipoEntita tipo) const
{
    if (!leggibile(tipo))
        return std::nullopt;
    const auto id = banca_->predefinito(tipo);
    return id ? elenco(*id) : std::nullopt;
}

QString Deposito::salvaElenco(const Elenco& e)
{
    if ((e.eventi && !scrivibile(TipoEntita::evento)) || (e.promemoria && !scrivibile(TipoEntita::promemoria)))
        throw Errore(CodiceErrore::accessoNegato);
    const Banca::Firma firma(*banca_, this);
    if (e.id.isEmpty()) {
        banca_->controlla(Operazione::creaElenco, e.sorgente);
        return banca_->salvaElenco(e);
    }
    const auto vecchio = elenco(e.id);
    // For a list already stored, the checks use its stored source, not the one the caller filled
    // in. A new colour is checked as an operation of its own, besides the save.
    const QString sorgente = vecchio ? vecchio->sorgente : e.sorgente;
    if (vecchio && vecchio->colore != e.colore)
        banca_->controlla(Operazione::cambiaColore, sorgente);
    banca_->controlla(Operazione::salvaElenco, sorgente);
    return banca_->salvaElenco(e);
}

void Deposito::rimuoviElenco(const QString& id)
{
    const auto vecchio = elenco(id);
    if (!vecchio)
        throw Errore(CodiceErrore::nonTrovato);
    banca_->controlla(Operazione::rimuoviElenco, vecchio->sorgente);
    const Banca::Firma firma(*banca_, this);
    banca_->rimuoviElenco(id);
}

void Deposito::aggiornaSorgenti()
{
    banca_->aggiornaSorgenti();
}

// A pending save gives the edited item, and a pending removal gives nothing though banca_ may
// still hold it. Access is not checked here, so salva and rimuovi can use it with write access
// alone; elemento adds the check.
std::optional<Elemento> Deposito::visibile(const QString& id) const
{
    if (id.isEmpty())
        return std::nullopt;
    if (const Modifica* m = pendenti_.perId(id))
        return m->tipo == Modifica::Tipo::salva ? std::optional<Elemento>(m->elemento) : std::nullopt;
    return banca_->elemento(id);
}

std::optional<Elemento> Deposito::elemento(const QString& id) const
{
    auto e = visibile(id);
    if (e && !leggibile(tipoDi(*e)))
        return std::nullopt;
    return e;
}

// With A and B stored, A removed, B edited and C new, the result is the edited B and C. Pending
// items are added whatever their list or dates, so callers must filter afterwards.
template <class T>
QList<T> Deposito::conPendenti(QList<T> base) const
{
    base.removeIf([this](const T& x) { return pendenti_.perId(x.id) != nullptr; });
    pendenti_.perOgni([&](const Modifica& m) {
        if (const T* x = std::get_if<T>(&m.elemento); x && m.tipo == Modifica::Tipo::salva)
            base.append(*x);
    });
    return base;
}

QCoro::Task<std::optional<QList<Promemoria>>> Deposito::promemoria(QStringList elenchi)
{
    return leggi(std::move(elenchi), false);
}

QCoro::Task<std::optional<QList<Promemoria>>> Deposito::promemoriaNonCompletati(QStringList elenchi)
{
    return leggi(std::move(elenchi), true);
}

// Takes the lists by value because the coroutine outlives the call. No value means the handle is
// gone or the read was refused; an empty list is also the answer when reminders are not readable.
QCoro::Task<std::optional<QList<Promemoria>>> Deposito::leggi(QStringList elenchi, bool soloAperti)
{
    // The answer always comes later on the main loop, as the callers of a database expect.
    QPointer<Deposito> vivo(this);
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (!vivo)
        co_return std::nullopt;
    try {
        banca_->controlla(Operazione::leggi, {});
    } catch (const Errore&) {
        co_return std::nullopt;
    }
    co_return promemoriaVisibili(elenchi, soloAperti);
}

QList<Promemoria> Deposito::promemoriaVisibili(const QStringList& elenchi, bool soloAperti) const
{
    if (!leggibile(TipoEntita::promemoria))
        return {};
    QList<Promemoria> voci = conPendenti(banca_->promemoria(elenchi));
    voci.removeIf([&](const Promemoria& p) { return !scelto(elenchi, p.elenco) || (soloAperti && p.completata); });
    return voci;
}

QList<Evento> Deposito::eventi(const QDateTime& da, const QDateTime& a, const QStringList& elenchi) const
{
    if (!leggibile(TipoEntita::evento))
        return {};
    // Each start is worked out once, in the zone read once for the whole read.
    const QTimeZone zona = QTimeZone::systemTimeZone();
    std::vector<std::pair<qint64, Evento>> perInizio;
    for (const Evento& serie : conPendenti(banca_->eventi(da, a))) {
        if (!scelto(elenchi, serie.elenco))
            continue;
        // Only a series can be expanded otherwise by the database that holds it.
        QList<Evento> volte = serie.ripetizione ? banca_->occorrenzeDi(serie, da, a) : occorrenze(serie, da, a, zona);
        // The start is computed before the event is moved, since std::move is only a cast and the
        // move happens inside emplace_back.
        for (Evento& occ : volte)
            perInizio.emplace_back(inizioDi(occ, zona).toMSecsSinceEpoch(), std::move(occ));
    }
    // Stable, so events with the same start keep the order they were gathered in.
    std::stable_sort(perInizio.begin(), perInizio.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    QList<Evento> fuori;
    fuori.reserve(qsizetype(perInizio.size()));
    for (auto& [inizio, occ] : perInizio)
        fuori.append(std::move(occ));
    return fuori;
}

Gettone Deposito::salva(const Elemento& e, bool conferma)
{
    const TipoEntita tipo = tipoDi(e);
    if (!scrivibile(tipo))
        throw Errore(CodiceErrore::accessoNegato);
    const QList<Elenco> elenchi = banca_->elenchi();
    banca_->controlla(Operazione::salva, sorgenteDi(elenchi, elencoDi(e)));
    const QString id = idDi(e);
    const Pendenti daRipristinare = conferma ? pendenti_ : Pendenti();
    const Modifica* prima = pendenti_.perId(id);
    const auto attuale = visibile(id);
    // A new item saved again before a commit stays new, and is validated as one with no earlier
    // value.
    Modifica m{Modifica::Tipo::salva, e, id.isEmpty() || (prima && prima->nuovo), 0};
    validaModifica(m, elenchi, m.nuovo ? std::nullopt : attuale);
    // The database dates a reminder when it first commits it.
    if (auto* p = std::get_if<Promemoria>(&m.elemento)) {
        const auto* vecchio = attuale ? std::get_if<Promemoria>(&*attuale) : nullptr;
        p->creatoIl = vecchio ? vecchio->creatoIl : std::nullopt;
    }
    if (id.isEmpty() && !banca_->idAllaConferma())
        impostaId(m.elemento, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    // A second save of the same pending item reuses its token: if the first returned 5, so does
    // this one. prima points into pendenti_, so it must be read before metti changes the set.
    m.gettone = prima ? prima->gettone : prossimo_++;
    // The identifier can still be empty when banca_ assigns it at commit; conferma then overwrites
    // this entry.
    gettoni_.insert(m.gettone, idDi(m.elemento));
    pendenti_.metti(m);
    if (conferma)
        confermaORipristina(daRipristinare);
    return m.gettone;
}

void Deposito::rimuovi(const QString& id, bool conferma)
{
    const auto attuale = visibile(id);
    if (!attuale)
        throw Errore(CodiceErrore::nonTrovato);
    if (!scrivibile(tipoDi(*attuale)))
        throw Errore(CodiceErrore::accessoNegato);
    const QList<Elenco> elenchi = banca_->elenchi();
    banca_->controlla(Operazione::rimuovi, sorgenteDi(elenchi, elencoDi(*attuale)));
    const Pendenti daRipristinare = conferma ? pendenti_ : Pendenti();
    const Modifica* prima = pendenti_.perId(id);
    // An item never committed has nothing to remove in banca_, so its pending save is simply
    // withdrawn.
    if (prima && prima->nuovo) {
        pendenti_.togliGettone(prima->gettone);
    } else {
        Modifica m{Modifica::Tipo::rimuovi, *attuale, false, prossimo_++};
        validaModifica(m, elenchi, banca_->elemento(id));
        pendenti_.metti(m);
    }
    if (conferma)
        confermaORipristina(daRipristinare);
}

// conferma commits everything pending, not only the latest edit. If two edits were waiting and a
// third fails here, the two stay pending, the third is dropped and the error goes on to the
// caller.
void Deposito::confermaORipristina(const Pendenti& prima)
{
    // A write meant to land at once must not linger and slip into a later commit.
    try {
        conferma();
    } catch (...) {
        pendenti_ = prima;
        throw;
    }
}

void Deposito::conferma()
{
    banca_->controlla(Operazione::conferma, {});
    if (pendenti_.vuoto())
        return;
    const Banca::Firma firma(*banca_, this);
    const auto dati = banca_->applica(pendenti_.elenco());
    for (auto it = dati.begin(); it != dati.end(); ++it)
        gettoni_.insert(it.key(), it.value());
    // Reached only when applica did not throw, so after a failure the edits are still pending.
    pendenti_.svuota();
}

// Lists saved earlier are not undone, since they were never pending.
void Deposito::annulla()
{
    pendenti_.svuota();
}

} // namespace agenda
