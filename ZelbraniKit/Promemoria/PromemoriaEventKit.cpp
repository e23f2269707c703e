/*
 * Reads and writes reminders and their lists through one store handle, and turns failed writes
 * into ErrorePromemoria. Apart from the access request, a public operation first goes through
 * permesso(), which may replace the handle, so nothing taken from the store may be kept from
 * before that call. A list id enters nostri by being found, created or adopted; nostro() and
 * promemoria() then check that set before reads and changes. Reminder saves end in salva, and
 * reads of entries in leggi, a coroutine that may outlive this object.
 */
#include "ZelbraniKit/Promemoria/PromemoriaEventKit.h"

#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Errori/DescrizioneErrore.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Lingua/Formato.h"
#include "ZelbraniKit/Promemoria/AccountPromemoria.h"
#include "ZelbraniKit/Promemoria/ConfrontoNomi.h"

#include <QPointer>

#include <algorithm>

using agenda::Elenco;
using agenda::Sorgente;

namespace {

const QLoggingCategory& registro()
{
    return sistema::categoria("Promemoria");
}

void errore(const char* formato, const QString& argomento)
{
    sistema::errore(registro(), formatta(QString::fromUtf8(formato), {argomento}));
}

// An empty source id matches nothing, not even a source whose own id is empty. Callers must handle
// nullopt, since a list may name a source that is not in the given ones.
std::optional<Sorgente> sorgenteDi(const Elenco& elenco, const QList<Sorgente>& sorgenti)
{
    for (const Sorgente& s : sorgenti) {
        if (!elenco.sorgente.isEmpty() && s.id == elenco.sorgente)
            return s;
    }
    return std::nullopt;
}

// Type and title must both match for iCloud: a CalDAV source titled "icloud" is altro, and a local
// source titled "iCloud" is suQuestoMac.
AccountPromemoria::Tipo tipoDi(const Sorgente& s)
{
    if (s.tipo == agenda::TipoSorgente::calDAV && s.titolo == QLatin1String("iCloud"))
        return AccountPromemoria::Tipo::iCloud;
    return s.tipo == agenda::TipoSorgente::locale ? AccountPromemoria::Tipo::suQuestoMac
                                                  : AccountPromemoria::Tipo::altro;
}

} // namespace

// banca and programma are copied into the members rather than moved, because the access object and
// the store still use the parameters afterwards.
PromemoriaEventKit::PromemoriaEventKit(std::shared_ptr<agenda::Banca> banca, QString programma,
                                       agenda::Richiedente* richiedente, QObject* genitore)
    : QObject(genitore)
    , banca_(banca)
    , programma_(programma)
    , richiedente_(richiedente)
    , accesso(PermessoEventKit::per(banca, programma, tipo))
{
    store = new agenda::Deposito(banca, programma, richiedente, this);
    accessoAllaCreazione = store->creatoConAccesso(tipo);
    ascolta();
}

// Call this only once access is granted, since it records the new handle as made with access. The
// old one goes through deleteLater, so calls still running inside it can return first.
void PromemoriaEventKit::nuovoStore()
{
    agenda::Deposito* vecchio = store;
    store = new agenda::Deposito(banca_, programma_, richiedente_, this);
    accessoAllaCreazione = true;
    ascolta();
    // A read still waiting on the old handle ends as unanswered.
    vecchio->deleteLater();
}

void PromemoriaEventKit::ascolta()
{
    // Drops the connection to the previous handle, which lives on until its deferred deletion and
    // could otherwise report the same change a second time. On the first call there is no
    // connection and this does nothing.
    disconnect(avviso);
    avviso = connect(store, &agenda::Deposito::cambiato, this, [this](const agenda::Cambio& cambio) {
        // ignoraPropri and store are read when the notice arrives, not when the connection is
        // made, so a switch of the flag also affects notices still on their way.
        if (!cambio.tocca(agenda::Cambio::promemoria) || (ignoraPropri && store->nostro(cambio)))
            return;
        if (quandoCambia)
            quandoCambia();
    });
}

// Must run before store is used: a handle made before access was granted is replaced here, and the
// pointer changes with it.
void PromemoriaEventKit::permesso()
{
    if (!accesso->concesso())
        throw ErrorePromemoria::permessoNegato();
    if (!accessoAllaCreazione)
        nuovoStore();
}

