/*
 * Drives the page of one project: the selected task, the project menu, its sheets and dialogs, and
 * sharing with other people. The project is kept by id and looked up in the store when needed, so
 * it may turn out to be gone. The selection is mirrored in the navigation state, which also brings
 * in requests to open a task and news of saves. Menu entries either act on the store directly or
 * raise a flag for a sheet or question, and dialoghiCambiati tells the view to read the flags
 * again. The three sheets share one text field, so they are meant to be open one at a time.
 */
#include "Zelbrani/ModelliVista/ModelloDettaglioProgetto.h"

#include "Zelbrani/ModelliVista/ModelloNuovoProgetto.h"

#include "Zelbrani/ModelliVista/Tavolozza.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Lavori/ModelliDiPartenza.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/NomiProgetto.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Vista/Parlato.h"

#include <algorithm>

namespace {

// Waits for the sharing service and hands the outcome to the page, if it is still there.
QCoro::Task<> richiediCondivisione(QPointer<ModelloDettaglioProgetto> pagina, std::shared_ptr<Condivisione> servizio,
                                   std::shared_ptr<Progetto> progetto,
                                   void (ModelloDettaglioProgetto::*finita)(const std::optional<QString>&,
                                                                            const std::optional<QString>&))
{
    // At most one of the two is filled: the name when the service returns, the message when it
    // throws.
    std::optional<QString> nome;
    std::optional<QString> errore;
    try {
        // Service and project are parameters taken by value, so the coroutine keeps both alive
        // while it is suspended, even if the page goes away.
        nome = co_await servizio->condividi(std::move(progetto));
    } catch (const std::exception& e) {
        errore = spiega(e, AmbitoErrore::promemoria);
    }
    // The page may have been closed during the wait. The guarded pointer is then null and the
    // outcome is dropped.
    if (pagina)
        (pagina.data()->*finita)(nome, errore);
}

// Done tasks count too.
bool conCompiti(const Progetto& progetto)
{
    // Entries can be null or already deleted, so both are checked before a task counts.
    const auto compiti = progetto.compitiLetti();
    return std::any_of(compiti.begin(), compiti.end(), [](const auto& c) { return c && c->ancoraVivo(); });
}

} // namespace

ModelloDettaglioProgetto::ModelloDettaglioProgetto(Dati& dati, Navigazione& navigazione, const QUuid& progettoID,
                                                   QObject* genitore)
    : QObject(genitore)
    , dati_(dati)
    , navigazione_(navigazione)
    , progettoID_(progettoID)
{
    // The request to close the panel is carried out by dropping the selection, since the panel is
    // open only for a selected task.
    connect(&navigazione, &Navigazione::richiestaChiudiPannelloCambiata, this,
            [this] { impostaSelezione(std::nullopt); });
    connect(&navigazione, &Navigazione::cambiCambiati, this, &ModelloDettaglioProgetto::dopoSalvataggio);
}

std::shared_ptr<Progetto> ModelloDettaglioProgetto::progetto() const
{
    // Looked up anew at each call; callers have to handle a project that no longer exists.
    return dati_.archivio->progetto(progettoID_);
}

QString ModelloDettaglioProgetto::sottotitolo(const Progetto& progetto)
{
    switch (progetto.stato()) {
    case StatoProgetto::inPausa:
        return Testi::testo("In pausa");
    case StatoProgetto::archiviato:
        return Testi::testo("Archiviato");
    case StatoProgetto::attivo:
        break;
    }
    // Only an active project gets here, and its subtitle is empty when it has no abbreviations.
    return progetto.abbreviazioni.join(QStringLiteral(", "));
}

std::optional<FasciaStato> ModelloDettaglioProgetto::fasciaStato(const Progetto& progetto)
{
    const std::optional<QString> testo = AvvisoProgetto::testo(progetto.stato());
    if (!testo)
        return std::nullopt;
    // Whether there is a band at all depends on the text; the icon merely tells paused from the
    // rest.
    return FasciaStato{*testo,
                       progetto.stato() == StatoProgetto::inPausa ? QStringLiteral("pause.circle")
                                                                  : QStringLiteral("archivebox")};
}

QString ModelloDettaglioProgetto::riattiva()
{
    return Testi::testo("Riattiva");
}

