/*
 * Carries one task between the store and its panel: letto gives the task for reading, daCambiare
 * fetches it from the archive for a change, and both give null once vivo is false. Edited texts
 * wait in titolo_, nota_ and aspettoDa_ until one of the salva methods compares them with the
 * stored ones and writes the differences. carica fills them at the start, and seguiArchivio later
 * brings in changes made in the store. Choices about project, colour, deadline and reminder go
 * straight to the archive, while completing, reopening and deleting go through Navigazione after
 * the texts are saved. Clock and calendar are passed in as functions and asked again at each use.
 */
#include "Zelbrani/ModelliVista/ModelloPannelloCompito.h"

#include "Zelbrani/ModelliVista/FormatoData.h"
#include "Zelbrani/ModelliVista/LinkMail.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "Zelbrani/ModelliVista/Unisci.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Attesa.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QUrl>

#include <algorithm>

// compito_ is looked up once, here, and not replaced later. A lookup that gives nothing leaves it
// null, and the panel then counts as not alive for its whole life.
ModelloPannelloCompito::ModelloPannelloCompito(Archivio& archivio, Navigazione& navigazione, PreferenzeVista& vista,
                                               const QUuid& id, bool soloDettagli, std::function<QDateTime()> orologio,
                                               std::function<Calendario()> calendario)
    : archivio_(archivio)
    , navigazione_(navigazione)
    , vista_(vista)
    , id_(id)
    , soloDettagli_(soloDettagli)
    , orologio_(std::move(orologio))
    , calendario_(std::move(calendario))
    , compito_(Archivio::seLetto([&] { return archivio.contesto().guarda<Compito>(id); }).value_or(nullptr))
{
}

bool ModelloPannelloCompito::vivo() const
{
    return compito_ && compito_->ancoraVivo();
}

std::shared_ptr<const Compito> ModelloPannelloCompito::letto() const
{
    return vivo() ? compito_ : nullptr;
}

std::shared_ptr<Compito> ModelloPannelloCompito::daCambiare() const
{
    // The pointer held for reading is const, so a change starts from the archive's own object for
    // the same id. That lookup has its own result, which callers that use the object must check
    // for null.
    return vivo() ? archivio_.compito(id_) : nullptr;
}

void ModelloPannelloCompito::carica()
{
    const auto c = letto();
    if (!c)
        return;
    // The edited text and the last seen one start equal to the stored one, so the next
    // seguiArchivio finds no change to bring in.
    titolo_ = titoloVisto_ = c->titolo;
    nota_ = notaVista_ = c->nota;
    aspettoDa_ = aspettoDaVisto_ = c->aspettoDa;
}

void ModelloPannelloCompito::seguiArchivio()
{
    const auto c = letto();
    if (!c)
        return;
    // The last seen text is updated even when the field has the focus, so one store change is
    // handled once. If "A" becomes "B" while the title is being typed, titoloVisto_ becomes "B"
    // and the typed text stays; leaving the field then compares it with "B".
    if (c->titolo != titoloVisto_) {
        titoloVisto_ = c->titolo;
        if (!soloDettagli_ && campo_ != CampoPannello::titolo)
            titolo_ = c->titolo;
    }
    if (c->nota != notaVista_) {
        notaVista_ = c->nota;
        if (!soloDettagli_ && campo_ != CampoPannello::nota)
            nota_ = c->nota;
    }
    // There is no soloDettagli_ test here, unlike the two above, because the panel edits this text
    // in both forms.
    if (c->aspettoDa != aspettoDaVisto_) {
        aspettoDaVisto_ = c->aspettoDa;
        if (campo_ != CampoPannello::aspettoDa)
            aspettoDa_ = c->aspettoDa;
    }
}

void ModelloPannelloCompito::cambiaCampo(std::optional<CampoPannello> nuovo)
{
    if (nuovo == campo_)
        return;
    // campo_ moves before the write, so a seguiArchivio that follows the save already sees the old
    // field as without focus. A title typed as " Foto " is sent as "Foto", and once the store
    // holds that, the field can take the trimmed text too.
    const auto prima = campo_;
    campo_ = nuovo;
    if (prima)
        salva(*prima);
}

