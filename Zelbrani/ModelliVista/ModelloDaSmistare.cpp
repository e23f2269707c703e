/*
 * Turns inbox items into tasks: each item has a card with editable rows, which start from the item
 * itself and can be replaced by a proposal from the splitter. The page owns the cards in a hash by
 * item id, and each card reads clock, calendar, projects, store and splitter through its reference
 * to the page. aggiorna() reads items and projects again, makes or drops cards and asks for
 * proposals when the list of items has changed. Answers return through statiCambiati, and each
 * card fills its rows from them only while they are untouched. aggiungi() and togli() hand the
 * item back to the store, with tasks or with none.
 */
#include "Zelbrani/ModelliVista/ModelloDaSmistare.h"

#include "Zelbrani/ModelliVista/FormatoData.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "ZelbraniKit/AI/Proposte.h"
#include "ZelbraniKit/AI/Smistatore.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"

#include <algorithm>

// The page must already have its clock and calendar, because the first row is built from them
// here. The page's constructor therefore sets both before its first aggiorna().
ModelloModuloSmista::ModelloModuloSmista(std::shared_ptr<VoceDaSmistare> voce, ModelloDaSmistare& pagina)
    : voce_(std::move(voce))
    , pagina_(pagina)
{
    // This single row drawn from the item is the state that intatto() later recognises as not yet
    // edited.
    righe_.emplace_back(*voce_, pagina_.adesso(), pagina_.calendario());
}

bool ModelloModuloSmista::viva() const
{
    return voce_->ancoraVivo();
}

QString ModelloModuloSmista::testo() const
{
    return voce_->testo;
}

QString ModelloModuloSmista::arrivo() const
{
    const Calendario& calendario = pagina_.calendario();
    const QString quando = FormatoData::giorno(voce_->arrivataIl, pagina_.adesso(), calendario) + QLatin1Char(' ')
        + FormatoData::ora(voce_->arrivataIl, calendario);
    return Testi::testo("%@ · %@", {descrizione(provenienzaOMac(voce_->provenienzaRaw)), quando});
}

std::optional<QString> ModelloModuloSmista::scadenzaPromemoria() const
{
    if (!voce_->scadenzaPromemoria)
        return std::nullopt;
    return Testi::testo(
        "Scadenza in Promemoria: %@",
        {FormatoData::promemoria(*voce_->scadenzaPromemoria, voce_->scadenzaPromemoriaHaOra, pagina_.calendario())});
}

std::optional<std::vector<PropostaBozza>> ModelloModuloSmista::proposteIn() const
{
    // None means that no finished split exists. A finished split that found nothing gives an empty
    // list instead, and the callers tell the two apart.
    const auto stato = pagina_.smistatore().stato(voce_->id);
    if (!stato || stato->caso != StatoDivisione::Caso::pronta)
        return std::nullopt;
    return stato->proposte;
}

std::vector<RigaSmistamento> ModelloModuloSmista::righeDa(const std::vector<PropostaBozza>& proposte) const
{
    std::vector<RigaSmistamento> fatte;
    // A proposal can be older than the present project list, so it is checked against the projects
    // that can be chosen now before it becomes rows.
    for (const auto& p : Proposte::rivalida(proposte, pagina_.idSceglibili()))
        fatte.emplace_back(p, pagina_.adesso(), pagina_.calendario());
    return fatte;
}

