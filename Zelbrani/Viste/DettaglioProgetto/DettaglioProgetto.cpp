/*
 * Shows one project as a page and keeps it in step with its view model. Signals from the archive,
 * the view preferences and the minute clock go through richiediAggiornamento(), which folds them
 * into one queued aggiorna(); that looks the project up again and fills the body, or puts a
 * not-found notice in its place. Selection and dialog changes take shorter paths of their own, to
 * the side panel and to seguiDialoghi(). Showing and hiding the page tells the model and publishes
 * the selection as a property of the window.
 */
#include "Zelbrani/Viste/DettaglioProgetto/DettaglioProgetto.h"
#include "Zelbrani/Viste/Cruscotto/Tinta.h"

#include "Zelbrani/ModelliVista/ModelloFinestra.h"
#include "Zelbrani/ModelliVista/OrologioMinuti.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/DettaglioProgetto/DialoghiProgetto.h"
#include "Zelbrani/Viste/DettaglioProgetto/ElencoCompiti.h"
#include "Zelbrani/Viste/DettaglioProgetto/FasciaLavoro.h"
#include "Zelbrani/Viste/DettaglioProgetto/MenuProgetto.h"
#include "Zelbrani/Viste/DettaglioProgetto/NuovoCompito.h"
#include "Zelbrani/Viste/DettaglioProgetto/PannelloCompito.h"
#include "Zelbrani/Viste/DettaglioProgetto/PannelloLaterale.h"
#include "Zelbrani/Viste/MenuVista.h"
#include "Zelbrani/Viste/SegnoLavoro.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

// The band's ground: the bar material, with a divider along its bottom edge.
class Fascia final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The ground is filled first and the divider painted over it: in a band 40 pixels high the
    // line takes row 39.
    void paintEvent(QPaintEvent*) override
    {
        QPainter pittore(this);
        pittore.fillRect(rect(), Tema::colore(Materiale::regolare, palette()));
        pittore.fillRect(QRect(0, height() - 1, width(), 1), Tema::colore(RuoloColore::separatore, palette()));
    }
};

// A QWidgetAction takes ownership of its default widget, so callers can hand over widgets that
// have no parent.
QWidgetAction* azione(QWidget* widget, QObject* genitore)
{
    auto* a = new QWidgetAction(genitore);
    a->setDefaultWidget(widget);
    return a;
}

} // namespace

DettaglioProgetto::DettaglioProgetto(Dati& dati, Navigazione& navigazione, const QUuid& progettoID,
                                     OrologioMinuti& orologio, QWidget* genitore)
    : QWidget(genitore)
    , dati_(dati)
    , navigazione_(navigazione)
    , orologio_(orologio)
    , modello_(dati, navigazione, progettoID)
{
    setObjectName("paginaProgetto");
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    // The actions must exist before the first aggiorna(), which sets their visibility and the name
    // shown in one of them.
    costruisciAzioni();

    connect(dati_.archivio.get(), &Archivio::salvato, this, &DettaglioProgetto::richiediAggiornamento);
    connect(dati_.archivio.get(), &Archivio::ripristinato, this, &DettaglioProgetto::richiediAggiornamento);
    connect(dati_.vista.get(), &PreferenzeVista::versioneCambiata, this, &DettaglioProgetto::richiediAggiornamento);
    connect(&orologio, &OrologioMinuti::minuto, this, &DettaglioProgetto::richiediAggiornamento);
    // The model's own signals are connected straight to the drawing, not to the queue, so the page
    // has already followed when the signal returns.
    connect(&modello_, &ModelloDettaglioProgetto::mostraFattiCambiato, this, &DettaglioProgetto::aggiorna);
    // The list and the heading are not drawn again for a new selection; only the window's property
    // and the side panel follow it.
    connect(&modello_, &ModelloDettaglioProgetto::selezioneCambiata, this, [this] {
        pubblicaSelezione();
        if (const auto p = modello_.progetto())
            aggiornaPannello(*p);
    });
    connect(&modello_, &ModelloDettaglioProgetto::dialoghiCambiati, this, &DettaglioProgetto::seguiDialoghi);
    // Draws once during construction, so the body or the notice is there before the page is first
    // shown.
    aggiorna();
}

