/*
 * Takes one sentence through the capture form: it is saved in the archive, divided into proposed
 * rows by the splitter, then corrected and confirmed as tasks, or it directly becomes a job
 * project. invia() sets voce_, which moves the form from writing to reviewing; seguiStato() then
 * fills righe_ when the proposal is ready, and aggiungi() hands the ticked rows to the archive.
 * gestita_ marks the sentence as dealt with, so later operations leave it alone. Closing without a
 * decision goes through mettiDaParte(), which may refuse. The view is told to redraw through
 * cambiato().
 */
#include "Zelbrani/ModelliVista/ModelloCattura.h"

#include "Zelbrani/ModelliVista/Tavolozza.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "Zelbrani/Servizi/Dettatura.h"
#include "Zelbrani/Servizi/StatoAggiunta.h"
#include "ZelbraniKit/AI/ProgettoNoto.h"
#include "ZelbraniKit/AI/Proposte.h"
#include "ZelbraniKit/AI/Smistatore.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/NomiProgetto.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QTimer>

#include <algorithm>

// progetti_ is filled by letti(), which reads fonti_, so fonti_ has to stay declared before
// progetti_ in the class. For the same reason aggiunta_ takes its address from fonti_ and not from
// the parameter, which has been moved from by then.
ModelloCattura::ModelloCattura(FontiCattura fonti, AzioniCattura azioni, QObject* genitore)
    : QObject(genitore)
    , fonti_(std::move(fonti))
    , aggiunta_(&fonti_.aggiunta)
    , azioni_(std::move(azioni))
    , progetti_(letti())
{
    // Records the starting choice list, so that the first ricarica() revalidates rows only if the
    // list has really changed.
    for (const auto& p : sceglibili())
        sceglibiliVisti_.push_back(p.id);
    connect(&fonti_.smistatore, &Smistatore::statiCambiati, this, &ModelloCattura::seguiStato);
    connect(&fonti_.archivio, &Archivio::salvato, this, &ModelloCattura::ricarica);
    connect(&fonti_.archivio, &Archivio::ripristinato, this, &ModelloCattura::ricarica);
    connect(&fonti_.aggiunta, &StatoAggiunta::richiestaCambiata, this, &ModelloCattura::seguiRichiesta);
    // A dictation request is ignored once the sentence has become an item, because the form is
    // then showing the proposal.
    connect(&fonti_.aggiunta, &StatoAggiunta::richiestaDettaturaCambiata, this, [this] {
        if (!voce_)
            detta();
    });
    connect(&fonti_.vista, &PreferenzeVista::versioneCambiata, this, &ModelloCattura::cambiato);
}

ModelloCattura::~ModelloCattura()
{
    // Covers a form destroyed without having been hidden first; nascosta() does nothing if the id
    // is no longer registered.
    nascosta();
}

void ModelloCattura::impostaTesto(const QString& testo)
{
    // Setting the same text again sends no signal, so a view that writes back what it has just
    // read cannot start a loop.
    if (testo == testo_)
        return;
    testo_ = testo;
    emit cambiato();
}

void ModelloCattura::impostaRiga(const RigaSmistamento& riga)
{
    // An unknown id or an unchanged row changes nothing and sends no signal.
    for (auto& r : righe_)
        if (r.id == riga.id && r != riga) {
            r = riga;
            emit cambiato();
        }
}

void ModelloCattura::impostaScelta(SceltaAggiunta scelta)
{
    if (scelta == scelta_)
        return;
    scelta_ = scelta;
    // The problem shown belonged to the previous choice, for example a job name already taken, so
    // it goes when the choice changes.
    problema_.reset();
    azioni_.fuoco();
    emit cambiato();
}

void ModelloCattura::chiudiAiutoDettatura()
{
    aiutoDettatura_ = false;
    emit cambiato();
}

bool ModelloCattura::strumenti() const
{
    return fonti_.vista.strumentiFotoVideo();
}

std::optional<TipoLavoro> ModelloCattura::lavoro() const
{
    // An empty result means that the text is treated as a sentence to divide, not as the name of a
    // job.
    return tipo(scelta_, strumenti());
}

