/*
 * Keeps the window's content in step with the navigation state. Buttons and dialogs write their
 * requests into the navigation object, its change signals call the matching segui function, and
 * that function opens, keeps or closes a page, question or sheet. Saved data, preferences and the
 * clock take a second path: they ask for a redraw, which is queued so that a burst ends in one
 * drawing. The constructor must make the dashboard, the stack, the toast and the toolbar before
 * the first draw, since the update functions use them without testing for null.
 */
#include "Zelbrani/Viste/FinestraPrincipale.h"

#include "Zelbrani/ModelliVista/ModelloFinestra.h"
#include "Zelbrani/ModelliVista/OrologioMinuti.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/Accessibili.h"
#include "Zelbrani/Viste/Apribile.h"
#include "Zelbrani/Viste/CatenaTab.h"
#include "Zelbrani/Viste/ChecklistViste/PaginaListe.h"
#include "Zelbrani/Viste/Cruscotto/AvvisiArchivio.h"
#include "Zelbrani/Viste/Cruscotto/AvvisoSpunta.h"
#include "Zelbrani/Viste/Cruscotto/Cruscotto.h"
#include "Zelbrani/Viste/Cruscotto/DialoghiFinestra.h"
#include "Zelbrani/Viste/Cruscotto/NuovoProgetto.h"
#include "Zelbrani/Viste/Cruscotto/PilaPagine.h"
#include "Zelbrani/Viste/DaSmistare/DaSmistare.h"
#include "Zelbrani/Viste/DettaglioProgetto/DettaglioProgetto.h"
#include "Zelbrani/Viste/Foglio.h"
#include "Zelbrani/Viste/Importa/Importa.h"
#include "Zelbrani/Viste/SchedaGrande/SchedaGrande.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// What tells two pages of the path apart in the stack.
QString chiaveDi(const Navigazione::Pagina& pagina)
{
    switch (pagina.tipo) {
    case Navigazione::Pagina::Tipo::progetto:
        // The id is part of the key, so two projects in the path count as two pages, while the
        // inbox and the lists have one fixed key each. creaPagina compares keys made by this same
        // function, so a change here needs none there.
        return QStringLiteral("progetto:") + pagina.id.toString(QUuid::WithoutBraces);
    case Navigazione::Pagina::Tipo::daSmistare:
        return QStringLiteral("daSmistare");
    case Navigazione::Pagina::Tipo::liste:
        return QStringLiteral("liste");
    }
    // Reached only by a value outside the enumerators; with no default above, a compiler that
    // warns about unhandled enumerators can point here when a kind of page is added.
    return {};
}

// Closed now and forgotten at once: the dialog itself goes only at the next turn of the loop,
// and a new request must not take it for the open one.
template <class T>
void chiudi(QPointer<T>& finestra)
{
    // The pointer must be full on entry. It is emptied before reject, because reject runs the
    // dialog's finished handlers at once and they may lead back into the segui function that
    // called this.
    T* vecchia = finestra;
    finestra = nullptr;
    vecchia->reject();
}

QWidget* distanziatore(QWidget* genitore)
{
    // A bare widget without a layout has an invalid size hint, and posaMarchio recognises the
    // spacer by that.
    auto* vuoto = new QWidget(genitore);
    vuoto->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return vuoto;
}

} // namespace