StatoModulo ModelloModuloSmista::statoLinea() const
{
    using T = StatoModulo::Tipo;
    const auto stato = pagina_.smistatore().stato(voce_->id);
    if (!stato)
        return {};
    switch (stato->caso) {
    case StatoDivisione::Caso::inCorso:
        return {T::inCorso, Testi::testo("L'AI sta dividendo la frase… Intanto puoi dividerla a mano.")};
    case StatoDivisione::Caso::errore:
        return {T::errore, stato->messaggio};
    case StatoDivisione::Caso::pronta:
        break;
    }
    const Calendario& calendario = pagina_.calendario();
    // Compares the drafts, not the rows themselves. A card whose rows still match the proposal, or
    // were never touched, is told to check it; once the rows differ, the same proposal is only
    // offered. With three proposed tasks and one title changed by hand, the line becomes the offer
    // of 3 tasks.
    if (intatto() || bozze(righe_, calendario) == bozze(righeDa(stato->proposte), calendario))
        return {T::proposta,
                Testi::testo("Proposta dell'AI: controlla progetto e data di ogni riga prima di aggiungere.")};
    const qint64 quante = qint64(stato->proposte.size());
    return {T::offerta,
            quante == 1 ? Testi::testo("Proposta dell'AI pronta: 1 task.")
                        : Testi::testo("Proposta dell'AI pronta: %lld task.", {quante})};
}

bool ModelloModuloSmista::pronte() const
{
    // The test for no rows is needed because all_of is true on an empty range, which would enable
    // adding nothing.
    return !righe_.empty() && std::all_of(righe_.begin(), righe_.end(), [](const RigaSmistamento& r) {
        return !r.titolo.trimmed().isEmpty() && r.progettoID;
    });
}

bool ModelloModuloSmista::intatto() const
{
    const Calendario& calendario = pagina_.calendario();
    // Builds the first row anew and compares drafts, so a row edited and then put back counts as
    // untouched again.
    return righe_.size() == 1
        && righe_.front().bozza(calendario) == RigaSmistamento(*voce_, pagina_.adesso(), calendario).bozza(calendario);
}

QString ModelloModuloSmista::testoAggiungi() const
{
    return righe_.size() == 1 ? Testi::testo("Aggiungi 1 task")
                              : Testi::testo("Aggiungi %lld task", {qint64(righe_.size())});
}

QString ModelloModuloSmista::aiutoAggiungi() const
{
    return pronte() ? Testi::testo("Crea i task e toglie la voce da «Da smistare»")
                    : Testi::testo("Ogni riga ha bisogno di un titolo e di un progetto");
}

void ModelloModuloSmista::impostaRiga(const RigaSmistamento& riga)
{
    // Rows are matched by id, so an edit that arrives for a row already removed changes nothing.
    for (auto& r : righe_)
        if (r.id == riga.id)
            r = riga;
}

void ModelloModuloSmista::aggiungiRiga()
{
    // The new row takes over the project of the last one, so consecutive tasks of one project need
    // a single choice.
    const auto progetto = righe_.empty() ? std::nullopt : righe_.back().progettoID;
    righe_.push_back(RigaSmistamento::vuota(progetto, pagina_.adesso(), pagina_.calendario()));
}

void ModelloModuloSmista::togliRiga(const QUuid& id)
{
    std::erase_if(righe_, [&](const RigaSmistamento& r) { return r.id == id; });
}

void ModelloModuloSmista::usaProposta()
{
    // Replaces the rows even when they were edited by hand, unlike usaPropostaSeIntatto(), which
    // gives way to edits.
    if (const auto proposte = proposteIn())
        righe_ = righeDa(*proposte);
}

void ModelloModuloSmista::usaPropostaSeIntatto()
{
    if (!intatto())
        return;
    const auto proposte = proposteIn();
    // An empty proposal would leave the card without any row, so the item's own row stays.
    if (!proposte || proposte->empty())
        return;
    righe_ = righeDa(*proposte);
}

void ModelloModuloSmista::seguiProposte()
{
    auto attuali = proposteIn();
    // The outer optional tells whether a look was ever taken, the inner one whether there was a
    // proposal, so the first call always goes on. Later calls act only on a change: a user who
    // puts the original row back does not lose it when some other item's state changes.
    if (proposteViste_ && *proposteViste_ == attuali)
        return;
    proposteViste_ = std::move(attuali);
    usaPropostaSeIntatto();
}

void ModelloModuloSmista::rivalidaRighe(const QSet<QUuid>& sceglibili)
{
    rivalida(righe_, sceglibili);
}