std::optional<StatoDivisione> ModelloCattura::stato() const
{
    // The splitter keeps its states by item id, so there is no state to ask for until invia() has
    // set voce_.
    return voce_ ? fonti_.smistatore.stato(voce_->id) : std::nullopt;
}

// Paused projects can be chosen too; only archived ones and those no longer alive are left out.
// invia() is stricter and offers the splitter active projects only.
std::vector<ProgettoSceglibile> ModelloCattura::sceglibili() const
{
    std::vector<ProgettoSceglibile> scelti;
    // ancoraVivo() is tested before the other fields are read, since progetti_ may still hold a
    // project deleted after the last letti().
    for (const auto& p : progetti_)
        if (p->ancoraVivo() && p->stato() != StatoProgetto::archiviato)
            scelti.push_back({p->id, p->nome});
    return scelti;
}

QSet<QUuid> ModelloCattura::idSceglibili() const
{
    QSet<QUuid> ids;
    for (const auto& p : sceglibili())
        ids.insert(p.id);
    return ids;
}

int ModelloCattura::incluse() const
{
    return int(std::count_if(righe_.begin(), righe_.end(), [](const RigaSmistamento& r) { return r.inclusa; }));
}

// At least one row must be ticked, and each ticked row needs a non-blank title and a project.
// Unticked rows never block: with one complete ticked row and one unticked row without a project
// the result is true, while a ticked row titled with spaces makes it false.
bool ModelloCattura::pronte() const
{
    if (incluse() == 0)
        return false;
    return std::all_of(righe_.begin(), righe_.end(), [](const RigaSmistamento& r) {
        return !r.inclusa || (!r.titolo.trimmed().isEmpty() && r.progettoID);
    });
}

bool ModelloCattura::viva() const
{
    return voce_ && voce_->ancoraVivo();
}

QString ModelloCattura::testoPulito() const
{
    return testo_.trimmed();
}

std::optional<QString> ModelloCattura::motivoNonDisponibile() const
{
    return fonti_.smistatore.motivoNonDisponibile();
}

QString ModelloCattura::segnaposto() const
{
    if (const auto tipoLavoro = lavoro())
        return Testi::testo("Nome del lavoro %@", {nome(*tipoLavoro)});
    return Testi::testo("Per ROS entro venerdì mandare l'album, prima però confermare il formato…");
}

QString ModelloCattura::notaScrittura() const
{
    if (const auto tipoLavoro = lavoro())
        return Testi::testo(
            "Nuovo lavoro %@ · con Invio nasce subito col nome che scrivi, i dettagli li metti dopo aprendolo.",
            {nome(*tipoLavoro)});
    if (const auto motivo = motivoNonDisponibile())
        return Testi::testo("Il modello di linguaggio non è disponibile. %@ Con Invio la frase va in «Da smistare», "
                            "dove la dividi a mano.",
                            {*motivo});
    return Testi::testo("Con Invio la frase si salva in «Da smistare» e il modello di linguaggio la divide in task: tu "
                        "controlli e confermi.");
}

// A job is created without the language model, so a missing model is worth a warning only when the
// text is to be divided.
bool ModelloCattura::notaAvverte() const
{
    return !lavoro() && motivoNonDisponibile();
}

QString ModelloCattura::erroreDivisione() const
{
    const auto attuale = stato();
    // Outside the error state the result is an empty string, which leaves nothing to show.
    if (!attuale || attuale->caso != StatoDivisione::Caso::errore)
        return {};
    return Testi::testo("%@ La frase è in «Da smistare»: lì la dividi a mano.", {attuale->messaggio});
}

QString ModelloCattura::dividendo()
{
    return Testi::testo("Sto dividendo…");
}

QString ModelloCattura::attesa()
{
    return Testi::testo("Ci vogliono 10–20 secondi. La frase è già in «Da smistare»: puoi chiudere, la proposta la "
                        "segue.");
}

QString ModelloCattura::proposta()
{
    return Testi::testo("Proposta · togli la spunta a ciò che non vuoi, correggi progetto e data");
}

QString ModelloCattura::aiutoDettaturaTesto()
{
    return Testi::testo("Su questo sistema la dettatura non c'è: scrivi la frase.");
}

