/*
 * Builds the dashboard's fixed widgets once and refills them from a new ModelloCruscotto at each
 * aggiorna. The constructor lays out the column; aggiorna replaces the model first and then runs
 * the drawing methods, which all read it. Clicks, drops and menu choices travel back through
 * lambdas to `modello_` or `azioni_`. Until the first aggiorna there is no model, so the drag and
 * project menu callbacks check for one. The "ADESSO" strip and the archived list remember what
 * they last drew and skip a rebuild when nothing differs.
 */
#include "Zelbrani/Viste/Cruscotto/Cruscotto.h"

#include "Zelbrani/ModelliVista/FormatoData.h"
#include "Zelbrani/ModelliVista/ModelloFinestra.h"
#include "Zelbrani/ModelliVista/ModelloRigaAttesa.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/Apribile.h"
#include "Zelbrani/Viste/Cruscotto/AvvisiElenchi.h"
#include "Zelbrani/Viste/Cruscotto/ElencoAttese.h"
#include "Zelbrani/Viste/Cruscotto/GrigliaProgetti.h"
#include "Zelbrani/Viste/Cruscotto/InvitiCondivisione.h"
#include "Zelbrani/Viste/Cruscotto/PiedeCruscotto.h"
#include "Zelbrani/Viste/Cruscotto/ProponiElenchi.h"
#include "Zelbrani/Viste/Cruscotto/RigaApribile.h"
#include "Zelbrani/Viste/Cruscotto/SpostamentiDaCalendario.h"
#include "Zelbrani/Viste/Cruscotto/Tinta.h"
#include "Zelbrani/Viste/MenuVista.h"
#include "Zelbrani/Viste/PrimoDisegno.h"
#include "Zelbrani/Viste/RigaAttesa/RigaAttesa.h"
#include "Zelbrani/Viste/RigaCompito/ModificatoreMail.h"
#include "Zelbrani/Viste/RigaCompito/Pallino.h"
#include "Zelbrani/Viste/RigaCompito/RigaCompito.h"
#include "Zelbrani/Viste/SegnoLavoro.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A row may be the one whose menu or click saved: it goes once control is back in the loop.
void togli(QWidget* widget)
{
    // Hidden at once, because the deferred deletion would leave the old row on screen beside its
    // replacement until the event loop runs.
    widget->hide();
    widget->deleteLater();
}

// takeAt hands the item over, so it is deleted here, while its widget is a separate object that
// needs togli. Only widgets placed directly in the layout are removed: a nested layout's widgets
// would stay behind.
void svuota(QLayout* disposizione)
{
    while (QLayoutItem* vecchio = disposizione->takeAt(0)) {
        if (QWidget* widget = vecchio->widget())
            togli(widget);
        delete vecchio;
    }
}

QFont intestazione()
{
    return Tipografia::crenatura(Tipografia::font(StileTesto::didascalia, QFont::Bold), 0.6);
}

} // namespace

QString Cruscotto::titoloFinestra(bool datiDiProva)
{
    return ModelloFinestra::titoloFinestra(datiDiProva);
}

Cruscotto::Cruscotto(AzioniCruscotto azioni, Dati* dati, QWidget* genitore)
    : QScrollArea(genitore)
    , azioni_(std::move(azioni))
    , dati_(dati)
{
    setObjectName("cruscotto");
    setFrameShape(QFrame::NoFrame);
    // Its cards and fields take the keyboard and scroll it into view: the page itself is no stop.
    setFocusPolicy(Qt::NoFocus);
    // The content follows the viewport's width, which is why the horizontal scroll bar can stay
    // off.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The original callback is copied first: calling `azioni_.primaDiRiordinare` from inside its
    // own replacement would recurse without end. The wrapping comes before any model exists, since
    // aggiorna passes `azioni_` to each new one.
    const auto avanti = azioni_.primaDiRiordinare;
    azioni_.primaDiRiordinare = [this, avanti] {
        animaProssimo = true;
        avanti();
    };
    costruisci();
}

QWidget* Cruscotto::vuoto(const char* nome)
{
    auto* posto = new QWidget(widget());
    posto->setObjectName(nome);
    posto->hide();
    return posto;
}