QCoro::Task<bool> PromemoriaEventKit::chiediAccesso()
{
    if (accesso->concesso())
        co_return true;
    // The question is put only while the state is undetermined; a decision already taken against
    // access gives false without asking again.
    if (accesso->stato() != agenda::StatoAccesso::nonDeterminato)
        co_return false;
    // Both the adapter and the handle can be destroyed while the request is waiting, so each is
    // watched by a QPointer. The closure holds the handle alone and answers false if it is gone.
    QPointer<PromemoriaEventKit> vivo(this);
    const QPointer<agenda::Deposito> chiedente(store);
    // Named, not a temporary of the co_await: this compiler destroys those twice.
    PermessoEventKit::Richiesta richiesta = [chiedente]() -> QCoro::Task<bool> {
        if (!chiedente)
            co_return false;
        const bool si = co_await chiedente->richiediAccessoCompleto(tipo);
        co_return si;
    };
    const bool concesso = co_await accesso->chiedi(std::move(richiesta));
    // When the adapter has died meanwhile, the answer is still returned, but no member is touched.
    if (concesso && vivo)
        nuovoStore();
    co_return concesso;
}

// Keeps exact, case-sensitive title matches that can be edited, with iCloud lists first. The sort
// is stable: local A, iCloud B, local C become B, A, C, so elenco(), which takes the first,
// prefers iCloud.
QList<Elenco> PromemoriaEventKit::conNome(const QString& nome) const
{
    const QList<Sorgente> fonti = store->sorgenti();
    QList<Elenco> trovati;
    for (const Elenco& e : store->elenchi(tipo)) {
        if (e.titolo == nome && e.modificabile)
            trovati.append(e);
    }
    std::stable_sort(trovati.begin(), trovati.end(),
                     [&](const Elenco& a, const Elenco& b) { return diICloud(a, fonti) && !diICloud(b, fonti); });
    return trovati;
}

QStringList PromemoriaEventKit::elenchi(const QString& nome)
{
    permesso();
    QList<Elenco> trovati = conNome(nome);
    // The second look after refreshing the sources comes before creation, so a list that only then
    // appears is used instead of getting a twin of the same name.
    if (trovati.isEmpty()) {
        store->aggiornaSorgenti();
        trovati = conNome(nome);
    }
    if (trovati.isEmpty())
        trovati.append(creaElenco(nome));
    QStringList id;
    for (const Elenco& e : trovati) {
        // Each list of that name becomes ours, not just the first, so later calls accept any of
        // the returned ids.
        id.append(e.id);
        nostri.insert(e.id);
    }
    return id;
}

QString PromemoriaEventKit::elenco(const QString& nome)
{
    const QStringList trovati = elenchi(nome);
    if (trovati.isEmpty())
        throw ErrorePromemoria::nessunaSorgente();
    return trovati.first();
}

// Describes each source by kind, by whether it already has reminder lists and by whether it holds
// the default one. ordineCreazione ranks these descriptions and returns ids, which are then turned
// back into sources.
QList<Sorgente> PromemoriaEventKit::sorgenti() const
{
    const QList<Sorgente> fonti = store->sorgenti();
    const QList<Elenco> elenchi = store->elenchi(tipo);
    const auto predefinito = store->elencoPredefinito(tipo);
    QList<AccountPromemoria> account;
    for (const Sorgente& s : fonti) {
        const bool haElenchi =
            std::any_of(elenchi.begin(), elenchi.end(), [&](const Elenco& e) { return e.sorgente == s.id; });
        account.append({s.id, tipoDi(s), s.titolo, haElenchi, predefinito && predefinito->sorgente == s.id});
    }
    QList<Sorgente> ordine;
    for (const QString& id : AccountPromemoria::ordineCreazione(account)) {
        const auto s = std::find_if(fonti.begin(), fonti.end(), [&](const Sorgente& x) { return x.id == id; });
        ordine.append(*s);
    }
    return ordine;
}

