/*
 * Shows the notices of the store and its services in nine fixed rows, built once and then hidden
 * or filled. Signals from the services lead to aggiorna(), which takes a fresh StatoServizi, asks
 * ModelloAvvisiArchivio which rows to show and stores each one's remedy beside its button. A press
 * hands the stored remedy to esegui(), which calls the service or opens the page. The hot key
 * arrives later, through seguiScorciatoia().
 */
#include "Zelbrani/Viste/Cruscotto/AvvisiArchivio.h"

#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/ScorciatoiaCattura.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/Cruscotto/EtichettaAvviso.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The object names of one row's widgets. A null button name means that the row is built without
// that button, so later code has to test the pointer.
struct Nomi {
    const char* riga;
    const char* testo;
    const char* pulsante;
    const char* secondo = nullptr;
};

// By row, in the strip's order.
constexpr std::array<Nomi, 9> nomi{{
    {"rigaArchivio", "avvisoArchivio", nullptr},
    {"rigaAgenda", "avvisoAgenda", nullptr},
    {"rigaErrore", "avvisoErrore", "rimedioErrore"},
    {"rigaCalendario", "avvisoCalendario", "rimedioCalendario"},
    {"rigaCondivisione", "avvisoCondivisione", "rimedioCondivisione"},
    {"rigaIPhone", "avvisoIPhone", "rimedioIPhone"},
    {"rigaAccount", "avvisoAccount", "rimedioAccount"},
    {"rigaAvvisoIPhone", "avvisoRigheIPhone", "rimedioAvvisoIPhone", "secondoAvvisoIPhone"},
    {"rigaScorciatoia", "problemaScorciatoia", "rimedioScorciatoia"},
}};

} // namespace

// These are references to PagineAgenda's own addresses, not copies.
const QUrl& AvvisiArchivio::impostazioniCalendari = PagineAgenda::accessiEventi;
const QUrl& AvvisiArchivio::impostazioniPromemoria = PagineAgenda::accessiPromemoria;

AvvisiArchivio::AvvisiArchivio(Dati& dati, QWidget* genitore) : QWidget(genitore), dati_(dati)
{
    setObjectName("avvisiArchivio");
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(16, 8, 16, 8);
    colonna->setSpacing(6);
    const QFont font = Tipografia::font(StileTesto::richiamo);
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        Riga& r = righe_[i];
        r.riga = new QWidget(this);
        r.riga->setObjectName(nomi[i].riga);
        auto* fila = new QHBoxLayout(r.riga);
        fila->setContentsMargins(0, 0, 0, 0);
        fila->setSpacing(10);
        r.etichetta = new EtichettaAvviso(nomi[i].testo, font, r.riga);
        fila->addWidget(r.etichetta, 1);
        if (nomi[i].pulsante) {
            r.pulsante = new QPushButton(r.riga);
            r.pulsante->setObjectName(nomi[i].pulsante);
            r.pulsante->setFont(font);
            // The lambda holds the row's index, not a remedy, so a press runs whatever aggiorna()
            // stored last.
            connect(r.pulsante, &QPushButton::clicked, this, [this, i] { esegui(righe_[i].rimedio); });
            fila->addWidget(r.pulsante, 0, Qt::AlignTop);
        }
        if (nomi[i].secondo) {
            r.secondo = new QPushButton(r.riga);
            r.secondo->setObjectName(nomi[i].secondo);
            r.secondo->setFont(font);
            connect(r.secondo, &QPushButton::clicked, this, [this, i] { esegui(righe_[i].rimedioSecondo); });
            fila->addWidget(r.secondo, 0, Qt::AlignTop);
        }
        colonna->addWidget(r.riga);
    }

    // Connects a service's signal to aggiorna() and passes over a service that is null.
    const auto segui = [this](auto* fonte, auto segnale) {
        if (fonte)
            connect(fonte, segnale, this, &AvvisiArchivio::aggiorna);
    };
    segui(&dati, &Dati::problemaArchivioCambiato);
    segui(dati.archivio.get(), &Archivio::ultimoErroreCambiato);
    segui(dati.scadenze.get(), &SincronizzatoreScadenze::problemaCambiato);
    segui(dati.scadenze.get(), &SincronizzatoreScadenze::azioneCambiata);
    segui(dati.condivisione.get(), &Condivisione::problemaCambiato);
    segui(dati.iPhone.get(), &PonteIPhone::problemaCambiato);
    segui(dati.iPhone.get(), &PonteIPhone::azioneCambiata);
    segui(dati.iPhone.get(), &PonteIPhone::avvisoCambiato);
    segui(dati.motore.get(), &agenda::MotoreSincronia::corsaFinita);
    segui(dati.spostamento.get(), &SpostamentoNellAccount::cambiato);
    aggiorna();
}

// The hot key may be null, which leaves its notice out. The closing aggiorna() picks up a problem
// that arose before the signal was connected.
void AvvisiArchivio::seguiScorciatoia(const ScorciatoiaCattura* scorciatoia, std::function<void()> apriImpostazioni)
{
    scorciatoia_ = scorciatoia;
    apriImpostazioni_ = std::move(apriImpostazioni);
    if (scorciatoia)
        connect(scorciatoia, &ScorciatoiaCattura::problemaCambiato, this, &AvvisiArchivio::aggiorna);
    aggiorna();
}