DettaglioProgetto::~DettaglioProgetto()
{
    // When the base destructor hides the widget, this class's hideEvent() can no longer run, so a
    // page destroyed while shown tells the model here. If it was hidden before, mostrata is false
    // and the model is not told twice.
    if (mostrata)
        modello_.scomparsa();
}

void DettaglioProgetto::costruisciAzioni()
{
    auto* nome = new QWidget;
    nome->setObjectName("nomeProgetto");
    auto* fila = new QHBoxLayout(nome);
    fila->setContentsMargins(4, 0, 4, 0);
    fila->setSpacing(8);
    nomeLavoro = TestoSemplice::etichetta(QString(), nome);
    nomeLavoro->setObjectName("nomeLavoro");
    nomeLavoro->setFont(Tipografia::font(StileTesto::intestazione, QFont::DemiBold));
    nomeLavoro->setMaximumWidth(260);
    fila->addWidget(nomeLavoro, 0, Qt::AlignVCenter);
    azioneNome = azione(nome, this);
    azioneNome->setProperty("navigazione", true);
    // Hidden until aggiornaLavoro() finds a job type for the project.
    azioneNome->setVisible(false);
    addAction(azioneNome);

    azioneVista = azione(new MenuVista(modello_.progettoID(), dati_), this);
    addAction(azioneVista);
    // The menu gets a callback that looks the project up at every call, so it keeps no project of
    // its own; once the project is gone the list of entries is empty.
    azioneMenu = azione(new MenuProgetto([this] {
                            const auto p = modello_.progetto();
                            return p ? modello_.menuProgetto(p) : std::vector<VoceMenu>{};
                        }),
                        this);
    addAction(azioneMenu);
}

// Builds the frame without the project's texts: aggiorna() fills them in right afterwards, so this
// needs no more than the project's id from the model.
void DettaglioProgetto::costruisciCorpo()
{
    corpo = new QWidget(this);
    corpo->setObjectName("corpoProgetto");
    auto* colonna = new QVBoxLayout(corpo);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);

    auto* testata = new QWidget(corpo);
    testata->setObjectName("testataProgetto");
    auto* righe = new QVBoxLayout(testata);
    righe->setContentsMargins(24, 14, 24, 8);
    righe->setSpacing(2);
    titolo = TestoSemplice::etichetta(QString(), testata);
    titolo->setObjectName("titoloPagina");
    titolo->setFont(Tipografia::font(StileTesto::titolo2, QFont::Bold));
    righe->addWidget(titolo);
    sottotitolo = TestoSemplice::etichetta(QString(), testata);
    sottotitolo->setObjectName("sottotitoloPagina");
    tingi(*sottotitolo, RuoloColore::secondario);
    righe->addWidget(sottotitolo);
    colonna->addWidget(testata);

    fascia = new Fascia(corpo);
    fascia->setObjectName("fasciaStato");
    fascia->setFont(Tipografia::font(StileTesto::richiamo));
    auto* fila = new QHBoxLayout(fascia);
    fila->setContentsMargins(16, 8, 16, 8);
    fila->setSpacing(10);
    iconaFascia = new QLabel(fascia);
    iconaFascia->setObjectName("simboloFascia");
    fila->addWidget(iconaFascia, 0, Qt::AlignTop);
    testoFascia = TestoSemplice::etichetta(QString(), fascia);
    testoFascia->setObjectName("testoFascia");
    testoFascia->setWordWrap(true);
    fila->addWidget(testoFascia, 1, Qt::AlignVCenter);
    auto* riattiva = new QPushButton(ModelloDettaglioProgetto::riattiva(), fascia);
    riattiva->setObjectName("riattiva");
    // Looks the project up at the click, because it may have gone since the band was drawn.
    connect(riattiva, &QPushButton::clicked, this, [this] {
        if (const auto p = modello_.progetto())
            modello_.riattiva(p);
    });
    fila->addWidget(riattiva, 0, Qt::AlignVCenter);
    colonna->addWidget(fascia);

    // Keeps the job strip's place between the band and the list, so aggiornaLavoro() can swap the
    // strip without touching the order of the column.
    postoLavoro = new QWidget(corpo);
    postoLavoro->setObjectName("postoLavoro");
    auto* lavoro = new QVBoxLayout(postoLavoro);
    lavoro->setContentsMargins(0, 0, 0, 0);
    colonna->addWidget(postoLavoro);

    divisore = new QSplitter(Qt::Horizontal, corpo);
    divisore->setObjectName("divisoreProgetto");
    divisore->setChildrenCollapsible(false);
    auto* sinistra = new QWidget(divisore);
    sinistra->setObjectName("colonnaElenco");
    auto* elencoColonna = new QVBoxLayout(sinistra);
    elencoColonna->setContentsMargins(0, 0, 0, 0);
    elencoColonna->setSpacing(6);
    elenco_ = new ElencoCompiti(dati_, navigazione_, modello_, sinistra);
    elencoColonna->addWidget(elenco_, 1);
    auto* nuovo = new NuovoCompito(dati_, navigazione_, modello_.progettoID(), sinistra);
    elencoColonna->addWidget(nuovo);
    divisore->addWidget(sinistra);
    pannello = new PannelloLaterale(dati_, navigazione_, divisore);
    divisore->addWidget(pannello);
    // Extra width goes to the list, while the side panel keeps its own when the window grows.
    divisore->setStretchFactor(0, 1);
    divisore->setStretchFactor(1, 0);
    colonna->addWidget(divisore, 1);
    layout()->addWidget(corpo);
}