// Tries the sources in creation order and stops at the first that accepts. If the first two of
// three refuse, both refusals are logged and the list is made in the third; if all three refuse,
// the third error is thrown. The caller adds the id to nostri.
Elenco PromemoriaEventKit::creaElenco(const QString& nome)
{
    // Made here, the list would stay on this computer and never reach the phone.
    if (banca_->attesaAccount())
        throw ErrorePromemoria::inAttesaAccount();
    const QList<Sorgente> fonti = sorgenti();
    if (fonti.isEmpty())
        throw ErrorePromemoria::nessunaSorgente();
    std::optional<ErrorePromemoria> ultimo;
    for (const Sorgente& s : fonti) {
        Elenco nuovo;
        nuovo.titolo = nome;
        nuovo.sorgente = s.id;
        try {
            nuovo.id = store->salvaElenco(nuovo);
        } catch (const std::exception& e) {
            sistema::errore(registro(),
                            formatta(QStringLiteral("Elenco non creato in %@: %@"), {s.titolo, descrizioneErrore(e)}));
            ultimo = avvolgi(e);
            continue;
        }
        qCInfo(registro()).noquote() << formatta(QStringLiteral("Elenco creato in %@"), {s.titolo});
        // Reads the list back to get it as the store holds it; if that finds nothing, the local
        // copy with its new id serves.
        return store->elenco(nuovo.id).value_or(nuovo);
    }
    // ultimo is set here: fonti was not empty, and each pass either returned or stored an error.
    throw *ultimo;
}

// Unlike elenchi, this refuses a title already in use, even by a read-only list. Sources are
// refreshed first so that the check sees current lists. The id also goes into nuovi, which is what
// later permits eliminaElencoNuovo.
QString PromemoriaEventKit::creaElencoNuovo(const QString& nome)
{
    permesso();
    store->aggiornaSorgenti();
    for (const Elenco& e : store->elenchi(tipo)) {
        if (e.titolo == nome)
            throw ErrorePromemoria::elencoGiaPresente(nome);
    }
    const Elenco creato = creaElenco(nome);
    nostri.insert(creato.id);
    nuovi.insert(creato.id);
    return creato.id;
}

void PromemoriaEventKit::eliminaElencoNuovo(const QString& elenco)
{
    permesso();
    // A list that was found or adopted is silently left alone. nuovi lives only in this object, so
    // a new adapter cannot delete lists made by an earlier one.
    if (!nuovi.contains(elenco))
        return;
    try {
        store->rimuoviElenco(elenco);
    } catch (const std::exception& errore) {
        throw avvolgi(errore);
    }
    // The ids are forgotten only after the removal succeeded, so a failed one can be tried again.
    nuovi.remove(elenco);
    nostri.remove(elenco);
}

// Gate for operations on a list of ours. An id outside nostri gives elencoNonNostro; one whose
// list has vanished gives nonLetto and is forgotten, so the next call with it gives
// elencoNonNostro.
Elenco PromemoriaEventKit::nostro(const QString& id)
{
    permesso();
    if (!nostri.contains(id))
        throw ErrorePromemoria::elencoNonNostro();
    const auto trovato = store->elenco(id);
    if (!trovato) {
        nostri.remove(id);
        throw ErrorePromemoria::nonLetto();
    }
    return *trovato;
}

// An unknown id, an item that is not a reminder and a reminder in a list outside nostri all give
// nullopt. completa and rimuovi then do nothing, while scrivi starts a new reminder.
std::optional<agenda::Promemoria> PromemoriaEventKit::promemoria(const QString& id) const
{
    const auto elemento = store->elemento(id);
    const auto* p = elemento ? std::get_if<agenda::Promemoria>(&*elemento) : nullptr;
    if (!p || !nostri.contains(p->elenco))
        return std::nullopt;
    return *p;
}

QString PromemoriaEventKit::salva(const agenda::Promemoria& promemoria)
{
    try {
        return store->identificativo(store->salva(promemoria, true));
    } catch (const std::exception& e) {
        errore("Promemoria non salvato: %@", descrizioneErrore(e));
        throw avvolgi(e);
    }
}

// The id is taken by value because the coroutine can outlast the caller's string. A refusal by
// nostro surfaces when the task is awaited.
QCoro::Task<QList<VocePromemoria>> PromemoriaEventKit::voci(QString elenco)
{
    nostro(elenco);
    co_return co_await leggi(std::move(elenco), false);
}

QCoro::Task<QList<VocePromemoria>> PromemoriaEventKit::vociNonCompletate(QString elenco)
{
    nostro(elenco);
    co_return co_await leggi(std::move(elenco), true);
}

// Reads a list without making it ours: nostri stays unchanged, so writing there still needs
// adotta.
QCoro::Task<QList<VocePromemoria>> PromemoriaEventKit::vociDaLeggere(QString elenco)
{
    permesso();
    const auto trovato = store->elenco(elenco);
    if (!trovato || !trovato->promemoria)
        throw ErrorePromemoria::elencoNonImportabile();
    co_return co_await leggi(std::move(elenco), false);
}