void ModelloPannelloCompito::invio(CampoPannello campo)
{
    salva(campo);
}

void ModelloPannelloCompito::lasciaSchermo()
{
    // The details-only form writes the party as well: it is the one text the card leaves
    // to the panel, and it would be lost when the card closes.
    salvaTutti();
}

void ModelloPannelloCompito::salva(CampoPannello campo)
{
    switch (campo) {
    case CampoPannello::titolo:
        salvaTitolo();
        return;
    case CampoPannello::nota:
        salvaNota();
        return;
    case CampoPannello::aspettoDa:
        salvaAspettoDa();
        return;
    }
}

void ModelloPannelloCompito::salvaTitolo()
{
    const auto c = letto();
    if (soloDettagli_ || !c)
        return;
    // A blank title is never written: the store keeps its own and the field keeps what was typed.
    // An unchanged title is skipped as well, so leaving the field without an edit causes no save.
    const QString t = titolo_.trimmed();
    if (!t.isEmpty() && t != c->titolo)
        archivio_.modifica(daCambiare(), t, nullptr, SceltaScadenza::lascia(), std::nullopt, std::nullopt);
}

void ModelloPannelloCompito::salvaNota()
{
    const auto c = letto();
    if (soloDettagli_ || !c)
        return;
    // Unlike the title, the note is compared and written exactly as typed, spaces included, and an
    // empty one is a valid change that clears it.
    if (nota_ != c->nota)
        archivio_.modifica(daCambiare(), std::nullopt, nullptr, SceltaScadenza::lascia(), std::nullopt, nota_);
}

void ModelloPannelloCompito::salvaAspettoDa()
{
    const auto c = letto();
    // The party is written only while the task is waiting for someone. The call goes through
    // aspetta with the present time, so a text equal to the stored one must be stopped here.
    if (c && c->inAttesa() && aspettoDa_ != c->aspettoDa)
        archivio_.aspetta(id_, aspettoDa_, orologio_());
}

void ModelloPannelloCompito::salvaTutti()
{
    salvaTitolo();
    salvaNota();
    salvaAspettoDa();
}

std::vector<std::shared_ptr<Progetto>> ModelloPannelloCompito::progettiInOrdine() const
{
    // A read that gives no value becomes an empty list, so the picker is empty instead of failing.
    // The stable sort keeps projects with the same posto in the order the archive gave.
    auto tutti = Archivio::seLetto([&] {
                     return archivio_.tuttiIProgetti();
                 }).value_or(std::vector<std::shared_ptr<Progetto>>{});
    std::stable_sort(tutti.begin(), tutti.end(), [](const auto& a, const auto& b) { return a->posto < b->posto; });
    return tutti;
}

std::vector<ModelloPannelloCompito::Voce> ModelloPannelloCompito::progetti() const
{
    const auto proprio = progettoScelto();
    std::vector<Voce> voci;
    for (const auto& p : progettiInOrdine()) {
        // Without the second condition, a task in an archived project would have a current choice
        // that is not among the entries.
        if (p->stato() != StatoProgetto::archiviato || p->id == proprio)
            voci.push_back({p->nome, p->id});
    }
    return voci;
}

std::optional<QUuid> ModelloPannelloCompito::progettoScelto() const
{
    const auto c = letto();
    const auto p = c ? c->progettoLetto() : nullptr;
    return p ? std::optional<QUuid>(p->id) : std::nullopt;
}

void ModelloPannelloCompito::scegliProgetto(const QUuid& id)
{
    const auto c = daCambiare();
    // Choosing the current project again writes nothing, and an id not found in the list below
    // also ends without a change.
    if (!c || id == progettoScelto())
        return;
    for (const auto& p : progettiInOrdine()) {
        if (p->id == id) {
            archivio_.modifica(c, std::nullopt, p, SceltaScadenza::lascia(), std::nullopt, std::nullopt);
            return;
        }
    }
}

std::vector<std::pair<QString, std::optional<ColoreEtichetta>>> ModelloPannelloCompito::colori()
{
    // "Nessuno" carries no colour, the same value that colore() gives for a task without a label,
    // so the picker can match it.
    std::vector<std::pair<QString, std::optional<ColoreEtichetta>>> voci{{Testi::testo("Nessuno"), std::nullopt}};
    for (const auto& caso : Enumerazione<ColoreEtichetta>::casi)
        voci.emplace_back(nome(caso.first), caso.first);
    return voci;
}