void ModelloDettaglioProgetto::riattiva(const std::shared_ptr<Progetto>& progetto) const
{
    dati_.archivio->cambiaStato(progetto, StatoProgetto::attivo);
}

bool ModelloDettaglioProgetto::conLavoro(const Progetto& progetto) const
{
    // Both are needed: the photo and video tools switched on, and a project that has a work type.
    return dati_.vista->strumentiFotoVideo() && progetto.tipo().has_value();
}

void ModelloDettaglioProgetto::impostaSelezione(const std::optional<QUuid>& valore)
{
    // Setting the same value again is silent, so listeners hear only real changes.
    if (selezione_ == valore)
        return;
    selezione_ = valore;
    // The navigation state is updated before the signal, so a listener that reads it finds the new
    // task.
    navigazione_.impostaCompitoScelto(selezione_);
    emit selezioneCambiata();
}

void ModelloDettaglioProgetto::impostaMostraFatti(bool valore)
{
    if (mostraFatti_ == valore)
        return;
    mostraFatti_ = valore;
    emit mostraFattiCambiato();
}

std::shared_ptr<const Compito> ModelloDettaglioProgetto::compitoScelto(const Progetto& progetto) const
{
    if (!selezione_)
        return nullptr;
    // The id alone is not enough: the task must still be alive and in this project. Otherwise the
    // result is null, which dopoSalvataggio() takes as the sign to drop the selection.
    for (const auto& c : progetto.compitiLetti())
        if (c && c->ancoraVivo() && c->id == *selezione_)
            return c;
    return nullptr;
}

void ModelloDettaglioProgetto::scegliDaAprire(const Progetto& progetto)
{
    const std::optional<QUuid> chiesto = navigazione_.compitoDaAprire();
    if (!chiesto)
        return;
    // The request is used up before the search, so it is tried once. If the task is not in this
    // project, the request does not stay behind to select something at a later visit.
    navigazione_.impostaCompitoDaAprire(std::nullopt);
    for (const auto& c : progetto.compitiLetti()) {
        if (c && c->ancoraVivo() && c->id == *chiesto) {
            impostaSelezione(c->id);
            return;
        }
    }
}

void ModelloDettaglioProgetto::impostaPannelloAperto(bool aperto)
{
    // Only closing is handled. Opening needs no action here, because the panel follows from
    // selecting a task.
    if (!aperto)
        impostaSelezione(std::nullopt);
}

void ModelloDettaglioProgetto::comparsa()
{
    // Writes to the navigation state directly: scomparsa() cleared it there but left selezione_ as
    // it was, and impostaSelezione() would return early on the unchanged value. A task waiting to
    // be opened comes after this and replaces the old selection.
    navigazione_.impostaCompitoScelto(selezione_);
    if (const auto p = progetto())
        scegliDaAprire(*p);
}

void ModelloDettaglioProgetto::scomparsa()
{
    // Clears the shared state only. The page keeps its own selection, which comparsa() announces
    // again.
    navigazione_.impostaCompitoScelto(std::nullopt);
}

// A selected task deleted or moved elsewhere leaves no stale selection behind.
void ModelloDettaglioProgetto::dopoSalvataggio()
{
    // Saves happen often; without a selection there is nothing to check and the store is not
    // searched.
    if (!selezione_)
        return;
    const auto p = progetto();
    if (!p || !compitoScelto(*p))
        impostaSelezione(std::nullopt);
}

QString ModelloDettaglioProgetto::etichettaMenu()
{
    return Testi::testo("Progetto");
}

QString ModelloDettaglioProgetto::suggerimentoMenu()
{
    return Testi::testo("Rinomina, abbreviazioni, colore, condivisione, pausa, archivio");
}