void DettaglioProgetto::costruisciNonTrovato()
{
    nonTrovato = new QWidget(this);
    nonTrovato->setObjectName("progettoNonTrovato");
    auto* colonna = new QVBoxLayout(nonTrovato);
    colonna->setSpacing(6);
    // One part of the free height goes above the notice and two below: 300 spare pixels leave 100
    // over the symbol and 200 under the text.
    colonna->addStretch(1);
    auto* simbolo = new QLabel(nonTrovato);
    simbolo->setObjectName("simboloNonTrovato");
    Icone::mostra(*simbolo, QString::fromLatin1(ModelloDettaglioProgetto::simboloNonTrovato), RuoloColore::secondario,
                  48);
    simbolo->setProperty("simbolo", QString::fromLatin1(ModelloDettaglioProgetto::simboloNonTrovato));
    colonna->addWidget(simbolo, 0, Qt::AlignHCenter);
    auto* testa = TestoSemplice::etichetta(ModelloFinestra::progettoNonTrovato(), nonTrovato);
    testa->setObjectName("titoloPagina");
    testa->setFont(Tipografia::font(StileTesto::titolo2, QFont::Bold));
    colonna->addWidget(testa, 0, Qt::AlignHCenter);
    auto* sotto = TestoSemplice::etichetta(ModelloFinestra::forseCancellato(), nonTrovato);
    sotto->setObjectName("sottotitoloPagina");
    tingi(*sotto, RuoloColore::secondario);
    colonna->addWidget(sotto, 0, Qt::AlignHCenter);
    colonna->addStretch(2);
    layout()->addWidget(nonTrovato);
}

// Saves come in bursts and a row may be the one that saved: draw once, after it returns.
void DettaglioProgetto::richiediAggiornamento()
{
    // Three signals before control returns to the event loop leave one queued call: the first sets
    // the flag, the other two stop here.
    if (aggiornamentoAtteso)
        return;
    aggiornamentoAtteso = true;
    QMetaObject::invokeMethod(this, &DettaglioProgetto::aggiorna, Qt::QueuedConnection);
}