std::optional<ColoreEtichetta> ModelloPannelloCompito::colore() const
{
    const auto c = letto();
    return c ? c->colore() : std::nullopt;
}

void ModelloPannelloCompito::scegliColore(std::optional<ColoreEtichetta> colore)
{
    if (vivo())
        archivio_.colora(id_, colore);
}

bool ModelloPannelloCompito::conScadenza() const
{
    const auto c = letto();
    return c && c->scadenza;
}

bool ModelloPannelloCompito::conOra() const
{
    const auto c = letto();
    return c && c->scadenza && c->haOra;
}

void ModelloPannelloCompito::modificaScadenza(const std::optional<QDateTime>& scadenza, std::optional<bool> haOra)
{
    const auto c = daCambiare();
    if (!c)
        return;
    // A missing scadenza removes the deadline; it does not mean "leave it". A missing haOra, as
    // passed by scegliGiorno and scegliOra, states no choice about the time flag.
    archivio_.modifica(c, std::nullopt, nullptr,
                       scadenza ? SceltaScadenza::imposta(*scadenza) : SceltaScadenza::togli(), haOra, std::nullopt);
}

void ModelloPannelloCompito::impostaConScadenza(bool attiva)
{
    // Without this test, switching on a deadline that already exists would replace it with the
    // start of today.
    if (attiva == conScadenza())
        return;
    if (attiva)
        modificaScadenza(calendario_().inizioGiorno(orologio_()), false);
    else
        modificaScadenza(std::nullopt, false);
}

void ModelloPannelloCompito::impostaConOra(bool attiva)
{
    const auto c = letto();
    if (!c || !c->scadenza || attiva == c->haOra)
        return;
    const Calendario calendario = calendario_();
    const QDateTime scadenza = *c->scadenza;
    if (attiva) {
        // A time switched on begins at 9:00 on the deadline's own day. If the calendar cannot give
        // that time, the start of the day takes its place.
        const auto nove = calendario.impostaOra(scadenza, 9, 0);
        modificaScadenza(unisci(scadenza, nove.value_or(calendario.inizioGiorno(scadenza)), calendario), true);
    } else {
        // No time is handed over, so the day is kept and the earlier hour is not.
        modificaScadenza(unisci(scadenza, std::nullopt, calendario), false);
    }
}

std::optional<QDate> ModelloPannelloCompito::giorno() const
{
    const auto c = letto();
    if (!c || !c->scadenza)
        return std::nullopt;
    const Componenti d = calendario_().componenti(*c->scadenza);
    return QDate(d.anno, d.mese, d.giorno);
}

std::optional<QTime> ModelloPannelloCompito::ora() const
{
    const auto c = letto();
    // haOra is not consulted: a deadline without a chosen time still gives the hour and minute of
    // its stored moment. conOra() tells whether that time counts.
    if (!c || !c->scadenza)
        return std::nullopt;
    const Componenti d = calendario_().componenti(*c->scadenza);
    return QTime(d.ora, d.minuto);
}

void ModelloPannelloCompito::scegliGiorno(const QDate& giorno)
{
    const auto c = letto();
    // The parameter hides the method of the same name, hence this->. Picking the day already set
    // writes nothing.
    if (!c || !c->scadenza || !giorno.isValid() || std::optional<QDate>(giorno) == this->giorno())
        return;
    const Calendario calendario = calendario_();
    const auto inizio = calendario.data(giorno.year(), giorno.month(), giorno.day());
    if (!inizio)
        return;
    // The old deadline serves as the source of the time only if it has one: moving 12 May 15:30 to
    // 14 May hands over 15:30, while a deadline for the whole day hands over none.
    const auto ora = c->haOra ? c->scadenza : std::nullopt;
    modificaScadenza(unisci(*inizio, ora, calendario), std::nullopt);
}