void ModelloModuloSmista::riprova()
{
    Smistatore& smistatore = pagina_.smistatore();
    smistatore.dimentica(voce_->id);
    // The answer is not awaited here. It reaches the card through statiCambiati and
    // seguiProposte().
    smistatore.dividi(*voce_, pagina_.attivi(), false);
}

void ModelloModuloSmista::aggiungi()
{
    if (!pronte() || !viva())
        return;
    // Checks against the store itself, not the list of the last refresh, since a project may have
    // been archived or deleted in between. When a row is affected, nothing is saved and the user
    // has to choose again.
    if (rivalida(righe_, pagina_.idSceglibiliAttuali())) {
        problema_ = Testi::testo("Il progetto di qualche riga non c'è più: sceglilo di nuovo.");
        return;
    }
    std::vector<PropostaConfermata> confermate;
    for (const auto& riga : righe_)
        if (const auto confermata = riga.bozza(pagina_.calendario()).confermata())
            confermate.push_back(*confermata);
    // All or nothing: if two of three rows give a confirmed task, the item stays unsorted rather
    // than losing the third.
    if (confermate.size() < righe_.size())
        return;
    // The page may be rebuilt while the store saves: nothing of this card is read after it.
    const auto voce = voce_;
    Smistatore& smistatore = pagina_.smistatore();
    const EsitoSmista esito = pagina_.archivio().smista(voce, confermate);
    if (esito.tipo == EsitoSmista::Tipo::nonSmistata)
        problema_ = esito.frase;
    else
        smistatore.dimentica(voce->id);
}

void ModelloModuloSmista::togli()
{
    // The question is closed first, so it goes away even when the item no longer exists.
    confermaTogli_ = false;
    if (!viva())
        return;
    const auto voce = voce_;
    Smistatore& smistatore = pagina_.smistatore();
    // An empty list of tasks means that the item leaves the inbox without creating anything.
    const EsitoSmista esito = pagina_.archivio().smista(voce, {});
    if (esito.tipo == EsitoSmista::Tipo::nonSmistata)
        problema_ = esito.frase;
    else
        smistatore.dimentica(voce->id);
}

ModelloDaSmistare::ModelloDaSmistare(Fonti fonti, QObject* genitore)
    : QObject(genitore)
    , fonti_(std::move(fonti))
    , adesso_(fonti_.orologio())
{
    // Connected before the first refresh, which may already ask the splitter, so no change of
    // state is missed.
    connect(&fonti_.smistatore, &Smistatore::statiCambiati, this, &ModelloDaSmistare::seguiSmistatore);
    aggiorna();
}

ModelloDaSmistare::~ModelloDaSmistare() = default;

QSet<QUuid> ModelloDaSmistare::idSceglibili() const
{
    QSet<QUuid> ids;
    for (const auto& p : sceglibili_)
        ids.insert(p.id);
    return ids;
}

ModelloModuloSmista* ModelloDaSmistare::modulo(const QUuid& voce) const
{
    // An unknown id gives an empty pointer, hence null; callers must check.
    return moduli.value(voce).get();
}

QString ModelloDaSmistare::titolo() const
{
    return Testi::testo("Da smistare");
}

QString ModelloDaSmistare::sottotitolo() const
{
    return voci_.size() == 1 ? Testi::testo("1 voce") : Testi::testo("%lld voci", {qint64(voci_.size())});
}

QString ModelloDaSmistare::vuotoTitolo() const
{
    return Testi::testo("Niente da smistare");
}

QString ModelloDaSmistare::vuotoDescrizione() const
{
    return Testi::testo("Qui arrivano le cose scritte o dettate.\nDa questo computer: %@. Dal telefono: aggiungile "
                        "all'elenco «Da smistare».",
                        {fonti_.comeDalMac()});
}

std::optional<QString> ModelloDaSmistare::avvisoModello() const
{
    const auto motivo = fonti_.smistatore.motivoNonDisponibile();
    if (!motivo)
        return std::nullopt;
    return Testi::testo("Il modello di linguaggio non è disponibile. %@ Dividi le voci a mano.", {*motivo});
}