std::vector<VoceMenu> ModelloDettaglioProgetto::menuProgetto(const std::shared_ptr<Progetto>& p)
{
    std::vector<VoceMenu> voci;
    // The name is copied when the menu is built and becomes the starting text of the sheet. The
    // action captures this, so the menu must not be used after the page is destroyed.
    voci.push_back(VoceMenu::pulsante(
        Testi::testo("Rinomina…"), [this, nome = p->nome] { apriFoglio(&ModelloDettaglioProgetto::rinomina_, nome); }));
    // Joined with commas, the form that the sheet's message asks for and that
    // confermaAbbreviazioni() splits again.
    voci.push_back(VoceMenu::pulsante(Testi::testo("Abbreviazioni…"), [this, testo = p->abbreviazioni.join(", ")] {
        apriFoglio(&ModelloDettaglioProgetto::abbrevia_, testo);
    }));
    voci.push_back(VoceMenu::sottomenu(Testi::testo("Colore"), vociColore(p)));
    if (dati_.vista->strumentiFotoVideo())
        for (auto& voce : voceLavoro(p))
            voci.push_back(std::move(voce));
    voci.push_back(VoceMenu::separatore());
    for (auto& voce : vociCondivisione(p))
        voci.push_back(std::move(voce));
    voci.push_back(VoceMenu::separatore());
    for (auto& voce : vociStato(p))
        voci.push_back(std::move(voce));
    return voci;
}

std::vector<VoceMenu> ModelloDettaglioProgetto::vociColore(const std::shared_ptr<Progetto>& p)
{
    // Both sides are put in capitals before comparing, so a stored #ff8800 still ticks the
    // palette's #FF8800.
    const QString attuale = p->coloreHex.toUpper();
    // Held weakly so that a menu still around does not keep the store alive. Each action locks it
    // when clicked and does nothing if the store is gone.
    const std::weak_ptr<Archivio> archivio = dati_.archivio;
    // The outer function takes the colour and returns the action for one entry. Name and
    // abbreviations are passed as none, since only the colour is being set.
    const auto scegli = [archivio, p](const QString& hex) {
        return [archivio, p, hex] {
            if (const auto a = archivio.lock())
                a->modificaProgetto(p, std::nullopt, std::nullopt, hex);
        };
    };
    std::vector<VoceMenu> voci;
    for (const ColoreTavolozza& colore : Tavolozza::colori()) {
        const QString hex = colore.hex.toUpper();
        voci.push_back(VoceMenu::scelta(colore.nome, hex == attuale, scegli(hex)));
    }
    // A colour outside the palette would leave no entry ticked, so it gets one of its own.
    // Choosing it sets the same colour again.
    if (!Tavolozza::nome(p->coloreHex))
        voci.push_back(VoceMenu::scelta(Testi::testo("Altro"), true, scegli(attuale)));
    return voci;
}

std::vector<VoceMenu> ModelloDettaglioProgetto::voceLavoro(const std::shared_ptr<Progetto>& p)
{
    const std::weak_ptr<Archivio> archivio = dati_.archivio;
    const std::optional<TipoLavoro> tipo = p->tipo();
    const auto imposta = [archivio, p](std::optional<TipoLavoro> scelto) {
        return [archivio, p, scelto] {
            if (const auto a = archivio.lock())
                a->impostaTipo(p, scelto);
        };
    };
    std::vector<VoceMenu> tipi{VoceMenu::scelta(Testi::testo("Progetto normale"), !tipo, imposta(std::nullopt))};
    // An empty type equals neither value, so for a normal project only the first entry is ticked.
    for (TipoLavoro caso : {TipoLavoro::foto, TipoLavoro::video})
        tipi.push_back(VoceMenu::scelta(Testi::testo("Lavoro %@", {nome(caso)}), tipo == caso, imposta(caso)));

    std::vector<VoceMenu> voci{VoceMenu::separatore(), VoceMenu::sottomenu(Testi::testo("Tipo"), std::move(tipi))};
    // A normal project has no phases to add and no model to save, so it gets the type submenu
    // alone. The code below reads *tipo and depends on this return.
    if (!tipo)
        return voci;
    const auto applica = [archivio, p](const ModelloLavoro& modello) {
        // The model is copied into the action, because the lists it comes from end with the loop
        // or the function while the menu lives on.
        return [archivio, p, modello] {
            if (const auto a = archivio.lock())
                a->applica(modello, p, a->calendario());
        };
    };
    std::vector<VoceMenu> modelli;
    for (const ModelloLavoro& modello : ModelliDiPartenza::per(*tipo, LinguaModelli::corrente()))
        modelli.push_back(VoceMenu::pulsante(modello.nome, applica(modello)));
    const std::vector<ModelloLavoro> miei = dati_.vista->modelliMiei();
    // The second separator appears only when the user has models of their own, so the submenu
    // never ends in a bare line.
    if (!miei.empty())
        modelli.push_back(VoceMenu::separatore());
    for (const ModelloLavoro& modello : miei)
        modelli.push_back(VoceMenu::pulsante(modello.nome, applica(modello)));
    voci.push_back(VoceMenu::sottomenu(Testi::testo("Aggiungi le fasi di un modello"), std::move(modelli)));
    // Disabled when the project has no living task, as the model would then be empty.
    voci.push_back(VoceMenu::pulsante(
        Testi::testo("Salva come modello…"), [this] { apriFoglio(&ModelloDettaglioProgetto::salvaModello_, {}); },
        conCompiti(*p)));
    return voci;
}