FinestraPrincipale::FinestraPrincipale(Dati& dati, Navigazione& navigazione, QMainWindow& finestra,
                                       QSettings& impostazioni, OrologioMinuti& orologio)
    : QWidget(&finestra)
    , dati_(dati)
    , navigazione_(navigazione)
    , impostazioni_(impostazioni)
    , orologio_(orologio)
{
    Accessibili::installa();
    // Asked anew at each call, not stored as a result. The lambda refers to the data object
    // itself, which therefore has to outlive this window.
    conImportatore = [&dati] { return dati.importatore != nullptr; };
    setObjectName("finestraPrincipale");
    finestra.setMinimumSize(720, 520);
    finestra.setWindowTitle(Cruscotto::titoloFinestra(dati_.datiDiProva));
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    colonna->addWidget(new AvvisiArchivio(dati, this));
    radice = new Cruscotto(azioniCruscotto(), &dati);
    // The stack knows its pages only by key; the callback turns a key back into a widget.
    pila = new PilaPagine(
        radice, [this](const QString& chiave) { return creaPagina(chiave); }, this);
    colonna->addWidget(pila, 1);
    // A child of this widget but not an item of the column, so showing it does not push the pages.
    avviso = new AvvisoSpunta(this);
    connect(avviso, &AvvisoSpunta::annulla, &navigazione, &Navigazione::annullaUltimaSpunta);
    costruisciBarra(finestra);
    finestra.setCentralWidget(this);

    connect(&navigazione, &Navigazione::percorsoCambiato, this, &FinestraPrincipale::seguiPercorso);
    connect(&navigazione, &Navigazione::spuntaRecenteCambiata, this, &FinestraPrincipale::seguiAvviso);
    connect(&navigazione, &Navigazione::cancellaRichiestaCambiata, this, &FinestraPrincipale::seguiCancella);
    connect(&navigazione, &Navigazione::aspettoRichiestoCambiato, this, &FinestraPrincipale::seguiAspetto);
    // The field's edits go into navigation and come back through this signal. Setting the same
    // text again would throw the cursor to the end while the user types in the middle, hence the
    // comparison.
    connect(&navigazione, &Navigazione::testoAspettoCambiato, this, [this] {
        if (auto* campo = domandaAspetto ? domandaAspetto->findChild<QLineEdit*>("testoAspetto") : nullptr;
            campo && campo->text() != navigazione_.testoAspetto())
            campo->setText(navigazione_.testoAspetto());
    });
    connect(&navigazione, &Navigazione::schedaApertaCambiata, this, &FinestraPrincipale::seguiScheda);
    connect(&navigazione, &Navigazione::mostraNuovoProgettoCambiato, this, &FinestraPrincipale::seguiNuovoProgetto);
    connect(&navigazione, &Navigazione::mostraImportaCambiato, this, &FinestraPrincipale::seguiImporta);
    // A failed save is drawn too: the rollback may have put back what the view showed before.
    connect(dati_.archivio.get(), &Archivio::salvato, this, &FinestraPrincipale::richiediAggiornamento);
    connect(dati_.archivio.get(), &Archivio::ripristinato, this, &FinestraPrincipale::richiediAggiornamento);
    connect(dati_.archivio.get(), &Archivio::ultimoErroreCambiato, this, &FinestraPrincipale::richiediAggiornamento);
    connect(&dati, &Dati::problemaArchivioCambiato, this, &FinestraPrincipale::richiediAggiornamento);
    connect(dati_.vista.get(), &PreferenzeVista::versioneCambiata, this, &FinestraPrincipale::richiediAggiornamento);
    // The dashboard is given the current time at each draw, so it has to be redrawn as minutes
    // pass even when no data changes.
    connect(&orologio, &OrologioMinuti::minuto, this, &FinestraPrincipale::richiediAggiornamento);

    // Called directly, not queued: the toolbar buttons have no text until this first draw. The
    // path is followed by hand as well, because one set before the connections above sends no
    // signal here.
    aggiorna();
    seguiPercorso();
    // Requests made before the window existed open once it is on screen.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Each of these returns without opening anything when its request is absent, so all
            // five can be called blindly.
            seguiCancella();
            seguiAspetto();
            seguiScheda();
            seguiNuovoProgetto();
            seguiImporta();
        },
        Qt::QueuedConnection);
}

AzioniCruscotto FinestraPrincipale::azioniCruscotto()
{
    AzioniCruscotto azioni;
    azioni.navigazione = &navigazione_;
    return azioni;
}