// Adds the hot key's problem to what the services report. scorciatoia_ is a QPointer, so a hot key
// destroyed in the meantime is simply skipped.
StatoServizi AvvisiArchivio::stato() const
{
    StatoServizi s = StatoServizi::di(dati_);
    if (scorciatoia_)
        s.problemaScorciatoia = scorciatoia_->problema();
    return s;
}

// Worked out from the present state and not from the rows on screen, so it does not depend on the
// last redraw.
bool AvvisiArchivio::ciSonoAvvisi() const
{
    return ModelloAvvisiArchivio::ciSonoAvvisi(stato());
}

void AvvisiArchivio::aggiorna()
{
    // One snapshot serves both the rows and the ground, so the two cannot disagree. `this->` is
    // needed because the local variable hides the method.
    const StatoServizi stato = this->stato();
    // Each row is cleared first, so one that is no longer reported leaves neither its text on
    // screen nor a remedy behind its button.
    for (Riga& r : righe_) {
        r.riga->hide();
        r.rimedio.reset();
        r.rimedioSecondo.reset();
    }
    for (const RigaAvviso& avviso : ModelloAvvisiArchivio::righe(stato)) {
        // The enum value is the index, so its order must match that of `nomi`, and a new kind of
        // notice needs a new entry there and a larger array here.
        Riga& r = righe_[std::size_t(avviso.quale)];
        r.etichetta->imposta(avviso.simbolo, avviso.testo, avviso.colore);
        r.rimedio = avviso.rimedio;
        if (r.pulsante) {
            r.pulsante->setText(TestoSemplice::perPulsante(avviso.pulsante));
            r.pulsante->setToolTip(avviso.suggerimento);
        }
        if (r.secondo) {
            // The second button appears only when the notice carries a second remedy.
            r.rimedioSecondo = avviso.secondo;
            r.secondo->setText(TestoSemplice::perPulsante(avviso.pulsanteSecondo));
            r.secondo->setVisible(avviso.secondo.has_value());
            // Disabled only while a move is under way; with no move service it stays enabled. This
            // is why the strip also follows SpostamentoNellAccount.
            r.secondo->setEnabled(!dati_.spostamento || !dati_.spostamento->inCorso());
        }
        r.riga->show();
    }
    // No opacity means nothing to report: the whole strip is hidden and the layout around it gets
    // the room back.
    opacita = ModelloAvvisiArchivio::opacitaSfondo(stato);
    setVisible(opacita.has_value());
    update();
}

// The service is looked up again, at the press: a row drawn a moment ago may name one that is gone.
void AvvisiArchivio::esegui(std::optional<Rimedio> rimedio)
{
    if (!rimedio)
        return;
    // There is no default case, so a compiler can warn when a new remedy is not handled.
    switch (*rimedio) {
    case Rimedio::nascondiErrore:
        if (dati_.archivio)
            dati_.archivio->nascondiErrore();
        break;
    case Rimedio::apriImpostazioniCalendari:
        dati_.pagine->apri(impostazioniCalendari);
        break;
    case Rimedio::ricreaCalendario:
        if (dati_.scadenze)
            dati_.scadenze->ricreaCalendario();
        break;
    case Rimedio::aggiornaCalendario:
        if (dati_.scadenze)
            dati_.scadenze->aggiorna();
        break;
    case Rimedio::richiediCondivisione:
        if (dati_.condivisione)
            dati_.condivisione->richiedi();
        break;
    case Rimedio::apriImpostazioniPromemoria:
        dati_.pagine->apri(impostazioniPromemoria);
        break;
    case Rimedio::richiediControllo:
        if (dati_.iPhone)
            dati_.iPhone->richiediControllo();
        break;
    case Rimedio::apriAccount:
        dati_.pagine->apri(PagineAgenda::account);
        break;
    case Rimedio::nascondiAvvisoIPhone:
        if (dati_.iPhone)
            dati_.iPhone->nascondiAvviso();
        break;
    case Rimedio::apriImpostazioni:
        // Empty until seguiScorciatoia() supplies it, and calling an empty std::function would
        // throw.
        if (apriImpostazioni_)
            apriImpostazioni_();
        break;
    case Rimedio::apriElenchi:
        dati_.pagine->apri(PagineAgenda::elenchi);
        break;
    case Rimedio::spostaNellAccount:
        if (dati_.spostamento)
            dati_.spostamento->spostaTutti();
        break;
    }
}

void AvvisiArchivio::paintEvent(QPaintEvent*)
{
    if (!opacita)
        return;
    // The colour is looked up at each painting, so it follows the palette; only its alpha comes
    // from the model.
    QColor arancione = Tema::colore(RuoloColore::arancione, palette());
    arancione.setAlphaF(float(*opacita));
    QPainter(this).fillRect(rect(), arancione);
}