void DettaglioProgetto::aggiorna()
{
    // Cleared before drawing, so a signal that arrives while the page is being drawn queues
    // another pass and is not lost.
    aggiornamentoAtteso = false;
    const std::shared_ptr<Progetto> p = modello_.progetto();
    if (!p) {
        if (corpo) {
            corpo->hide();
            // Deletion is deferred so that a widget of this body that is still on the call stack
            // survives until control is back in the event loop. The pointers tested elsewhere are
            // cleared at once, so the next steps treat the body as gone.
            corpo->deleteLater();
            corpo = nullptr;
            elenco_ = nullptr;
            pannello = nullptr;
            fasciaLavoro = nullptr;
            // Forgets the type the strip was built for. If the project comes back with the same
            // type, aggiornaLavoro() would otherwise see no change and leave the new body's holder
            // empty.
            tipoFascia.reset();
        }
        if (!nonTrovato)
            costruisciNonTrovato();
        // The actions belong to the page and outlast the body, so they are hidden one by one;
        // aggiornaTestata() and aggiornaLavoro() show them again if the project returns.
        for (QAction* a : actions())
            a->setVisible(false);
        setWindowTitle(QString());
        // Without a project this closes the text sheet and the three questions, whichever are
        // open.
        seguiDialoghi();
        return;
    }
    if (nonTrovato) {
        nonTrovato->hide();
        nonTrovato->deleteLater();
        nonTrovato = nullptr;
    }
    if (!corpo)
        costruisciCorpo();
    setWindowTitle(p->nome);
    aggiornaTestata(*p);
    aggiornaLavoro(*p);
    // The minute the page draws for: rows that look the same within it are kept.
    const QDateTime ora = orologio_.adesso();
    // Cutting off the remainder of a minute turns 10:42:37.250 into 10:42:00.000, so two drawings
    // within the same minute pass the list an equal time.
    elenco_->aggiorna(*p, ora.addMSecs(-(ora.toMSecsSinceEpoch() % 60000)));
    aggiornaPannello(*p);
}

void DettaglioProgetto::aggiornaTestata(const Progetto& p)
{
    const bool lavoro = modello_.conLavoro(p);
    titolo->setText(p.nome);
    // With the job badge in the toolbar the name stands there, beside it.
    titolo->setVisible(!lavoro);
    const QString sotto = ModelloDettaglioProgetto::sottotitolo(p);
    sottotitolo->setText(sotto);
    // Hidden when empty, so the layout gives it neither a row nor spacing.
    sottotitolo->setVisible(!sotto.isEmpty());
    const std::optional<FasciaStato> stato = ModelloDettaglioProgetto::fasciaStato(p);
    fascia->setVisible(stato.has_value());
    if (stato) {
        testoFascia->setText(stato->testo);
        Icone::mostra(*iconaFascia, stato->simbolo, RuoloColore::secondario, 16);
        iconaFascia->setProperty("simbolo", stato->simbolo);
    }
    azioneVista->setVisible(true);
    azioneMenu->setVisible(true);
}

// The badge and the strip both follow the job type, but each remembers the type it was last built
// for. The badge sits in a toolbar action and survives the loss of the body, while the strip goes
// with the body; comparing them separately rebuilds just the one that is out of date. A project
// whose job is not to be shown counts as having no type.
void DettaglioProgetto::aggiornaLavoro(const Progetto& p)
{
    const std::optional<TipoLavoro> tipo = modello_.conLavoro(p) ? p.tipo() : std::nullopt;
    azioneNome->setVisible(tipo.has_value());
    nomeLavoro->setText(p.nome);
    if (tipo != tipoSegno) {
        delete segnoLavoro;
        segnoLavoro = nullptr;
        if (tipo) {
            segnoLavoro = new SegnoLavoro(*tipo, azioneNome->defaultWidget());
            azioneNome->defaultWidget()->layout()->addWidget(segnoLavoro);
        }
        tipoSegno = tipo;
    }
    // An unchanged type keeps the existing strip and whatever state it holds; the name in the
    // toolbar has already been refreshed above.
    if (tipo == tipoFascia)
        return;
    if (fasciaLavoro) {
        // Hidden at once, or the old strip would stand in the holder beside the new one until its
        // deferred deletion.
        fasciaLavoro->hide();
        fasciaLavoro->deleteLater();
        fasciaLavoro = nullptr;
    }
    if (tipo) {
        fasciaLavoro = new FasciaLavoro(dati_, p.id, *tipo, postoLavoro);
        postoLavoro->layout()->addWidget(fasciaLavoro);
    }
    tipoFascia = tipo;
    postoLavoro->setVisible(tipo.has_value());
}