// The order of the bar is back button, spacer, then the three text buttons. seguiPercorso counts
// on it: it finds the left place from the back action and the right place by counting the buttons
// from the end, so an item added after them would shift the page's actions.
void FinestraPrincipale::costruisciBarra(QMainWindow& finestra)
{
    barra = new QToolBar(&finestra);
    barra->setObjectName("barraPrincipale");
    barra->setMovable(false);
    barra->setFloatable(false);
    // Neither the window's toolbar menu nor a right click on the bar can hide it, and with it the
    // only back button made here.
    barra->toggleViewAction()->setVisible(false);
    barra->setContextMenuPolicy(Qt::PreventContextMenu);
    // Icons as tall as the text, so the bar keeps its height when the back button comes and goes.
    barra->setIconSize(QSize(16, 16));
    indietro = new QToolButton(barra);
    indietro->setObjectName("indietro");
    indietro->setAutoRaise(true);
    indietro->setIcon(Icone::icona(QStringLiteral("chevron.left"), RuoloColore::primario, 16));
    indietro->setAccessibleName(ModelloFinestra::indietro());
    connect(indietro, &QToolButton::clicked, this, [this] {
        // Works on a copy and hands the whole path back: project then inbox becomes project alone.
        // removeLast needs a non-empty list, so a click on an empty path must skip it.
        QList<Navigazione::Pagina> percorso = navigazione_.percorso();
        if (!percorso.isEmpty())
            percorso.removeLast();
        navigazione_.impostaPercorso(percorso);
    });
    // A widget in a toolbar shows and hides through its action.
    Apribile::conAnello(*indietro, 4);
    azioneIndietro = barra->addWidget(indietro);
    barra->addWidget(distanziatore(barra));
    // The brand mark sits at the centre of the bar, whatever stands left and right of it.
    marchio = new QLabel(ModelloFinestra::marchio(), barra);
    // The mark is a plain child of the bar, not one of its actions, so the toolbar's layout
    // neither moves nor sizes it; posaMarchio does the moving.
    marchio->setObjectName("marchioTembrix");
    marchio->setTextFormat(Qt::PlainText);
    marchio->setFont(Tipografia::font(StileTesto::intestazione, QFont::Bold));
    marchio->setAccessibleName(ModelloFinestra::marchio());
    // With no layout to size it, the label must take its size from its text here, after the font
    // is set; posaMarchio centres it by that size.
    marchio->adjustSize();
    barra->installEventFilter(this);
    // Matched to the buttons by index, so this order must be the one ModelloFinestra::pulsanti
    // uses. The first two replace the whole path instead of adding to it, so one step back from
    // there is the dashboard.
    const std::array<std::function<void()>, 3> azioni{
        [this] { navigazione_.impostaPercorso({Navigazione::Pagina::liste()}); },
        [this] { navigazione_.impostaPercorso({Navigazione::Pagina::daSmistare()}); },
        [this] { navigazione_.apriCattura(); },
    };
    // Only the object names are taken from this call, so its arguments are placeholders;
    // aggiornaBarra sets the titles with the real ones.
    const auto testi = ModelloFinestra::pulsanti(false, 0);
    for (std::size_t i = 0; i < pulsanti.size(); ++i) {
        pulsanti[i] = new QToolButton(barra);
        pulsanti[i]->setObjectName(testi[i].nome);
        pulsanti[i]->setToolButtonStyle(Qt::ToolButtonTextOnly);
        connect(pulsanti[i], &QToolButton::clicked, this, azioni[i]);
        Apribile::conAnello(*pulsanti[i], 4);
        barra->addWidget(pulsanti[i]);
    }
    finestra.addToolBar(Qt::TopToolBarArea, barra);
}

bool FinestraPrincipale::eventFilter(QObject* oggetto, QEvent* evento)
{
    // The filter runs before the bar has handled the event, when its items still have their old
    // places. The queued call measures them afterwards.
    if (oggetto == barra && (evento->type() == QEvent::Resize || evento->type() == QEvent::LayoutRequest))
        QMetaObject::invokeMethod(this, &FinestraPrincipale::posaMarchio, Qt::QueuedConnection);
    return QWidget::eventFilter(oggetto, evento);
}

// The mark stands at the centre of the bar and yields when the bar's items need its place.
void FinestraPrincipale::posaMarchio()
{
    // The mark is a child of the bar, so this rectangle and the items' geometry share coordinates.
    // In a bar 720 wide a mark 80 wide starts at x 320. Items are widened by 8 pixels on both
    // sides: one covering 255 to 314 then reaches 322, touches the mark and hides it.
    const QRect posto(QPoint((barra->width() - marchio->width()) / 2, (barra->height() - marchio->height()) / 2),
                      marchio->size());
    bool libero = true;
    for (QAction* azione : barra->actions()) {
        const QWidget* voce = barra->widgetForAction(azione);
        // The spacers have no size of their own and give way.
        if (voce && voce != marchio && voce->isVisible() && voce->sizeHint().isValid()
            && voce->geometry().adjusted(-8, 0, 8, 0).intersects(posto))
            libero = false;
    }
    // Moved even when it is about to be hidden, so it is already in place when room returns.
    marchio->move(posto.topLeft());
    marchio->setVisible(libero);
}