// The row follows the stage. With text written, no item yet and the model available it is cancel,
// park and divide, with divide as the default; without the model divide is missing and park
// becomes the default. Once voce_ exists it is discard, park and add, with add as the default but
// disabled until pronte().
std::vector<PulsanteCattura> ModelloCattura::pulsanti() const
{
    using T = PulsanteCattura::Tipo;
    const bool vuoto = testoPulito().isEmpty();
    if (const auto tipoLavoro = lavoro())
        return {{T::annulla, Testi::testoDi(Testi::dialoghi, "Annulla"), {}, true, false},
                {T::creaLavoro, Testi::testo("Crea lavoro %@", {nome(*tipoLavoro)}),
                 Testi::testo("Crea il lavoro col nome scritto"), !vuoto, true}};
    std::vector<PulsanteCattura> fila;
    if (voce_)
        fila.push_back({T::butta, Testi::testo("Butta la frase"),
                        Testi::testo("Toglie la frase da «Da smistare» senza aggiungere task"), true, false});
    else
        fila.push_back({T::annulla, Testi::testoDi(Testi::dialoghi, "Annulla"),
                        Testi::testo("Chiude senza salvare la frase"), true, false});
    const bool senzaAI = motivoNonDisponibile().has_value();
    // With an item already saved parking is enabled even if the text is blank, because the
    // sentence is in the archive by then.
    fila.push_back({T::parcheggia, Testi::testo("Metti in «Da smistare»"),
                    Testi::testo("La frase resta in «Da smistare»; la proposta dell'AI la segue"), voce_ || !vuoto,
                    !voce_ && senzaAI});
    if (voce_) {
        const int quante = incluse();
        const bool pronto = pronte();
        fila.push_back(
            {T::aggiungi,
             quante == 1 ? Testi::testo("Aggiungi 1 task") : Testi::testo("Aggiungi %lld task", {qint64(quante)}),
             pronto ? Testi::testo("Crea i task spuntati")
                    : Testi::testo("Ogni riga spuntata ha bisogno di un titolo e di un progetto"),
             pronto, true});
    } else if (!senzaAI) {
        fila.push_back({T::dividi, Testi::testo("Dividi in task"), {}, !vuoto, true});
    }
    return fila;
}

void ModelloCattura::premi(PulsanteCattura::Tipo tipo)
{
    using T = PulsanteCattura::Tipo;
    switch (tipo) {
    case T::annulla:
    // Both buttons end in the same operation; annulla() itself tells whether there is a saved item
    // to discard.
    case T::butta:
        annulla();
        return;
    case T::parcheggia:
        parcheggia();
        return;
    case T::aggiungi:
        aggiungi();
        return;
    case T::dividi:
        invia();
        return;
    case T::creaLavoro:
        if (const auto tipoLavoro = lavoro())
            creaLavoro(*tipoLavoro);
        return;
    }
}

// The order of the checks decides the outcome: a job is created at once, a missing model parks the
// sentence, and otherwise it is saved first and divided afterwards. A second call does nothing,
// since voce_ is already set.
void ModelloCattura::invia()
{
    if (gestita_ || voce_ || testoPulito().isEmpty())
        return;
    if (const auto tipoLavoro = lavoro()) {
        creaLavoro(*tipoLavoro);
        return;
    }
    if (motivoNonDisponibile()) {
        parcheggia();
        return;
    }
    auto nuova = salva();
    // The form stays in the writing stage with its text intact, so the user can try again.
    if (!nuova) {
        metti(chiusuraFrase_.invioNonRiuscito());
        return;
    }
    // voce_ is set before the splitter starts because stato() looks the state up by its id; a
    // state change announced during dividi() would otherwise be missed.
    voce_ = std::move(nuova);
    std::vector<ProgettoNoto> attivi;
    for (const auto& p : progetti_)
        if (p->ancoraVivo() && p->stato() == StatoProgetto::attivo)
            attivi.push_back(noto(*p));
    emit cambiato();
    fonti_.smistatore.dividi(*voce_, attivi, true);
}