QCoro::Task<QList<VocePromemoria>> PromemoriaEventKit::leggi(QString elenco, bool soloAperte)
{
    QPointer<PromemoriaEventKit> vivo(this);
    const QStringList scelto(elenco);
    std::optional<QList<agenda::Promemoria>> risposta;
    if (soloAperte)
        risposta = co_await store->promemoriaNonCompletati(scelto);
    else
        risposta = co_await store->promemoria(scelto);
    // vivo must be tested before calendario, which is a member. A destroyed adapter and a missing
    // answer both end as nonLetto.
    if (!vivo || !risposta)
        throw ErrorePromemoria::nonLetto();
    const Calendario cal = calendario();
    QList<VocePromemoria> voci;
    for (const agenda::Promemoria& p : *risposta) {
        // The answer is filtered again by each reminder's own fields, so one now in another list,
        // or completed when only open ones are wanted, is dropped.
        if (p.elenco == elenco && !(soloAperte && p.completata))
            voci.append(voce(p, cal));
    }
    co_return voci;
}

void PromemoriaEventKit::completa(const QString& id)
{
    permesso();
    auto trovato = promemoria(id);
    if (!trovato)
        return;
    trovato->completata = true;
    salva(*trovato);
}

// Returns the id of the saved reminder, which can differ from voce.id. If voce.id names a reminder
// in list B and the target is A, a blank one is filled for A and the one in B is not touched.
QString PromemoriaEventKit::scrivi(const VocePromemoria& voce, const QString& elenco)
{
    const Elenco destinazione = nostro(elenco);
    agenda::Promemoria p;
    if (voce.id) {
        // Starting from the stored reminder keeps whatever fields a VocePromemoria does not carry.
        if (const auto esistente = promemoria(*voce.id); esistente && esistente->elenco == destinazione.id)
            p = *esistente;
    }
    p.elenco = destinazione.id;
    p.titolo = voce.titolo;
    p.completata = voce.completata;
    p.note = voce.note;
    p.url = voce.url;
    // An entry without a due date clears the stored one.
    p.scadenza = voce.scadenza ? std::optional(componenti(*voce.scadenza, voce.haOra, calendario())) : std::nullopt;
    return salva(p);
}

void PromemoriaEventKit::rimuovi(const QString& id)
{
    permesso();
    // An id that is gone or not in our lists is no error, so a removal may be repeated.
    if (!promemoria(id))
        return;
    try {
        store->rimuovi(id, true);
    } catch (const std::exception& e) {
        errore("Promemoria non tolto: %@", descrizioneErrore(e));
        throw avvolgi(e);
    }
}

QList<ElencoPromemoria> PromemoriaEventKit::tuttiGliElenchi()
{
    permesso();
    QList<ElencoPromemoria> tutti;
    for (const Elenco& e : store->elenchi(tipo))
        tutti.append({e.id, e.titolo});
    return tutti;
}

// Takes in only an existing, editable list that holds reminders; otherwise nostri is unchanged.
// Adopting twice has no further effect.
bool PromemoriaEventKit::adotta(const QString& elenco)
{
    permesso();
    const auto trovato = store->elenco(elenco);
    if (!trovato || !trovato->promemoria || !trovato->modificabile)
        return false;
    nostri.insert(elenco);
    return true;
}

// Does not consult nostri, so a reminder is located in whichever list holds it.
std::optional<PostoPromemoria> PromemoriaEventKit::dove(const QString& id)
{
    permesso();
    const auto elemento = store->elemento(id);
    const auto* p = elemento ? std::get_if<agenda::Promemoria>(&*elemento) : nullptr;
    const auto elenco = p ? store->elenco(p->elenco) : std::nullopt;
    if (!elenco)
        return std::nullopt;
    return PostoPromemoria{elenco->id, elenco->titolo};
}

// The destination must be ours, but the present list need only be editable. A missing reminder or
// a read-only list of origin ends the call without an error.
void PromemoriaEventKit::sposta(const QString& id, const QString& in)
{
    const Elenco destinazione = nostro(in);
    const auto elemento = store->elemento(id);
    const auto* p = elemento ? std::get_if<agenda::Promemoria>(&*elemento) : nullptr;
    const auto attuale = p ? store->elenco(p->elenco) : std::nullopt;
    if (!attuale || !attuale->modificabile)
        return;
    agenda::Promemoria spostato = *p;
    spostato.elenco = destinazione.id;
    salva(spostato);
}