// Looks the key up in the current path instead of parsing it, so the project's id comes from the
// page itself. The path must therefore still hold the page when the stack asks for it.
QWidget* FinestraPrincipale::creaPagina(const QString& chiave)
{
    for (const auto& pagina : navigazione_.percorso()) {
        if (chiaveDi(pagina) != chiave)
            continue;
        switch (pagina.tipo) {
        case Navigazione::Pagina::Tipo::progetto: {
            auto* dettaglio = new DettaglioProgetto(dati_, navigazione_, pagina.id, orologio_);
            // A project page may change its title while it is showing, and the window's title has
            // to follow without a change of path.
            connect(dettaglio, &QWidget::windowTitleChanged, this, &FinestraPrincipale::seguiTitolo);
            return dettaglio;
        }
        case Navigazione::Pagina::Tipo::daSmistare:
            // The page gets a function, not the pointer, because the application sets the public
            // scorciatoia member only after this window is constructed.
            return new DaSmistare(
                dati_, [this]() -> const ScorciatoiaCattura* { return scorciatoia; }, orologio_);
        case Navigazione::Pagina::Tipo::liste:
            return new PaginaListe(dati_);
        }
    }
    // A key no longer in the path gives an empty page instead of null. It has no title and no
    // actions, so the code that reads those from the current page still works.
    return new QWidget;
}

// Saves come in bursts and a row may be the one that saved: draw once, after it returns.
void FinestraPrincipale::richiediAggiornamento()
{
    // Three saves in a row set the flag once and queue one draw; the other two return here.
    if (aggiornamentoAtteso)
        return;
    aggiornamentoAtteso = true;
    QMetaObject::invokeMethod(this, &FinestraPrincipale::aggiorna, Qt::QueuedConnection);
}

void FinestraPrincipale::aggiorna()
{
    // Lowered before drawing, so a change reported during the draw queues another one instead of
    // being lost.
    aggiornamentoAtteso = false;
    radice->aggiorna(dati_.archivio.get(), orologio_.adesso(), *dati_.vista);
    aggiornaBarra();
}

void FinestraPrincipale::aggiornaBarra()
{
    // The titles depend on the photo and video preference and on the number of items in the inbox,
    // so they are recomputed at every redraw.
    const auto testi =
        ModelloFinestra::pulsanti(dati_.vista->strumentiFotoVideo(), qint64(dati_.archivio->daSmistare().size()));
    for (std::size_t i = 0; i < pulsanti.size(); ++i) {
        pulsanti[i]->setText(testi[i].titolo);
        pulsanti[i]->setAccessibleName(Accessibili::senzaSimboli(testi[i].titolo));
        pulsanti[i]->setToolTip(testi[i].suggerimento);
    }
}