std::vector<VoceMenu> ModelloDettaglioProgetto::vociCondivisione(const std::shared_ptr<Progetto>& p)
{
    // Without a sharing service the entries are still shown, but disabled.
    const bool conServizio = dati_.condivisione != nullptr;
    std::vector<VoceMenu> voci;
    // A shared project gets its own set of entries and returns early, so starting and stopping are
    // never offered together.
    if (p->condiviso()) {
        voci.push_back(VoceMenu::testo(Testi::testo("Condiviso in Promemoria: «%@»", {p->elencoCondiviso})));
        voci.push_back(VoceMenu::pulsante(Testi::testo("Apri la pagina Elenchi"),
                                          [this] { dati_.pagine->apri(PagineAgenda::elenchi); }));
        voci.push_back(VoceMenu::pulsante(
            Testi::testo("Smetti di condividere…"),
            [this] {
                // Only raises the question. The sharing ends in confermaStop(), once the user
                // agrees.
                chiediStop_ = true;
                emit dialoghiCambiati();
            },
            conServizio));
        return voci;
    }
    // A project that only has a list for the phone shows its name and can still be shared with
    // others.
    if (p->specchio())
        voci.push_back(VoceMenu::testo(Testi::testo("Elenco per il telefono: «%@»", {p->elencoCondiviso})));
    // Whether this is enabled is fixed when the menu is built. An older menu could still fire
    // during a request, which is why condividi() checks again.
    voci.push_back(VoceMenu::pulsante(
        Testi::testo("Condividi con altre persone…"), [this, p] { condividi(p); },
        conServizio && !condivisioneInCorso_));
    return voci;
}

std::vector<VoceMenu> ModelloDettaglioProgetto::vociStato(const std::shared_ptr<Progetto>& p)
{
    const std::weak_ptr<Archivio> archivio = dati_.archivio;
    const auto verso = [archivio, p](StatoProgetto stato) {
        return [archivio, p, stato] {
            if (const auto a = archivio.lock())
                a->cambiaStato(p, stato);
        };
    };
    std::vector<VoceMenu> voci;
    // An active project can be paused or archived, a paused one reactivated or archived, and an
    // archived one only reactivated.
    if (p->stato() == StatoProgetto::attivo)
        voci.push_back(VoceMenu::pulsante(Testi::testo("Metti in pausa"), verso(StatoProgetto::inPausa)));
    else
        voci.push_back(VoceMenu::pulsante(riattiva(), verso(StatoProgetto::attivo)));
    if (p->stato() != StatoProgetto::archiviato)
        voci.push_back(VoceMenu::pulsante(Testi::testo("Archivia"), verso(StatoProgetto::archiviato)));
    return voci;
}

void ModelloDettaglioProgetto::condividi(const std::shared_ptr<Progetto>& progetto)
{
    // One request at a time: a second one would make a second list for the project.
    if (!dati_.condivisione || condivisioneInCorso_)
        return;
    // Raised before the coroutine starts, which runs at once up to its first wait. If it finished
    // straight away, setting the flag afterwards would leave it up and block later requests.
    condivisioneInCorso_ = true;
    emit dialoghiCambiati();
    // The returned task is not kept: the coroutine runs on by itself and reports through
    // finitaCondivisione().
    richiediCondivisione(this, dati_.condivisione, progetto, &ModelloDettaglioProgetto::finitaCondivisione);
}