// Returns null when the archive could not save; the callers test for it and report the failure.
std::shared_ptr<VoceDaSmistare> ModelloCattura::salva()
{
    return fonti_.archivio.aggiungiDaSmistare(testoPulito(), Provenienza::mac, std::nullopt, fonti_.orologio(),
                                              std::nullopt, false);
}

void ModelloCattura::parcheggia()
{
    if (gestita_ || (!voce_ && testoPulito().isEmpty()))
        return;
    if (mettiDaParte())
        chiudiForma();
}

void ModelloCattura::creaLavoro(TipoLavoro tipo)
{
    const QString nomeLavoro = testoPulito();
    if (gestita_ || voce_ || nomeLavoro.isEmpty())
        return;
    // A name already in use creates no second project: the form stays open with a note about the
    // existing one.
    if (const auto esistente = fonti_.archivio.progettoConNome(nomeLavoro)) {
        metti(NomiProgetto::nota(*esistente));
        return;
    }
    const auto creato = fonti_.archivio.nuovoProgetto(nomeLavoro, {}, Tavolozza::primoLibero(progetti_), tipo);
    if (!creato || !creato->ancoraVivo()) {
        metti(fonti_.archivio.ultimoErrore().value_or(Testi::testo("Non sono riuscito a creare il lavoro.")));
        return;
    }
    gestita_ = true;
    chiudiForma();
}

// Nothing reaches the archive until the projects have been read again and every ticked row has
// been turned into a confirmed proposal, so one bad row stops the whole operation. The splitter
// forgets the item only after the archive has accepted the tasks; on refusal the form stays open
// with the reason.
void ModelloCattura::aggiungi()
{
    if (gestita_ || !pronte() || !viva())
        return;
    // A project may have gone since the rows were filled, so the check runs on a fresh read and
    // not on the cached list.
    progetti_ = letti();
    if (rivalida(righe_, idSceglibili())) {
        metti(Testi::testo("Il progetto di qualche riga non c'è più: sceglilo di nuovo."));
        return;
    }
    std::vector<PropostaConfermata> confermate;
    for (const auto& riga : righe_) {
        if (!riga.inclusa)
            continue;
        const auto confermata = riga.bozza(fonti_.calendario).confermata();
        if (!confermata)
            return;
        confermate.push_back(*confermata);
    }
    const EsitoSmista esito = fonti_.archivio.smista(voce_, confermate);
    if (esito.tipo == EsitoSmista::Tipo::nonSmistata) {
        metti(esito.frase);
        return;
    }
    fonti_.smistatore.dimentica(voce_->id);
    gestita_ = true;
    chiudiForma();
}

void ModelloCattura::annulla()
{
    if (gestita_)
        return;
    // Without a live item there is nothing to take out of the archive, and the form just closes
    // without saving the text.
    if (viva()) {
        fonti_.smistatore.dimentica(voce_->id);
        // An empty list of proposals takes the sentence out of the inbox without creating tasks.
        const EsitoSmista esito = fonti_.archivio.smista(voce_, {});
        if (esito.tipo == EsitoSmista::Tipo::nonSmistata) {
            metti(esito.frase);
            return;
        }
    }
    gestita_ = true;
    chiudiForma();
}

// Returns true when the form may close. A job name is dropped, an item already saved stays in the
// inbox, and an unsaved sentence is saved now. False comes only from that last case, when the save
// result leads to restaAperta; the message is then shown and gestita_ stays false, so closing can
// be tried again.
bool ModelloCattura::mettiDaParte()
{
    if (gestita_)
        return true;
    if (lavoro() && !voce_) {
        gestita_ = true;
        return true;
    }
    if (voce_) {
        const auto attuale = stato();
        // The edited rows go back to the splitter, so corrections to titles, projects and dates
        // outlive the form. Unticked rows are left out: with three rows and one unticked, two
        // drafts are kept.
        if (attuale && attuale->caso == StatoDivisione::Caso::pronta && !righe_.empty()) {
            std::vector<PropostaBozza> tenute;
            for (const auto& riga : righe_)
                if (riga.inclusa)
                    tenute.push_back(riga.bozza(fonti_.calendario));
            fonti_.smistatore.imposta(tenute, voce_->id);
        }
        gestita_ = true;
        return true;
    }
    if (!testoPulito().isEmpty()) {
        const bool salvata = salva() != nullptr;
        const ChiusuraFrase::Esito esito = chiusuraFrase_.chiusura(testoPulito(), salvata);
        if (esito.tipo == ChiusuraFrase::Esito::Tipo::restaAperta) {
            metti(esito.testo);
            return false;
        }
        // The text goes to the clipboard before the form closes, as the field that holds it is
        // about to disappear.
        if (esito.tipo == ChiusuraFrase::Esito::Tipo::copiaEChiudi)
            azioni_.copia(esito.testo);
    }
    gestita_ = true;
    return true;
}