void PromemoriaEventKit::rinomina(const QString& elenco, const QString& in)
{
    Elenco rinominato = nostro(elenco);
    rinominato.titolo = in;
    try {
        store->salvaElenco(rinominato);
    } catch (const std::exception& e) {
        errore("Elenco non rinominato: %@", descrizioneErrore(e));
        throw avvolgi(e);
    }
}

QList<ElencoFuoriDaICloud> PromemoriaEventKit::elenchiFuoriDaICloud()
{
    permesso();
    const QList<Sorgente> fonti = store->sorgenti();
    QList<ElencoFuoriDaICloud> fuori;
    // Without an account, lists on this computer are where they belong: nothing to move.
    if (std::none_of(fonti.begin(), fonti.end(),
                     [](const Sorgente& s) { return tipoDi(s) == AccountPromemoria::Tipo::iCloud; }))
        return fuori;
    // «Scadenze» too: a calendar of events, found by its mark.
    QList<Elenco> elenchi = store->elenchi(tipo);
    // Calendars that also hold reminders are skipped, as the query above is the one for those;
    // adding them here would report them twice.
    for (const Elenco& e : store->elenchi(agenda::TipoEntita::evento)) {
        if (!e.promemoria)
            elenchi.append(e);
    }
    for (const Elenco& e : elenchi) {
        if (!ElencoFuoriDaICloud::èDiKolva(e, programma_) || diICloud(e, fonti))
            continue;
        const auto s = sorgenteDi(e, fonti);
        // A list whose source is unknown counts as outside iCloud and gets the generic account
        // name.
        fuori.append({e.titolo, s ? agenda::titoloMostrato(*s) : localizza("un altro account")});
    }
    std::stable_sort(fuori.begin(), fuori.end(), [](const ElencoFuoriDaICloud& a, const ElencoFuoriDaICloud& b) {
        return confrontaNomi(a.nome, b.nome) < 0;
    });
    return fuori;
}

// With 2024, 5, 3 and hour 9 but no minute, the deadline is 9:00 that day; without the hour it is
// the plain date and haOra is false. With an hour but no day, there is no deadline although haOra
// is true.
VocePromemoria PromemoriaEventKit::voce(const agenda::Promemoria& promemoria, const Calendario& calendario)
{
    VocePromemoria v;
    if (!promemoria.id.isEmpty())
        v.id = promemoria.id;
    v.titolo = promemoria.titolo;
    v.completata = promemoria.completata;
    if (const auto& c = promemoria.scadenza) {
        if (c->anno && c->mese && c->giorno) {
            v.scadenza = c->ora ? calendario.dataDaParti(*c->anno, *c->mese, *c->giorno, *c->ora, c->minuto.value_or(0))
                                : calendario.data(*c->anno, *c->mese, *c->giorno);
        }
        v.haOra = c->ora.has_value();
    }
    v.url = promemoria.url;
    v.note = promemoria.note.value_or(QString());
    v.creataIl = promemoria.creatoIl;
    return v;
}

// Reverse of voce for due dates: 14:30 on 3 May gives hour 14 and minute 30 when haOra is set,
// otherwise only the date parts. Seconds are not kept.
agenda::ComponentiData PromemoriaEventKit::componenti(const QDateTime& data, bool haOra, const Calendario& calendario)
{
    const Componenti c = calendario.componenti(data);
    agenda::ComponentiData parti{c.anno, c.mese, c.giorno, std::nullopt, std::nullopt};
    if (haOra) {
        parti.ora = c.ora;
        parti.minuto = c.minuto;
    }
    return parti;
}

bool PromemoriaEventKit::diICloud(const Elenco& elenco, const QList<Sorgente>& sorgenti)
{
    const auto s = sorgenteDi(elenco, sorgenti);
    return s && tipoDi(*s) == AccountPromemoria::Tipo::iCloud;
}

ErrorePromemoria PromemoriaEventKit::avvolgi(const std::exception& errore)
{
    // The cast gives null for exceptions of other kinds, which fall through to nonSalvato. The
    // local variable agenda does not hide the namespace, because a name before :: is looked up
    // only among namespaces and types.
    if (const auto* agenda = dynamic_cast<const agenda::Errore*>(&errore)) {
        if (agenda->codice() == agenda::CodiceErrore::sorgenteSenzaPromemoria
            || agenda->codice() == agenda::CodiceErrore::elencoSenzaPromemoria)
            return ErrorePromemoria::accountSenzaPromemoria();
    }
    return ErrorePromemoria::nonSalvato(descrizioneErrore(errore));
}