void ModelloDettaglioProgetto::finitaCondivisione(const std::optional<QString>& nome,
                                                  const std::optional<QString>& errore)
{
    // Lowered on success and failure alike, so the user can try again after an error.
    condivisioneInCorso_ = false;
    if (nome)
        elencoCreato_ = nome;
    if (errore)
        erroreCondivisione_ = errore;
    emit dialoghiCambiati();
}

QString ModelloDettaglioProgetto::titoloCreato()
{
    return Testi::testo("Ora invita chi vuoi da Promemoria");
}

QString ModelloDettaglioProgetto::messaggioCreato() const
{
    // The fallback covers a view that reads the text when no list name is set, for instance just
    // after the notice was closed.
    return Testi::testo("Ho creato tra i promemoria l'elenco «%@» con i task aperti del progetto. Per invitare le "
                        "persone condividilo dal server dell'account CalDAV (per esempio dalla sua pagina web). Chi ha "
                        "Kolva lo vede comparire nel suo cruscotto; gli altri lo usano nella loro app dei promemoria.",
                        {elencoCreato_.value_or(QString())});
}

QString ModelloDettaglioProgetto::apriPromemoria()
{
    return Testi::testo("Apri Elenchi");
}

QString ModelloDettaglioProgetto::piuTardi()
{
    return Testi::testo("Più tardi");
}

void ModelloDettaglioProgetto::apriPromemoriaDaAvviso()
{
    dati_.pagine->apri(PagineAgenda::elenchi);
    chiudiCreato();
}

void ModelloDettaglioProgetto::chiudiCreato()
{
    // Signals only when something was open, so closing twice is harmless; the other close methods
    // do the same.
    if (!elencoCreato_)
        return;
    elencoCreato_.reset();
    emit dialoghiCambiati();
}

QString ModelloDettaglioProgetto::titoloErrore()
{
    return Testi::testo("Condivisione non riuscita");
}

QString ModelloDettaglioProgetto::ok()
{
    return Testi::testo("OK");
}

void ModelloDettaglioProgetto::chiudiErrore()
{
    if (!erroreCondivisione_)
        return;
    erroreCondivisione_.reset();
    emit dialoghiCambiati();
}

QString ModelloDettaglioProgetto::titoloStop(const Progetto& progetto)
{
    return Testi::testo("Smettere di condividere «%@»?", {progetto.nome});
}

QString ModelloDettaglioProgetto::messaggioStop(const Progetto& progetto)
{
    return Testi::testo("I task restano qui come sono e non si aggiornano più. L'elenco «%@» resta tra i promemoria: "
                        "per togliere le altre persone, smetti di condividerlo anche sul server dell'account.",
                        {progetto.elencoCondiviso});
}

QString ModelloDettaglioProgetto::smettiDiCondividere()
{
    return Testi::testo("Smetti di condividere");
}

void ModelloDettaglioProgetto::confermaStop(const std::shared_ptr<Progetto>& progetto)
{
    // If there is no service, the question is closed and the project stays as it is.
    if (dati_.condivisione)
        dati_.condivisione->smettiDiCondividere(progetto);
    chiudiStop();
}

void ModelloDettaglioProgetto::chiudiStop()
{
    if (!chiediStop_)
        return;
    chiediStop_ = false;
    emit dialoghiCambiati();
}

void ModelloDettaglioProgetto::apriFoglio(bool ModelloDettaglioProgetto::*foglio, const QString& testo)
{
    // The text is set before the flag and the signal, so the sheet opens with its own starting
    // text and not with what the previous one left.
    testoFoglio_ = testo;
    // The pointer to member picks which of the three flags to raise. It does not lower the others,
    // so a sheet should be closed before another opens.
    this->*foglio = true;
    emit dialoghiCambiati();
}

void ModelloDettaglioProgetto::impostaTestoFoglio(const QString& testo)
{
    // No signal is sent while the user types, so a view that shows notaRinomina() or
    // salvaModelloAbilitato() has to read them again after each change.
    testoFoglio_ = testo;
}