void DettaglioProgetto::aggiornaPannello(const Progetto& p)
{
    // A selection change or a show event can come while the page has no body, and so no panel to
    // fill.
    if (!pannello)
        return;
    const auto scelto = modello_.compitoScelto(p);
    const bool aperto = scelto != nullptr;
    // The callback closes the panel by way of the model, whose state decides whether it is open.
    // It holds the model through a QPointer, so a call that comes after the model's end does
    // nothing.
    pannello->imposta(aperto, scelto ? std::optional<QUuid>(scelto->id) : std::nullopt,
                      [m = QPointer<ModelloDettaglioProgetto>(&modello_)] {
                          if (m)
                              m->impostaPannelloAperto(false);
                      });
    // Only the first opening sets the split, so a width the user drags later is kept. A splitter
    // 1000 pixels wide is divided into 720 and 280; one narrower than 600, as before its first
    // layout, is reckoned as 600, giving 320 and 280, which QSplitter fits to its real width in
    // proportion.
    if (aperto && !pannelloMisurato) {
        pannelloMisurato = true;
        const int tutto = std::max(divisore->width(), 600);
        divisore->setSizes({tutto - 280, 280});
    }
}

void DettaglioProgetto::pubblicaSelezione()
{
    // The property sits on the window, not on this page, so the page may write it only while it
    // counts as shown.
    if (!mostrata)
        return;
    const std::optional<QUuid>& scelta = modello_.selezione();
    // An invalid QVariant removes a dynamic property, so having no selection differs from having a
    // null id.
    window()->setProperty(proprietaSelezione, scelta ? QVariant::fromValue(*scelta) : QVariant());
}

void DettaglioProgetto::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // A window restored after being minimized sends a show event though hideEvent() had left
    // mostrata true. The check keeps each comparsa() paired with one scomparsa().
    if (mostrata)
        return;
    // Set before the calls below: pubblicaSelezione() returns at once while it is false, also when
    // it is reached through a selection change made by comparsa().
    mostrata = true;
    modello_.comparsa();
    pubblicaSelezione();
    if (const auto p = modello_.progetto())
        aggiornaPannello(*p);
}

void DettaglioProgetto::hideEvent(QHideEvent* evento)
{
    QWidget::hideEvent(evento);
    // A spontaneous hide comes from the window system, for instance when the window is minimized;
    // the page then still counts as shown and keeps its selection published.
    if (!mostrata || evento->spontaneous())
        return;
    mostrata = false;
    modello_.scomparsa();
    // Cleared directly, because pubblicaSelezione() does nothing now that mostrata is false.
    window()->setProperty(proprietaSelezione, QVariant());
}

// Brings the dialogs in line with the model: one that is wanted and not open is opened, one that
// is open and no longer wanted is closed. Calling it again with nothing changed has no effect, so
// it can run at every dialoghiCambiati.
void DettaglioProgetto::seguiDialoghi()
{
    const std::shared_ptr<Progetto> p = modello_.progetto();
    seguiFoglio(p);
    const auto chiudi = [](auto& finestra) {
        if (!finestra)
            return;
        auto* vecchia = finestra.data();
        // Cleared before reject(), whose closing callback can change the model and lead back into
        // seguiDialoghi(); the inner call then finds nothing left to close.
        finestra = nullptr;
        // A dialog the user has just dismissed is already hidden and must not be rejected a second
        // time.
        if (vecchia->isVisible())
            vecchia->reject();
    };
    if (!p || !modello_.elencoCreato())
        chiudi(avvisoCreato);
    else if (!avvisoCreato)
        avvisoCreato = DialoghiProgetto::apriDomanda(
            window(),
            {"avvisoCreato", ModelloDettaglioProgetto::titoloCreato(), modello_.messaggioCreato(),
             ModelloDettaglioProgetto::apriPromemoria(), ModelloDettaglioProgetto::piuTardi(), false,
             [this] { modello_.apriPromemoriaDaAvviso(); }, [this] { modello_.chiudiCreato(); }});
    if (!p || !modello_.erroreCondivisione())
        chiudi(avvisoErrore);
    else if (!avvisoErrore)
        avvisoErrore = DialoghiProgetto::apriDomanda(window(),
                                                     {"avvisoErrore", ModelloDettaglioProgetto::titoloErrore(),
                                                      *modello_.erroreCondivisione(), ModelloDettaglioProgetto::ok(),
                                                      std::nullopt, false, [] {}, [this] { modello_.chiudiErrore(); }});
    if (!p || !modello_.chiediStop())
        chiudi(domandaStop);
    else if (!domandaStop)
        domandaStop = DialoghiProgetto::apriDomanda(
            window(),
            {"domandaStop", ModelloDettaglioProgetto::titoloStop(*p), ModelloDettaglioProgetto::messaggioStop(*p),
             ModelloDettaglioProgetto::smettiDiCondividere(), ModelloDettaglioProgetto::annulla(), true,
             [this] {
                 // The question can stay open for a long time, so the project is looked up again
                 // at confirmation instead of being held by the callback.
                 if (const auto vivo = modello_.progetto())
                     modello_.confermaStop(vivo);
             },
             [this] { modello_.chiudiStop(); }});
}