void ModelloCattura::esc()
{
    // Unlike parcheggia(), this also closes a form with no text, since mettiDaParte() has nothing
    // to save and returns true.
    if (mettiDaParte())
        chiudiForma();
}

void ModelloCattura::detta()
{
    azioni_.fuoco();
    // The action goes out once the field holds the focus, as the platform's dictation needs.
    QTimer::singleShot(200, this, [this] {
        const bool partita = azioni_.avviaDettatura();
        if (Dettatura::serveAiuto(partita, fonti_.vista.memoria()) && !aiutoDettatura_) {
            aiutoDettatura_ = true;
            emit cambiato();
        }
    });
}

void ModelloCattura::mostrata()
{
    azioni_.fuoco();
    if (strumenti())
        fonti_.aggiunta.apre(idAggiunta_);
}

void ModelloCattura::nascosta()
{
    // Goes through the guarded pointer, because the reference in fonti_ may outlive its object.
    // The id is missing when mostrata() did not register it or when it was already closed, so
    // repeated calls are harmless.
    if (aggiunta_ && aggiunta_->aperte().contains(idAggiunta_))
        aggiunta_->chiude(idAggiunta_);
}

void ModelloCattura::ricarica()
{
    progetti_ = letti();
    std::vector<QUuid> ids;
    for (const auto& p : sceglibili())
        ids.push_back(p.id);
    // Rows are checked again only when the ids or their order differ; a renamed project changes
    // neither, yet the signal below still refreshes its name in the view.
    if (ids != sceglibiliVisti_) {
        sceglibiliVisti_ = ids;
        rivalida(righe_, QSet<QUuid>(ids.begin(), ids.end()));
    }
    emit cambiato();
}

std::vector<std::shared_ptr<Progetto>> ModelloCattura::letti() const
{
    auto tutti = Archivio::seLetto([this] {
                     // A failed read counts as an empty list, so callers need no error path.
                     return fonti_.archivio.tuttiIProgetti();
                 }).value_or(std::vector<std::shared_ptr<Progetto>>{});
    std::stable_sort(tutti.begin(), tutti.end(), [](const auto& a, const auto& b) { return a->posto < b->posto; });
    return tutti;
}

void ModelloCattura::seguiStato()
{
    auto nuovo = stato();
    // The signal carries no item id, so it may concern another sentence; comparing with the last
    // state seen filters that out.
    if (nuovo == statoVisto_)
        return;
    statoVisto_ = nuovo;
    // Rows are filled once only. If they already exist they may hold the user's corrections, which
    // a later state must not overwrite.
    if (nuovo && nuovo->caso == StatoDivisione::Caso::pronta && righe_.empty()) {
        // One reading of the clock serves all the rows, so their dates are worked out from the
        // same moment.
        const QDateTime ora = fonti_.orologio();
        for (const auto& p : Proposte::rivalida(nuovo->proposte, idSceglibili()))
            righe_.emplace_back(p, ora, fonti_.calendario);
    }
    emit cambiato();
}

void ModelloCattura::seguiRichiesta()
{
    const auto& richiesta = fonti_.aggiunta.richiesta();
    // A request from outside must not change the type once a sentence is being reviewed.
    if (strumenti() && !voce_ && richiesta)
        impostaScelta(richiesta->scelta);
}

void ModelloCattura::metti(std::optional<QString> problema)
{
    problema_ = std::move(problema);
    emit cambiato();
}

void ModelloCattura::chiudiForma()
{
    // The signal goes out first, so the view sees the final state before the window is asked to
    // close.
    emit cambiato();
    azioni_.chiudi();
}