void Cruscotto::costruisci()
{
    auto* contenuto = new QWidget(this);
    contenuto->setObjectName("contenutoCruscotto");
    // Set before anything is added, because vuoto, aggiungiAvvisi and aggiungiPiedi take their
    // parent from widget().
    setWidget(contenuto);
    PrimoDisegno::segna(*contenuto);
    auto* colonna = new QVBoxLayout(contenuto);
    colonna->setContentsMargins(24, 18, 24, 18);
    colonna->setSpacing(0);

    titolo = TestoSemplice::etichetta(QString(), contenuto);
    titolo->setObjectName("titoloData");
    titolo->setFont(Tipografia::font(StileTesto::titoloGrande, QFont::Bold));
    colonna->addWidget(titolo);
    riassunto = TestoSemplice::etichetta(QString(), contenuto);
    riassunto->setObjectName("riassunto");
    riassunto->setContentsMargins(0, 2, 0, 0);
    tingi(*riassunto, RuoloColore::secondario);
    colonna->addWidget(riassunto);
    aggiungiAvvisi(*colonna);

    auto* adesso = TestoSemplice::etichetta(ModelloCruscotto::intestazioneAdesso(), contenuto);
    adesso->setObjectName("intestazioneAdesso");
    adesso->setFont(intestazione());
    adesso->setContentsMargins(0, 18, 0, 6);
    tingi(*adesso, RuoloColore::rosso);
    colonna->addWidget(adesso);
    fasciaAdesso = new QWidget(contenuto);
    fasciaAdesso->setObjectName("fasciaAdesso");
    auto* fila = new QHBoxLayout(fasciaAdesso);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(10);
    colonna->addWidget(fasciaAdesso);

    sezioneInAttesa = new QWidget(contenuto);
    sezioneInAttesa->setObjectName("sezioneInAttesa");
    auto* attese = new QVBoxLayout(sezioneInAttesa);
    attese->setContentsMargins(0, 18, 0, 0);
    attese->setSpacing(2);
    testaAttesa = TestoSemplice::etichetta(QString(), sezioneInAttesa);
    testaAttesa->setObjectName("intestazioneAttesa");
    testaAttesa->setFont(intestazione());
    testaAttesa->setContentsMargins(0, 0, 0, 4);
    tingi(*testaAttesa, RuoloColore::secondario);
    attese->addWidget(testaAttesa);
    // The list calls back into rigaAttesa for its rows, so the opening and menu wiring stays in
    // this class.
    elencoAttese_ = new ElencoAttese(
        [this](ModelloRigaAttesa modello, QWidget* genitore) { return rigaAttesa(std::move(modello), genitore); },
        sezioneInAttesa);
    attese->addWidget(elencoAttese_);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, elencoAttese_, &ElencoAttese::seguiVista);
    colonna->addWidget(sezioneInAttesa);

    AzioniCella celle;
    celle.apri = [this](const QUuid& id) { azioni_.apriProgetto(id); };
    // Without a model the drop is refused, and the cell then ignores the event.
    celle.lascia = [this](const QString& testo, const QUuid& bersaglio) {
        return modello_ && modello_->lascia(testo, bersaglio);
    };
    // The drag state changes first and the grid is redrawn after it, since disegnaGriglia reads
    // the target from `trascinamento_`. The leave and finish callbacks keep the same order.
    celle.entra = [this](const QUuid& id) {
        trascinamento_.entra(id);
        seguiTrascinamento();
    };
    celle.esce = [this](const QUuid& id) {
        trascinamento_.esce(id);
        seguiTrascinamento();
    };
    celle.finito = [this] {
        trascinamento_.finito();
        seguiTrascinamento();
    };
    celle.menu = [this](QMenu& menu, const QUuid& id) { menuProgetto(menu, id); };
    colonna->addSpacing(16);
    griglia_ = new GrigliaProgetti(std::move(celle), contenuto);
    connect(griglia_, &GrigliaProgetti::nuovoProgetto, this, [this] { azioni_.nuovoProgetto(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, griglia_, &GrigliaProgetti::seguiVista);
    colonna->addWidget(griglia_);

    archiviati = new QWidget(contenuto);
    archiviati->setObjectName("archiviati");
    auto* elenco = new QVBoxLayout(archiviati);
    elenco->setContentsMargins(0, 20, 0, 0);
    elenco->setSpacing(0);
    apriArchiviati = new QToolButton(archiviati);
    apriArchiviati->setObjectName("apriArchiviati");
    apriArchiviati->setAutoRaise(true);
    apriArchiviati->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    apriArchiviati->setArrowType(Qt::RightArrow);
    tingi(*apriArchiviati, RuoloColore::secondario);
    // The arrow and the list both follow `mostraArchiviati`, which no redraw touches, so an open
    // list stays open across aggiorna. It starts false, matching the right arrow and the hide()
    // below.
    connect(apriArchiviati, &QToolButton::clicked, this, [this] {
        mostraArchiviati = !mostraArchiviati;
        apriArchiviati->setArrowType(mostraArchiviati ? Qt::DownArrow : Qt::RightArrow);
        elencoArchiviati->setVisible(mostraArchiviati);
    });
    elenco->addWidget(apriArchiviati, 0, Qt::AlignLeft);
    elencoArchiviati = new QWidget(archiviati);
    elencoArchiviati->setObjectName("elencoArchiviati");
    auto* voci = new QVBoxLayout(elencoArchiviati);
    voci->setContentsMargins(0, 6, 0, 0);
    voci->setSpacing(6);
    elencoArchiviati->hide();
    elenco->addWidget(elencoArchiviati);
    colonna->addWidget(archiviati);

    aggiungiPiedi(*colonna);
    // Takes up the spare height when the window is taller than the page, so the sections stay
    // together at the top.
    colonna->addStretch(1);
}

void Cruscotto::aggiungiAvvisi(QVBoxLayout& colonna)
{
    if (!dati_) {
        for (const char* avviso : {"SpostamentiDaCalendario", "ProponiElenchi", "AvvisiElenchi", "InvitiCondivisione"})
            colonna.addWidget(vuoto(avviso));
        return;
    }
    QWidget* contenuto = widget();
    // The only notice kept in a member, because aggiorna must pass it each new time; the current
    // time serves until then.
    spostamenti = new SpostamentiDaCalendario(*dati_, QDateTime::currentDateTimeUtc(), contenuto);
    colonna.addWidget(spostamenti);
    colonna.addWidget(new ProponiElenchi(*dati_, contenuto));
    colonna.addWidget(new AvvisiElenchi(*dati_, contenuto));
    colonna.addWidget(new InvitiCondivisione(*dati_, contenuto));
}

void Cruscotto::aggiungiPiedi(QVBoxLayout& colonna)
{
    struct Piede {
        PiedeCruscotto::Quale quale;
        const char* nome;
        int sopra;
    };
    // The last number is the gap above each footer. The gaps are added even without `dati_`, so
    // the hidden places still leave 24 + 8 + 4 = 36 pixels. The names are used only for those
    // places.
    const std::array<Piede, 3> piedi{{{PiedeCruscotto::Quale::widget, "StatoDelWidget", 24},
                                      {PiedeCruscotto::Quale::calendario, "StatoDelCalendario", 8},
                                      {PiedeCruscotto::Quale::promemoria, "StatoDiPromemoria", 4}}};
    for (const Piede& piede : piedi) {
        colonna.addSpacing(piede.sopra);
        colonna.addWidget(dati_ ? new PiedeCruscotto(*dati_, piede.quale, widget()) : vuoto(piede.nome));
    }
}

void Cruscotto::aggiorna(Archivio* archivio, const QDateTime& adesso, const PreferenzeVista& preferenze,
                         const Calendario& calendario)
{
    // A null store gives an empty reading, so the page is still drawn.
    LetturaCruscotto lettura = archivio ? LetturaCruscotto::di(*archivio) : LetturaCruscotto{};
    // Replaced before any drawing. Row callbacks reach the model through `this` when they run, so
    // a row kept from an earlier draw acts on the current model and not on a destroyed one.
    modello_ = std::make_unique<ModelloCruscotto>(std::move(lettura), adesso, azioni_, calendario,
                                                  preferenze.strumentiFotoVideo());
    if (spostamenti)
        spostamenti->impostaAdesso(adesso);
    titolo->setText(modello_->titolo());
    riassunto->setText(modello_->riassunto());
    disegnaAdesso(preferenze);
    disegnaAttesa(preferenze);
    // The flag is spent by one draw: a reorder sets it, this call animates the grid, and the next
    // aggiorna places the cards without animation unless another reorder came in between.
    disegnaGriglia(animaProssimo);
    animaProssimo = false;
    disegnaArchiviati(preferenze.strumentiFotoVideo());
}

// Collects what the strip would show and compares it with the last drawn state before touching a
// widget. The day text and due colour are worked out from the current time, so they can force a
// redraw even when the tasks themselves are unchanged.
void Cruscotto::disegnaAdesso(const PreferenzeVista& preferenze)
{
    const auto primi = modello_->fasciaAdesso();
    const bool strumenti = preferenze.strumentiFotoVideo();
    AspettoAdesso aspetto{{}, strumenti, primi.empty() ? modello_->testoAdessoVuoto() : QString()};
    for (const auto& vista : primi) {
        // The project may not be found; the row then goes without a chip.
        const VistaProgetto* progetto = modello_->progetto(vista.progettoID);
        aspetto.righe.push_back(
            {vista, progetto ? std::optional<ChipProgetto>(progetto->chip) : std::nullopt,
             FormatoData::giorno(vista.scadenza.value_or(modello_->adesso()), modello_->adesso(),
                                 modello_->calendario()),
             coloreScadenza(vista.scadenza, vista.haOra, modello_->adesso(), modello_->calendario())});
    }
    // The stored state is empty before the first draw, so that draw is never skipped, even with no
    // tasks to show.
    if (aspetto == aspettoAdesso)
        return;
    aspettoAdesso = aspetto;
    auto* fila = static_cast<QHBoxLayout*>(fasciaAdesso->layout());
    svuota(fila);
    if (primi.empty()) {
        auto* niente = TestoSemplice::etichetta(modello_->testoAdessoVuoto(), fasciaAdesso);
        niente->setObjectName("adessoVuoto");
        niente->setWordWrap(true);
        niente->setContentsMargins(0, 8, 0, 8);
        tingi(*niente, RuoloColore::secondario);
        fila->addWidget(niente, 1);
        return;
    }
    const AzioniRiga azioniRiga = azioni_.perRiga();
    for (const auto& vista : primi) {
        const VistaProgetto* progetto = modello_->progetto(vista.progettoID);
        const std::optional<ChipProgetto> chip = progetto ? std::optional<ChipProgetto>(progetto->chip) : std::nullopt;
        auto* riga = new viste::RigaCompito(ModelloRigaCompito(
            DatiRiga{vista, chip, modello_->adesso(), std::nullopt, ModoNote::niente, false, strumenti}, azioniRiga,
            modello_->calendario()));
        riga->layout()->setContentsMargins(10, 8, 10, 8);
        auto* cella = new RigaApribile(riga, 10, true, fasciaAdesso);
        cella->setObjectName("cartaAdesso");
        // The task is captured by value, because `primi` ends with this call while the card lives
        // on.
        cella->apri = [this, vista] { modello_->apriCompito(vista); };
        cella->menu = [this, vista](QWidget* genitore) { return menuTask(vista, genitore); };
        // Mail drops are enabled only with the photo and video tools on and a task that has a
        // role. The handler holds a reference to the row's own model, so it must not outlive the
        // row.
        ModificatoreMail::applica(cella, strumenti && vista.ruolo.has_value(),
                                  [&m = riga->modello()](const QMimeData& dati) { return m.lasciaMail(dati); });
        // Without an alignment every card of the strip takes the strip's height.
        fila->addWidget(cella, 1);
    }
}

// Hides the whole section, heading included, when nothing is waiting. There is no comparison with
// the last draw here: the list receives a full set of models each time.
void Cruscotto::disegnaAttesa(const PreferenzeVista& preferenze)
{
    const auto& attese = modello_->inAttesa();
    sezioneInAttesa->setVisible(!attese.empty());
    testaAttesa->setText(modello_->intestazioneAttesa());
    const AzioniRigaAttesa azioni{azioni_.perRiga(),
                                  [this](const CompitoVista& vista) { modello_->apriCompito(vista); }};
    std::vector<ModelloRigaAttesa> modelli;
    modelli.reserve(attese.size());
    for (const auto& vista : attese) {
        const VistaProgetto* progetto = modello_->progetto(vista.progettoID);
        const std::optional<ChipProgetto> chip = progetto ? std::optional<ChipProgetto>(progetto->chip) : std::nullopt;
        modelli.emplace_back(DatiRigaAttesa{vista, chip, modello_->adesso(), preferenze.strumentiFotoVideo(),
                                            preferenze.sollecitoPagamenti()},
                             azioni, modello_->calendario());
    }
    elencoAttese_->imposta(std::move(modelli));
}

RigaAttesa* Cruscotto::rigaAttesa(ModelloRigaAttesa modello, QWidget* genitore)
{
    // Copied before the model is moved into the row, since both callbacks below need the task.
    const CompitoVista vista = modello.compito();
    auto* riga = new RigaAttesa(std::move(modello));
    riga->layout()->setContentsMargins(8, 5, 8, 5);
    auto* cella = new RigaApribile(riga, 8, false, genitore);
    cella->setObjectName("voceAttesa");
    cella->apri = [this, vista] { modello_->apriCompito(vista); };
    cella->menu = [this, vista](QWidget* dove) { return menuTask(vista, dove); };
    // Returns the inner row and not the clickable cell around it, which was given `genitore` as
    // its parent.
    return riga;
}

// Returns null when there is no navigation to act through, so callers must expect to have no menu.
QMenu* Cruscotto::menuTask(const CompitoVista& vista, QWidget* genitore) const
{
    if (!azioni_.navigazione)
        return nullptr;
    return new MenuTask(vista.id, vista.progettoID, *azioni_.navigazione, genitore);
}

void Cruscotto::disegnaGriglia(bool anima)
{
    std::vector<ModelloSchedaProgetto> schede;
    // The card under the drag is passed in, so the target reaches the grid as part of the card
    // data.
    for (auto& dati : modello_->schede(trascinamento_.sopra()))
        schede.emplace_back(std::move(dati), modello_->calendario());
    griglia_->imposta(std::move(schede), anima);
}

// Redraws without animation while a drag passes over cards. It leaves `animaProssimo` alone, so a
// reorder flagged by a drop can still animate at the next aggiorna.
void Cruscotto::seguiTrascinamento()
{
    if (modello_)
        disegnaGriglia(false);
}

void Cruscotto::disegnaArchiviati(bool strumentiFotoVideo)
{
    const auto& elenco = modello_->archiviati();
    archiviati->setVisible(!elenco.empty());
    apriArchiviati->setText(modello_->etichettaArchiviati());
    // Visibility and label are updated before this test, so only the rebuilding of the rows is
    // skipped. The tools setting counts too, because it decides whether a row shows its job sign.
    if (elenco == archiviatiMostrati && strumentiFotoVideo == archiviatiConStrumenti)
        return;
    archiviatiMostrati = elenco;
    archiviatiConStrumenti = strumentiFotoVideo;
    auto* colonna = elencoArchiviati->layout();
    svuota(colonna);
    for (const auto& progetto : elenco) {
        auto* pulsante = new QPushButton(elencoArchiviati);
        pulsante->setObjectName("progettoArchiviato");
        pulsante->setFlat(true);
        pulsante->setCursor(Qt::PointingHandCursor);
        // The button has no text of its own, as the name sits in a child label, so assistive tools
        // need it given here.
        pulsante->setAccessibleName(progetto.nome);
        auto* fila = new QHBoxLayout(pulsante);
        fila->setContentsMargins(0, 0, 0, 0);
        fila->setSpacing(6);
        fila->addWidget(new Pallino(progetto.coloreHex, 8, pulsante), 0, Qt::AlignVCenter);
        auto* nome = TestoSemplice::etichetta(progetto.nome, pulsante);
        nome->setObjectName("nome");
        tingi(*nome, RuoloColore::accento);
        fila->addWidget(nome, 0, Qt::AlignVCenter);
        if (strumentiFotoVideo && progetto.tipo)
            fila->addWidget(new SegnoLavoro(*progetto.tipo, pulsante), 0, Qt::AlignVCenter);
        fila->addStretch(1);
        // The children let mouse events through, so a click on the dot or the name reaches the
        // button. This has to follow the last child added, or that one would catch clicks itself.
        for (auto* figlio : pulsante->findChildren<QWidget*>())
            figlio->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A push button sizes itself by its own text and icon and not by a layout inside it, so
        // the row's height is set by hand once its contents are in place.
        pulsante->setMinimumHeight(fila->sizeHint().height());
        const QUuid id = progetto.id;
        connect(pulsante, &QPushButton::clicked, this, [this, id] { azioni_.apriProgetto(id); });
        // The keyboard goes through click(), so it takes the same path as the mouse.
        Apribile::daTastiera(*pulsante, 4, [pulsante] { pulsante->click(); });
        colonna->addWidget(pulsante);
    }
}

// Fills the menu that CellaProgetto::contextMenuEvent has just created. With no model it adds
// nothing, and the cell does not show an empty menu.
void Cruscotto::menuProgetto(QMenu& menu, const QUuid& id)
{
    if (!modello_)
        return;
    for (const auto& voce : modello_->menuProgetto(id)) {
        if (voce.azione == VoceMenuProgetto::Azione::separatore) {
            menu.addSeparator();
            continue;
        }
        QAction* azione = menu.addAction(voce.testo);
        azione->setEnabled(voce.abilitata);
        const auto quale = voce.azione;
        // The action and id are captured by value, since the entry is gone when the menu is used.
        // The model is looked up again at that moment, because an aggiorna may have replaced it
        // while the menu was open.
        connect(azione, &QAction::triggered, this, [this, quale, id] {
            if (modello_)
                modello_->esegui(quale, id);
        });
    }
}