std::optional<QString> ModelloDettaglioProgetto::conflitto(const Progetto& progetto) const
{
    // The same lookup stops confermaRinomina(), so the note warns of a name that would be refused.
    return dati_.archivio->progettoConNome(testoFoglio_, progetto.id);
}

std::optional<QString> ModelloDettaglioProgetto::notaRinomina(const Progetto& progetto) const
{
    const std::optional<QString> altro = conflitto(progetto);
    return altro ? std::optional<QString>(NomiProgetto::nota(*altro)) : std::nullopt;
}

// Every white space goes from both ends, line breaks too: a pasted name must not keep one.
void ModelloDettaglioProgetto::confermaRinomina(const std::shared_ptr<Progetto>& progetto)
{
    // Read before the sheet closes, because closing sends a signal and a listener could change the
    // shared text.
    const QString nome = testoFoglio_.trimmed();
    chiudiFoglio();
    // An empty or already used name is dropped without a message: the sheet has closed and the
    // project keeps its old name.
    if (nome.isEmpty() || dati_.archivio->progettoConNome(nome, progetto->id))
        return;
    dati_.archivio->modificaProgetto(progetto, nome, std::nullopt, std::nullopt);
}

void ModelloDettaglioProgetto::confermaAbbreviazioni(const std::shared_ptr<Progetto>& progetto)
{
    const QStringList abbreviazioni = dividiAbbreviazioni(testoFoglio_);
    chiudiFoglio();
    // The list is passed even when it is empty, which differs from none: none is what the other
    // callers pass for a value they do not set.
    dati_.archivio->modificaProgetto(progetto, std::nullopt, abbreviazioni, std::nullopt);
}

bool ModelloDettaglioProgetto::salvaModelloAbilitato() const
{
    // A name made of spaces alone does not enable saving.
    return !testoFoglio_.trimmed().isEmpty();
}

void ModelloDettaglioProgetto::confermaModello(const std::shared_ptr<Progetto>& progetto)
{
    const QString nome = testoFoglio_;
    chiudiFoglio();
    // The store builds the model from the project and the view settings keep it. Each save gets a
    // fresh id, so saving twice under one name gives two different ids.
    dati_.vista->salvaModello(
        dati_.archivio->modello(progetto, nome, QUuid::createUuid().toString(QUuid::WithoutBraces)));
}

void ModelloDettaglioProgetto::chiudiFoglio()
{
    if (!rinomina_ && !abbrevia_ && !salvaModello_)
        return;
    // One close serves all three sheets. The text is left in place, since apriFoglio() replaces it
    // at the next opening.
    rinomina_ = abbrevia_ = salvaModello_ = false;
    emit dialoghiCambiati();
}

QString ModelloDettaglioProgetto::titoloRinomina()
{
    return Testi::testo("Rinomina il progetto");
}

QString ModelloDettaglioProgetto::campoRinomina()
{
    return Testi::testo("Nome");
}

QString ModelloDettaglioProgetto::pulsanteRinomina()
{
    return Testi::testo("Rinomina");
}

QString ModelloDettaglioProgetto::titoloAbbreviazioni()
{
    return Testi::testo("Abbreviazioni");
}

QString ModelloDettaglioProgetto::campoAbbreviazioni()
{
    return Testi::testo("Abbreviazioni");
}

QString ModelloDettaglioProgetto::messaggioAbbreviazioni()
{
    return Testi::testo("Separate da virgole, per esempio «ROS, sposi». Servono a riconoscere il progetto quando "
                        "scrivi o detti.");
}

QString ModelloDettaglioProgetto::titoloModello()
{
    return Testi::testo("Salva come modello");
}

QString ModelloDettaglioProgetto::campoModello()
{
    return Testi::testo("Nome del modello");
}

QString ModelloDettaglioProgetto::messaggioModello()
{
    return Testi::testo("I task di questo lavoro, con le scadenze che seguono riprese e consegna, diventano un "
                        "modello tuo: lo ritrovi in «I miei…» e nelle Impostazioni.");
}

QString ModelloDettaglioProgetto::salva()
{
    return Testi::testo("Salva");
}

QString ModelloDettaglioProgetto::annulla()
{
    // Comes from the dialogs' table of texts, unlike the other labels here, which use the default
    // one.
    return Testi::testoDi(Testi::dialoghi, "Annulla");
}