void ModelloPannelloCompito::scegliOra(const QTime& ora)
{
    const auto c = letto();
    // Seconds are dropped before comparing because ora() has none: 15:30:40 picked over a stored
    // 15:30 counts as no change.
    if (!c || !c->scadenza || !ora.isValid() || std::optional<QTime>(QTime(ora.hour(), ora.minute())) == this->ora())
        return;
    const Calendario calendario = calendario_();
    const QDateTime scadenza = *c->scadenza;
    const auto scelta = calendario.impostaOra(scadenza, ora.hour(), ora.minute());
    modificaScadenza(unisci(scadenza, scelta, calendario), std::nullopt);
}

std::optional<QString> ModelloPannelloCompito::didascaliaScadenza() const
{
    const auto c = letto();
    if (!c || !c->scadenza)
        return std::nullopt;
    // A task without a project gets the same sentence as one whose project is not active.
    const auto p = c->progettoLetto();
    if (!p || p->stato() != StatoProgetto::attivo)
        return Testi::testo("Progetto non attivo: non compare nel resoconto");
    const Calendario calendario = calendario_();
    QString quando = FormatoData::giorno(*c->scadenza, orologio_(), calendario);
    if (c->haOra)
        quando += u' ' + FormatoData::ora(*c->scadenza, calendario);
    return Testi::testo("Nel resoconto: %@", {quando});
}

ModelloPannelloCompito::SezioneAttesa ModelloPannelloCompito::sezioneAttesa() const
{
    const auto c = letto();
    // A finished task shows no waiting section, even if aspettoDal is still set.
    if (!c || c->fatto)
        return SezioneAttesa::nessuna;
    return c->aspettoDal ? SezioneAttesa::inAttesa : SezioneAttesa::aspetto;
}

int ModelloPannelloCompito::sogliaSollecito() const
{
    const auto c = letto();
    if (!c)
        return Attesa::giorniPerSollecito;
    return Attesa::soglia(c->ruoloEffettivo(), c->sollecitoGiorni, vista_.sollecitoPagamenti(),
                          vista_.strumentiFotoVideo());
}

QString ModelloPannelloCompito::rigaStato() const
{
    const auto c = letto();
    if (!c || !c->aspettoDal)
        return {};
    const Calendario calendario = calendario_();
    const QDateTime adesso = orologio_();
    QString testo = Attesa::testoDa(*c->aspettoDal, adesso, calendario);
    if (!testo.isEmpty())
        testo = testo.left(1).toUpper() + testo.mid(1);
    // The threshold day itself counts: with a threshold of 7, the reminder is added at 7 days of
    // waiting and not at 6.
    if (Attesa::giorni(*c->aspettoDal, adesso, calendario) >= sogliaSollecito())
        testo += Testi::testo(" · è ora di sollecitare");
    return testo;
}

void ModelloPannelloCompito::aspetto()
{
    navigazione_.chiediAspetto(id_);
}

void ModelloPannelloCompito::hoSollecitato()
{
    // The party is saved first, so that a name still being typed is stored before the reminder is
    // recorded. The archive is then reached through navigazione_, whose pointer may be null.
    salvaAspettoDa();
    if (Archivio* a = navigazione_.archivio.data())
        a->hoSollecitato(id_, orologio_());
}

void ModelloPannelloCompito::nonAspettoPiu()
{
    if (Archivio* a = navigazione_.archivio.data())
        a->nonAspettoPiu(id_);
}

std::optional<QString> ModelloPannelloCompito::titoloFattura() const
{
    const auto c = letto();
    // The section needs both the photo and video switch and an invoice role; lacking either, there
    // is no header.
    if (!c || !vista_.strumentiFotoVideo())
        return std::nullopt;
    const auto ruolo = c->ruoloEffettivo();
    if (!ruolo)
        return std::nullopt;
    return *ruolo == RuoloFattura::pagamento ? Testi::testo("Pagamento") : Testi::testo("Fattura");
}

bool ModelloPannelloCompito::conSollecito() const
{
    const auto c = letto();
    // The order matters: titoloFattura() has a value only when letto() found a task, so c is
    // dereferenced only when it is not null.
    return titoloFattura() && c->ruoloEffettivo() == RuoloFattura::pagamento;
}