void DettaglioProgetto::seguiFoglio(const std::shared_ptr<Progetto>& p)
{
    // One text sheet serves three requests, told apart by the model's flags. If more than one were
    // set, renaming would come before abbreviations, and abbreviations before saving a template.
    const bool aperto = p && (modello_.rinomina() || modello_.abbrevia() || modello_.salvaModello());
    if (!aperto) {
        if (foglio) {
            QDialog* vecchio = foglio;
            // As with the questions, the member is cleared before reject() so that a nested call
            // does not close the same sheet again.
            foglio = nullptr;
            if (vecchio->isVisible())
                vecchio->reject();
        }
        return;
    }
    // An open sheet is left alone, so a repeated signal does not replace it while the user is
    // typing.
    if (foglio)
        return;
    DialoghiProgetto::FoglioTesto f;
    f.testo = modello_.testoFoglio();
    f.testoCambiato = [this](const QString& testo) { modello_.impostaTestoFoglio(testo); };
    f.chiuso = [this] { modello_.chiudiFoglio(); };
    // Turns a model method into a callback that finds the project when it runs and does nothing if
    // it has gone. The inner lambda copies the method pointer, since the parameter no longer
    // exists when the sheet is confirmed.
    const auto conProgetto = [this](void (ModelloDettaglioProgetto::*fai)(const std::shared_ptr<Progetto>&)) {
        return [this, fai] {
            if (const auto vivo = modello_.progetto())
                (modello_.*fai)(vivo);
        };
    };
    if (modello_.rinomina()) {
        f.titolo = ModelloDettaglioProgetto::titoloRinomina();
        f.campo = ModelloDettaglioProgetto::campoRinomina();
        f.conferma = ModelloDettaglioProgetto::pulsanteRinomina();
        // Worked out from the model at every call, so the answer follows the text that
        // testoCambiato has stored there. With the project gone it answers false, without a note.
        f.verifica = [this]() -> std::pair<bool, std::optional<QString>> {
            const auto vivo = modello_.progetto();
            if (!vivo)
                return {false, std::nullopt};
            return {modello_.rinominaAbilitata(*vivo), modello_.notaRinomina(*vivo)};
        };
        f.confermato = conProgetto(&ModelloDettaglioProgetto::confermaRinomina);
    } else if (modello_.abbrevia()) {
        f.titolo = ModelloDettaglioProgetto::titoloAbbreviazioni();
        f.campo = ModelloDettaglioProgetto::campoAbbreviazioni();
        f.conferma = ModelloDettaglioProgetto::salva();
        // The first value is always true here, unlike in the other two cases: no text is refused,
        // and the note is a fixed one.
        f.verifica = [] {
            return std::pair{true, std::optional<QString>(ModelloDettaglioProgetto::messaggioAbbreviazioni())};
        };
        f.confermato = conProgetto(&ModelloDettaglioProgetto::confermaAbbreviazioni);
    } else {
        f.titolo = ModelloDettaglioProgetto::titoloModello();
        f.campo = ModelloDettaglioProgetto::campoModello();
        f.conferma = ModelloDettaglioProgetto::salva();
        f.verifica = [this] {
            return std::pair{modello_.salvaModelloAbilitato(),
                             std::optional<QString>(ModelloDettaglioProgetto::messaggioModello())};
        };
        f.confermato = conProgetto(&ModelloDettaglioProgetto::confermaModello);
    }
    foglio = DialoghiProgetto::apriTesto(window(), f);
}