void FinestraPrincipale::seguiPercorso()
{
    QStringList chiavi;
    for (const auto& pagina : navigazione_.percorso())
        chiavi.append(chiaveDi(pagina));
    // The stack moves first: the actions, the title and the toast below are all taken from the
    // page that is now on top.
    pila->segui(chiavi);
    // An empty path is the dashboard, which has nothing to go back to.
    azioneIndietro->setVisible(!chiavi.isEmpty());
    // The page on top lends its own actions to the toolbar while it shows.
    for (QAction* azione : std::as_const(azioniPagina))
        barra->removeAction(azione);
    azioniPagina = pila->currentWidget()->actions();
    // Those marked for the navigation place stand at the left, after the back button.
    for (QAction* azione : std::as_const(azioniPagina)) {
        // Read again at each turn, because every insertion shifts the positions. With only the
        // five fixed items, a marked action goes before index 0 + 1, the spacer, and any other
        // before index 5 - 3 = 2, the first text button.
        const QList<QAction*> tutte = barra->actions();
        QAction* prima = azione->property("navigazione").toBool() ? tutte.at(tutte.indexOf(azioneIndietro) + 1)
                                                                  : tutte.at(tutte.size() - int(pulsanti.size()));
        barra->insertAction(prima, azione);
        // A toolbar makes its buttons unreachable by Tab; the keyboard reaches these too.
        if (QWidget* pulsante = barra->widgetForAction(azione)) {
            // Tab alone, so a mouse click does not take the focus away from the page.
            pulsante->setFocusPolicy(Qt::TabFocus);
            // An action that brings its own widget can return with a focus ring already on it; the
            // check keeps it from getting a second.
            if (!pulsante->findChild<QWidget*>(QStringLiteral("anelloFuoco"), Qt::FindDirectChildrenOnly))
                Apribile::conAnello(*pulsante, 4);
        }
    }
    // Made as the page shows, they would come last: Tab reads the tool bar left to right.
    std::vector<QWidget*> fila;
    // The test is on the Tab bit, so widgets with a wider policy such as StrongFocus count too,
    // while the spacer, which takes no focus, is left out.
    for (QAction* azione : barra->actions())
        if (QWidget* pulsante = barra->widgetForAction(azione); pulsante && (pulsante->focusPolicy() & Qt::TabFocus))
            fila.push_back(pulsante);
    CatenaTab::lega(fila);
    // Both depend on the page on top: the title is the page's own, and the toast is told whether a
    // project is open. A change of path alone must therefore refresh them.
    seguiTitolo();
    seguiAvviso();
}

// The page on top names the window; the dashboard and the pages without a name keep its own.
void FinestraPrincipale::seguiTitolo()
{
    const QString titolo = pila->currentWidget()->windowTitle();
    window()->setWindowTitle(titolo.isEmpty() ? Cruscotto::titoloFinestra(dati_.datiDiProva) : titolo);
}

void FinestraPrincipale::seguiAvviso()
{
    if (const auto& spunta = navigazione_.spuntaRecente())
        avviso->mostra(spunta->titolo, navigazione_.progettoAperto().has_value());
    else
        avviso->nascondi();
}

void FinestraPrincipale::seguiCancella()
{
    // The token tells one request from the next. If question A is open and navigation now holds B,
    // the tokens differ, A is closed and B opens in the same call. With the same token the open
    // question stays; with no request it is closed and nothing follows.
    const auto& richiesta = navigazione_.cancellaRichiesta();
    if (domandaCancella && (!richiesta || domandaCancella->property("gettone").toUuid() != richiesta->gettone))
        chiudi(domandaCancella);
    if (!richiesta || domandaCancella)
        return;
    // Copied by value for the callback: richiesta refers to navigation's own state, which may have
    // changed or gone by the time the question is answered.
    const QUuid gettone = richiesta->gettone;
    domandaCancella = DialoghiFinestra::apriCancella(
        window(), richiesta->titolo, [this] { navigazione_.confermaCancella(); },
        [this, gettone] {
            // If closing question A runs this while B is already requested, the token differs and
            // B's request survives.
            if (navigazione_.cancellaRichiesta() && navigazione_.cancellaRichiesta()->gettone == gettone)
                navigazione_.impostaCancellaRichiesta(std::nullopt);
        });
    domandaCancella->setProperty("gettone", gettone);
}

void FinestraPrincipale::seguiAspetto()
{
    const auto& richiesta = navigazione_.aspettoRichiesto();
    if (domandaAspetto && (!richiesta || domandaAspetto->property("gettone").toUuid() != richiesta->gettone))
        chiudi(domandaAspetto);
    if (!richiesta || domandaAspetto)
        return;
    const QUuid gettone = richiesta->gettone;
    // Whether the request this dialog was opened for is still the current one. Both confirming and
    // withdrawing ask it, so a dialog that was replaced cannot act on its successor's request.
    const auto propria = [this, gettone] {
        return navigazione_.aspettoRichiesto() && navigazione_.aspettoRichiesto()->gettone == gettone;
    };
    // Filled by position: text edits, confirmation, withdrawal. The text is stored at each edit,
    // so the confirmation carries none.
    DialoghiFinestra::AzioniAspetto azioni{
        [this](const QString& testo) { navigazione_.impostaTestoAspetto(testo); },
        [this, propria] {
            if (propria())
                navigazione_.confermaAspetto();
        },
        [this, propria] {
            if (propria())
                navigazione_.impostaAspettoRichiesto(std::nullopt);
        },
    };
    // Starts from the text navigation holds, and the token set afterwards is what the next call
    // compares.
    domandaAspetto = DialoghiFinestra::apriAspetto(window(), richiesta->titolo, navigazione_.testoAspetto(), azioni);
    domandaAspetto->setProperty("gettone", gettone);
}