std::vector<ModelloDaSmistare::ProgettoLetto> ModelloDaSmistare::leggiProgetti() const
{
    std::vector<ProgettoLetto> letti;
    Archivio::seLetto([&] {
        fonti_.archivio.contesto().leggi<Progetto>([&](const Progetto& p) {
            // Plain values are copied out, so no project object is held once the read is over.
            letti.push_back({p.posto, {p.id, p.nome}, p.stato(), p.abbreviazioni});
        });
    });
    // Stable, so projects with the same place keep the order in which the store gave them.
    std::stable_sort(letti.begin(), letti.end(), [](const auto& a, const auto& b) { return a.posto < b.posto; });
    return letti;
}

QSet<QUuid> ModelloDaSmistare::idSceglibiliAttuali() const
{
    QSet<QUuid> ids;
    for (const auto& p : leggiProgetti())
        if (p.stato != StatoProgetto::archiviato)
            ids.insert(p.sceglibile.id);
    return ids;
}

void ModelloDaSmistare::aggiorna()
{
    voci_ = fonti_.archivio.daSmistare();
    const std::vector<ProgettoLetto> letti = leggiProgetti();
    std::vector<ProgettoSceglibile> sceglibili;
    attivi_.clear();
    for (const auto& p : letti) {
        // Paused projects can be chosen by hand but are not passed to the splitter, which gets the
        // active ones alone.
        if (p.stato != StatoProgetto::archiviato)
            sceglibili.push_back(p.sceglibile);
        if (p.stato == StatoProgetto::attivo)
            attivi_.push_back({p.sceglibile.id, p.sceglibile.nome, p.abbreviazioni});
    }
    std::vector<QUuid> primaIds;
    for (const auto& p : sceglibili_)
        primaIds.push_back(p.id);
    std::vector<QUuid> oraIds;
    for (const auto& p : sceglibili)
        oraIds.push_back(p.id);
    // Must be in place before the cards are built below: a new card reads idSceglibili() when it
    // turns a proposal into rows.
    sceglibili_ = std::move(sceglibili);
    // Compares ids in order, so a reorder counts as a change while a new name or colour does not.
    const bool progettiCambiati = primaIds != oraIds;
    const QSet<QUuid> ammessi(oraIds.begin(), oraIds.end());

    QHash<QUuid, std::shared_ptr<ModelloModuloSmista>> tenuti;
    std::vector<QUuid> ids;
    for (const auto& voce : voci_) {
        ids.push_back(voce->id);
        auto modulo = moduli.value(voce->id);
        if (!modulo) {
            modulo = std::make_shared<ModelloModuloSmista>(voce, *this);
            // The splitter may already hold a finished proposal for this item, so a new card looks
            // at once instead of waiting for the next signal.
            modulo->seguiProposte();
        } else if (progettiCambiati) {
            modulo->rivalidaRighe(ammessi);
        }
        tenuti.insert(voce->id, std::move(modulo));
    }
    // Cards of items no longer listed are released here, together with their edits.
    moduli = std::move(tenuti);
    // Being optional, idChiesti differs from any list at the first refresh, even an empty one.
    // Afterwards a refresh with the same items in the same order asks nothing.
    if (idChiesti != ids) {
        idChiesti = ids;
        chiediProposte();
    }
    emit cambiato();
}

void ModelloDaSmistare::impostaAdesso(const QDateTime& adesso)
{
    adesso_ = adesso;
    emit cambiato();
}

void ModelloDaSmistare::chiediProposte()
{
    fonti_.smistatore.dividiInAttesa(voci_, attivi_);
}

void ModelloDaSmistare::seguiSmistatore()
{
    // An item that has no card yet is skipped; aggiorna() gives it the proposal when it creates
    // the card.
    for (const auto& voce : voci_)
        if (auto* m = modulo(voce->id))
            m->seguiProposte();
    emit cambiato();
}