std::vector<std::pair<QString, int>> ModelloPannelloCompito::vociSollecito() const
{
    // The value 0 stands for following the general setting. scegliSollecito turns it into no value
    // when writing, and sollecitoScelto gives it back for a missing task.
    std::vector<std::pair<QString, int>> voci{
        {Testi::testo("Come nelle Impostazioni (%lld giorni)", {qint64(vista_.sollecitoPagamenti())}), 0}};
    for (const int giorni : Attesa::scelteSollecitoPagamenti)
        voci.emplace_back(Testi::testo("%lld giorni", {qint64(giorni)}), giorni);
    return voci;
}

int ModelloPannelloCompito::sollecitoScelto() const
{
    const auto c = letto();
    return c ? c->sollecitoGiorni : 0;
}

void ModelloPannelloCompito::scegliSollecito(int giorni)
{
    if (vivo() && giorni != sollecitoScelto())
        archivio_.impostaSollecito(id_, giorni == 0 ? std::nullopt : std::optional<int>(giorni));
}

bool ModelloPannelloCompito::mostraMail() const
{
    const auto c = letto();
    // StrictMode makes QUrl refuse malformed text that its default tolerant parsing would try to
    // repair.
    return c && !c->mailURL.isEmpty() && QUrl(c->mailURL, QUrl::StrictMode).isValid();
}

std::optional<QString> ModelloPannelloCompito::linkDaAprire() const
{
    const auto c = letto();
    if (!c || !LinkMail::valido(c->mailURL))
        return std::nullopt;
    return c->mailURL;
}

void ModelloPannelloCompito::togliMail()
{
    if (vivo())
        archivio_.collegaMail(id_, std::nullopt);
}

bool ModelloPannelloCompito::lasciaMail(const QMimeData& trascinato)
{
    const auto link = LinkMail::daTrascinamento(trascinato);
    // The tests run left to right, so nothing is linked for a deleted task or a drop without a
    // usable link. True means that collegaMail reported success too.
    return vivo() && link && archivio_.collegaMail(id_, *link);
}

QString ModelloPannelloCompito::giornoEOra(const QDateTime& data) const
{
    const Calendario calendario = calendario_();
    return FormatoData::giorno(data, orologio_(), calendario) + u' ' + FormatoData::ora(data, calendario);
}

QString ModelloPannelloCompito::aggiunto() const
{
    const auto c = letto();
    if (!c)
        return {};
    return Testi::testo("%@, %@", {descrizione(provenienzaOMac(c->provenienzaRaw)), giornoEOra(c->creatoIl)});
}

std::optional<QString> ModelloPannelloCompito::fattoIl() const
{
    const auto c = letto();
    // Both the flag and the date are needed: a task marked done without a date gives no text.
    if (!c || !c->fatto || !c->fattoIl)
        return std::nullopt;
    return giornoEOra(*c->fattoIl);
}

bool ModelloPannelloCompito::fatto() const
{
    const auto c = letto();
    return c && c->fatto;
}

QString ModelloPannelloCompito::testoFatto() const
{
    return fatto() ? Testi::testo("Segna da fare") : Testi::testo("Segna fatto");
}

QString ModelloPannelloCompito::suggerimentoFatto() const
{
    return fatto() ? Testi::testo("Il task torna tra quelli da fare, con la sua scadenza") : QString();
}

void ModelloPannelloCompito::segnaFattoODaFare()
{
    // The state is read before the texts are saved, so the button does what its label announced
    // whatever the save brings about.
    const bool eraFatto = fatto();
    salvaTutti();
    if (eraFatto)
        navigazione_.riapri(id_);
    else
        navigazione_.segnaFatto(id_);
}

void ModelloPannelloCompito::chiudi(const std::function<void()>& chiudi)
{
    // The texts are written before the callback, which may take the panel off the screen.
    salvaTutti();
    chiudi();
}

QString ModelloPannelloCompito::titoloSalvato() const
{
    const auto c = letto();
    return c ? c->titolo : QString();
}

void ModelloPannelloCompito::cancella(const std::function<void()>& chiudi)
{
    // The texts are saved while the task still exists, and the panel closes before the deletion
    // starts. The callback must not destroy this object, because navigazione_ and id_ are still
    // used after it.
    salvaTutti();
    chiudi();
    navigazione_.cancella(id_);
}