void FinestraPrincipale::seguiScheda()
{
    // Here the task's id does the token's work: asking again for the task already shown keeps its
    // sheet, another id closes it and opens a new one.
    const auto id = navigazione_.schedaAperta();
    if (scheda && (!id || scheda->property("compito").toUuid() != *id))
        chiudi(scheda);
    if (!id || scheda)
        return;
    // Serves both callbacks of the sheet. When the sheet for task 1 is closed because task 2 was
    // requested, the open id is already 2, so the comparison leaves it alone.
    const auto chiusa = [this, id] {
        if (navigazione_.schedaAperta() == id)
            navigazione_.impostaSchedaAperta(std::nullopt);
    };
    scheda = SchedaGrande::inFoglio(window(), dati_, navigazione_, *id, chiusa, chiusa);
    scheda->setProperty("compito", *id);
}

void FinestraPrincipale::seguiNuovoProgetto()
{
    // The request is a plain yes or no, so an open sheet is never replaced by another, only kept
    // or closed.
    const bool richiesto = navigazione_.mostraNuovoProgetto();
    if (nuovoProgetto && !richiesto)
        chiudi(nuovoProgetto);
    if (!richiesto || nuovoProgetto)
        return;
    auto* foglio = new NuovoProgetto(dati_, window());
    nuovoProgetto = foglio;
    connect(foglio, &QDialog::finished, this, [this, foglio] {
        // Emptied before navigation is told, since its signal leads back to seguiNuovoProgetto,
        // which would otherwise try to close a sheet that has just finished. The comparison spares
        // a newer sheet.
        if (nuovoProgetto == foglio)
            nuovoProgetto = nullptr;
        navigazione_.impostaMostraNuovoProgetto(false);
    });
    // Attached before opening, so that the first show is already placed. open returns at once, and
    // the result arrives through finished.
    Foglio::attacca(*foglio);
    foglio->open();
}

void FinestraPrincipale::seguiImporta()
{
    const bool richiesto = navigazione_.mostraImporta();
    if (importa && !richiesto)
        chiudi(importa);
    if (!richiesto || importa)
        return;
    importa = new FoglioImporta(dati_, window());
    // finished comes for acceptance and rejection alike, so the request is withdrawn however the
    // sheet ends.
    connect(importa, &QDialog::finished, this, [this] { navigazione_.impostaMostraImporta(false); });
    Foglio::attacca(*importa);
    importa->open();
}

void FinestraPrincipale::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Queued so that the window finishes showing before a sheet can open over it. It runs at every
    // show; the settings passed to the model hold what is remembered between them.
    QMetaObject::invokeMethod(this, &FinestraPrincipale::proponiImportazione, Qt::QueuedConnection);
}

void FinestraPrincipale::proponiImportazione()
{
    // The proposal waits for the access questions of the first start: one window at a time.
    if (dati_.domande && !dati_.domande->coda().vuota()) {
        // The connection serves once, then this function starts over and tests the queue again, so
        // questions added meanwhile make it wait once more.
        connect(&dati_.domande->coda(), &agenda::CodaDomande::svuotata, this, &FinestraPrincipale::proponiImportazione,
                Qt::SingleShotConnection);
        return;
    }
    // The count is passed as a function, so the store is read only if the model calls it. A yes
    // only sets the navigation flag; seguiImporta opens the sheet.
    if (ModelloFinestra::proponiImportazione(conImportatore(), impostazioni_, [this] { return contaProgetti(); }))
        navigazione_.impostaMostraImporta(true);
}

std::optional<qint64> FinestraPrincipale::contaProgetti() const
{
    // A store that cannot be read gives no value, which stays distinct from a count of zero
    // projects.
    try {
        return qint64(dati_.archivio->tuttiIProgetti().size());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
