/*
 * Builds the menu bar and keeps its items in step with the program. The constructor makes the
 * menus in bar order; the builders connect the signals that can change their items and set the
 * starting state. On each signal a refresh function reads the state anew from the shared services.
 * Shortcuts work with the menus closed, so the items must be right even when nobody opens a menu.
 * The Task menu and the project part of the View menu are refilled in place, while the other items
 * stay and change their text, keys, visibility or enabling.
 */
#include "Zelbrani/ComandiZelbrani.h"

#include "Zelbrani/Servizi/Aggiornamenti.h"
#include "Zelbrani/Servizi/FinestrellaCattura.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "Zelbrani/Servizi/ScorciatoiaCattura.h"
#include "Zelbrani/Servizi/StatoAggiunta.h"
#include "Zelbrani/Viste/AnnullaRipeti.h"
#include "Zelbrani/Viste/MenuVista.h"
#include "Zelbrani/Viste/Scorciatoie.h"
#include "ZelbraniKit/Lavori/SceltaAggiunta.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QTextEdit>
#include <QUrl>

namespace {

// The menu owns the item and is also the context of the connection, so the action cannot run after
// the menu is gone. An empty key sequence means no shortcut.
QAction* voce(QMenu& menu, const QString& testo, const QKeySequence& tasti, std::function<void()> azione)
{
    QAction* a = menu.addAction(testo);
    a->setShortcut(tasti);
    QObject::connect(a, &QAction::triggered, &menu, std::move(azione));
    return a;
}

// What the editing items may do to the focused widget.
struct StatoTesto {
    // The statoDi functions fill these by position, so a new or moved field must be changed there
    // too.
    bool annulla = false;
    bool ripeti = false;
    bool taglia = false;
    bool copia = false;
    bool incolla = false;
    bool tutto = false;
};

bool appuntiConTesto()
{
    // A clipboard that holds only a picture gives an empty text, so Paste stays off.
    return !QGuiApplication::clipboard()->text().isEmpty();
}

// A field that hides its text, such as a password, allows neither cut nor copy, though paste still
// works. A read-only field with a selection allows copy but not cut.
StatoTesto statoDi(const QLineEdit& riga)
{
    const bool scrivibile = !riga.isReadOnly();
    const bool visibile = riga.echoMode() == QLineEdit::Normal;
    const bool scelto = riga.hasSelectedText();
    return {riga.isUndoAvailable(), riga.isRedoAvailable(),          scrivibile && visibile && scelto,
            visibile && scelto,     scrivibile && appuntiConTesto(), !riga.text().isEmpty()};
}

// Serves QTextEdit and QPlainTextEdit, which have these functions alike but no common base that
// declares them. The document's undo state knows nothing of read-only, so the editor's flag is
// added here.
template <typename Editor>
StatoTesto statoDi(const Editor& editor)
{
    const bool scrivibile = !editor.isReadOnly();
    const bool scelto = editor.textCursor().hasSelection();
    const QTextDocument& documento = *editor.document();
    return {scrivibile && documento.isUndoAvailable(),
            scrivibile && documento.isRedoAvailable(),
            scrivibile && scelto,
            scelto,
            scrivibile && appuntiConTesto(),
            !documento.isEmpty()};
}

StatoTesto statoDelFuoco(const QWidget* widget)
{
    if (const auto* riga = qobject_cast<const QLineEdit*>(widget))
        return statoDi(*riga);
    if (const auto* testo = qobject_cast<const QTextEdit*>(widget))
        return statoDi(*testo);
    if (const auto* piano = qobject_cast<const QPlainTextEdit*>(widget))
        return statoDi(*piano);
    // No focus or a widget of another kind: all the editing states are false. A null pointer
    // passes through the casts as null.
    return {};
}

// Empties a menu that is rebuilt while one of its own items may still be running: its
// items and submenus go once control is back in the event loop.
// A menu title with its first letter as the Alt access key; the titles start with
// different letters in every language of the program.
QString conTastoDAccesso(const QString& titolo)
{
    // "File" becomes "&File"; menu() takes the sign out again when it looks for a title.
    return QStringLiteral("&") + titolo;
}

void svuota(QMenu& menu)
{
    // actions() returns a copy, so removing inside the loop is fine. Items leave the menu at once
    // and are deleted later, so a refill that follows starts from an empty menu.
    for (QAction* a : menu.actions()) {
        menu.removeAction(a);
        // Only what this menu owns is deleted; a submenu or item with another parent is just taken
        // out.
        if (a->menu() && a->menu()->parent() == &menu)
            a->menu()->deleteLater();
        if (a->parent() == &menu)
            a->deleteLater();
    }
}

// The checklists page's name, as the photo and video tools call it.
QString nomeListe(bool strumentiFotoVideo)
{
    return strumentiFotoVideo ? localizza("Kit attrezzatura") : localizza("Liste");
}

// The same three classes are told apart in statoDelFuoco and seguiFuoco, so a new kind of editor
// must be added in all three places. Null gives false.
bool modificabile(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget)
        || qobject_cast<const QPlainTextEdit*>(widget);
}

} // namespace

ComandiZelbrani::ComandiZelbrani(QMenuBar& menuBar, Parti servizi, Azioni comandi, QString guide,
                                 std::function<QStringList()> lingue)
    : QObject(&menuBar)
    , barra(menuBar)
    , parti(std::move(servizi))
    , azioni(std::move(comandi))
    , cartellaGuide_(std::move(guide))
    , lingue_(std::move(lingue))
{
    // The order of these calls is the order of the titles on the bar.
    costruisciKolva();
    costruisciFile();
    costruisciModifica();
    costruisciVista();
    costruisciTask();
    costruisciAiuto();
    if (QWidget* finestra = barra.window()) {
        // The focused task is a dynamic property of the window, and this filter is how its changes
        // are noticed. The window is looked up once, so the bar must already be in it when this
        // object is made.
        finestra->installEventFilter(this);
        // F10 opens the first menu, as on the Linux desktops; the arrows go on from there.
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), finestra);
        connect(f10, &QShortcut::activated, this, [this] {
            if (!barra.actions().isEmpty())
                barra.setActiveAction(barra.actions().first());
        });
    }
}

bool ComandiZelbrani::eventFilter(QObject* oggetto, QEvent* evento)
{
    // The type is tested first because the cast holds only for that kind of event. The event then
    // goes on its usual way.
    if (evento->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent*>(evento)->propertyName() == compitoInLista)
        aggiornaTask();
    return QObject::eventFilter(oggetto, evento);
}

void ComandiZelbrani::mostra()
{
    // Calling an empty std::function throws, and this hook may be left unset.
    if (azioni.mostraPrincipale)
        azioni.mostraPrincipale();
}

std::optional<QString> ComandiZelbrani::guida(LinguaModelli lingua, const QString& cartella)
{
    // Any value other than English takes the Italian file name. When that file is missing the
    // other language is not tried: the answer is none.
    const QString nome = lingua == LinguaModelli::inglese ? QStringLiteral("Tembrix Kolva Guide")
                                                          : QStringLiteral("Guida di Tembrix Kolva");
    const QString percorso = cartella + QLatin1Char('/') + nome + QStringLiteral(".pdf");
    if (!QFileInfo(percorso).isFile())
        return std::nullopt;
    return percorso;
}

QStringList ComandiZelbrani::linguePreferite()
{
    return QLocale::system().uiLanguages();
}

std::optional<QString> ComandiZelbrani::guidaPreferita() const
{
    // The languages are asked for on every call, so a change in their order counts the next time.
    return guida(LinguaModelli::da(lingue_()), cartellaGuide_);
}

QString ComandiZelbrani::cartellaGuide()
{
    // Relative to the executable: a program in /usr/bin looks in /usr/share/kolva.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/kolva"));
}

bool ComandiZelbrani::aggiungendo() const
{
    return parti.vista.strumentiFotoVideo() && parti.aggiunta.qualcunaAperta();
}

QMenu* ComandiZelbrani::menu(const QString& titolo) const
{
    for (QAction* a : barra.actions()) {
        // The visible title is the key, so a caller must pass the same localized text the menu was
        // built with. A bar item without a menu is skipped, and no match gives null.
        if (a->menu() && QString(a->text()).remove(u'&') == titolo)
            return a->menu();
    }
    return nullptr;
}

void ComandiZelbrani::costruisciKolva()
{
    QMenu& kolva = *barra.addMenu(conTastoDAccesso(localizza("Kolva")));
    voce(kolva, localizza("Informazioni su Kolva"), {}, [this] {
        QMessageBox::about(barra.window(), localizza("Informazioni su Kolva"),
                           localizza("Tembrix Kolva: progetti, task e scadenze."));
    });
    Aggiornamenti& controlli = parti.aggiornamenti;
    aggiornamenti = voce(kolva, localizza("Controlla aggiornamenti…"), {},
                         [&controlli] { controlli.controller().controllaAggiornamenti(); });
    // The signal tells only of changes, so the starting state is set by hand.
    aggiornamenti->setEnabled(controlli.puoControllare());
    connect(&controlli, &Aggiornamenti::puoControllareCambiato, aggiornamenti,
            [a = aggiornamenti, &controlli] { a->setEnabled(controlli.puoControllare()); });
    // Only where no tray takes the item in; Qt tells no change of that, so each opening asks.
    vociBarra = voce(kolva, localizza("Icona nel pannello…"), {}, [this] {
        if (azioni.vociBarra)
            azioni.vociBarra();
    });
    vociBarra->setVisible(!QSystemTrayIcon::isSystemTrayAvailable());
    connect(&kolva, &QMenu::aboutToShow, vociBarra,
            [a = vociBarra] { a->setVisible(!QSystemTrayIcon::isSystemTrayAvailable()); });
    kolva.addSeparator();
    voce(kolva, localizza("Impostazioni…"), tasti(Comando::impostazioni), [this] {
        if (azioni.impostazioni)
            azioni.impostazioni();
    });
    kolva.addSeparator();
    voce(kolva, localizza("Esci da Kolva"), tasti(Comando::esci), [] { QCoreApplication::quit(); });
}

void ComandiZelbrani::costruisciFile()
{
    QMenu& file = *barra.addMenu(conTastoDAccesso(localizza("File")));
    FinestrellaCattura& cattura = parti.cattura;
    Navigazione& nav = parti.navigazione;
    voce(file, localizza("Nuovo progetto…"), tasti(Comando::nuovoProgetto), [this, &nav] {
        mostra();
        nav.impostaMostraNuovoProgetto(true);
    });
    // With no project page open there is no page to start the task: the panel takes it.
    voce(file, localizza("Nuovo task"), tasti(Comando::nuovoTask), [this, &nav, &cattura] {
        if (!nav.progettoAperto()) {
            cattura.apri(false);
            return;
        }
        mostra();
        // The request is a counter: going from 4 to 5 is a change each time, so asking twice in a
        // row makes two requests, which a flag left on would not.
        nav.impostaRichiestaNuovoTask(nav.richiestaNuovoTask() + 1);
    });
    // The text stays empty until aggiornaScrivi, called below, puts in the label and the hot key.
    scrivi = voce(file, {}, {}, [&cattura] { cattura.apri(false); });
    voce(file, localizza("Detta una cosa da fare…"), {}, [&cattura] { cattura.apri(true); });
    connect(&parti.scorciatoia, &ScorciatoiaCattura::sceltaCambiata, this, &ComandiZelbrani::aggiornaScrivi);
    connect(&parti.scorciatoia, &ScorciatoiaCattura::problemaCambiato, this, &ComandiZelbrani::aggiornaScrivi);
    aggiornaScrivi();

    // Kept as a member so that it can be hidden together with the adding items; otherwise a stray
    // line could remain.
    sopraAggiunta = file.addSeparator();
    StatoAggiunta& aggiunta = parti.aggiunta;
    for (SceltaAggiunta caso : casi<SceltaAggiunta>()) {
        // The kinds are numbered from 1 and the array from 0, so kind 1 goes to place 0. The
        // numbers must run without gaps up to the array's size.
        aggiungiCome[std::size_t(numero(caso) - 1)] =
            voce(file, localizza("Aggiungi come %@", {nome(caso)}), {},
                 [&aggiunta, caso] { aggiunta.impostaRichiesta(StatoAggiunta::Richiesta::nuova(caso)); });
    }
    file.addSeparator();
    voce(file, localizza("Importa da Promemoria…"), {}, [this, &nav] {
        mostra();
        nav.impostaMostraImporta(true);
    });
    // These two signals cover both conditions in aggiungendo(): an open form and the photo and
    // video tools.
    connect(&aggiunta, &StatoAggiunta::aperteCambiate, this, &ComandiZelbrani::aggiornaAggiunta);
    connect(&parti.vista, &PreferenzeVista::versioneCambiata, this, &ComandiZelbrani::aggiornaAggiunta);
    aggiornaAggiunta();
}

// Shown with the photo and video tools on; enabled, and owning Ctrl+1 to Ctrl+3, only while
// a capture form offering a kind is open.
void ComandiZelbrani::aggiornaAggiunta()
{
    const bool strumenti = parti.vista.strumentiFotoVideo();
    const bool attivi = aggiungendo();
    // Matched to aggiungiCome by place, so this order must follow the numbers of the kinds: place
    // 0 gets the task key, place 1 the photo key, place 2 the video key.
    constexpr std::array tastiAggiunta{Comando::aggiungiTask, Comando::aggiungiFoto, Comando::aggiungiVideo};
    sopraAggiunta->setVisible(strumenti);
    for (std::size_t i = 0; i < aggiungiCome.size(); ++i) {
        aggiungiCome[i]->setVisible(strumenti);
        aggiungiCome[i]->setEnabled(attivi);
        aggiungiCome[i]->setShortcut(tasti(tastiAggiunta[i], attivi));
    }
    // The File menu is built before the View menu, so on the first call these items do not exist
    // yet; costruisciVista calls again once all three do.
    if (cruscotto) {
        // Qt triggers neither of two active actions that share a key, so these items get the
        // opposite flag and the two groups take turns.
        cruscotto->setShortcut(tasti(Comando::cruscotto, !attivi));
        daSmistare->setShortcut(tasti(Comando::daSmistare, !attivi));
        liste->setText(nomeListe(strumenti));
    }
}

// The hot key is shown beside the text and not bound: it belongs to the whole desktop.
void ComandiZelbrani::aggiornaScrivi()
{
    scrivi->setText(conTastiMostrati(localizza("Scrivi o detta…"), parti.scorciatoia.tastoInVigore()));
}

void ComandiZelbrani::costruisciModifica()
{
    QMenu& modifica = *barra.addMenu(conTastoDAccesso(localizza("Modifica")));
    // Makes an action that calls a slot by name on the text widget in focus when the item is
    // chosen, not when the menu is built. The three editor classes all have slots with these
    // names. Only the pointer to the name is kept, so it must be a string literal.
    const auto sulFuoco = [this](const char* metodo) {
        return [this, metodo] {
            if (fuoco)
                QMetaObject::invokeMethod(fuoco, metodo);
        };
    };
    annulla = voce(modifica, localizza("Annulla"), tasti(Comando::annulla),
                   [this] { AnnullaRipeti::annulla(parti.gestoreAnnulla); });
    ripeti = voce(modifica, localizza("Ripeti"), tasti(Comando::ripeti),
                  [this] { AnnullaRipeti::ripeti(parti.gestoreAnnulla); });
    modifica.addSeparator();
    taglia = voce(modifica, localizza("Taglia"), tasti(Comando::taglia), sulFuoco("cut"));
    copia = voce(modifica, localizza("Copia"), tasti(Comando::copia), sulFuoco("copy"));
    incolla = voce(modifica, localizza("Incolla"), tasti(Comando::incolla), sulFuoco("paste"));
    selezionaTutto =
        voce(modifica, localizza("Seleziona tutto"), tasti(Comando::selezionaTutto), sulFuoco("selectAll"));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nuovo) { seguiFuoco(nuovo); });
    // Paste depends on the clipboard, which can change while the focus stays where it is.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &ComandiZelbrani::aggiornaModifica);
    if (parti.gestoreAnnulla)
        connect(parti.gestoreAnnulla, &sistema::GestoreAnnulla::cambiato, this, &ComandiZelbrani::aggiornaModifica);
    // A widget that already has the focus sends no focusChanged, so it is taken up here.
    seguiFuoco(QApplication::focusWidget());
}

// Follows the focused text widget's own signals, so the states change with its text.
void ComandiZelbrani::seguiFuoco(QWidget* nuovo)
{
    // Disconnecting an empty or already broken connection does nothing, so the places need no
    // reset. A line edit fills two of them and the larger editors four.
    for (QMetaObject::Connection& legame : legami)
        disconnect(legame);
    // A button or list that takes the focus leaves this null, and the editing slots then have no
    // target.
    fuoco = modificabile(nuovo) ? nuovo : nullptr;
    const auto aggiorna = [this] { aggiornaModifica(); };
    if (auto* riga = qobject_cast<QLineEdit*>(fuoco)) {
        // QLineEdit has no signal for its undo state, so each text change makes the items look
        // again.
        legami[0] = connect(riga, &QLineEdit::textChanged, this, aggiorna);
        legami[1] = connect(riga, &QLineEdit::selectionChanged, this, aggiorna);
    } else if (auto* testo = qobject_cast<QTextEdit*>(fuoco)) {
        legami[0] = connect(testo, &QTextEdit::undoAvailable, this, aggiorna);
        legami[1] = connect(testo, &QTextEdit::redoAvailable, this, aggiorna);
        legami[2] = connect(testo, &QTextEdit::copyAvailable, this, aggiorna);
        legami[3] = connect(testo, &QTextEdit::textChanged, this, aggiorna);
    } else if (auto* piano = qobject_cast<QPlainTextEdit*>(fuoco)) {
        legami[0] = connect(piano, &QPlainTextEdit::undoAvailable, this, aggiorna);
        legami[1] = connect(piano, &QPlainTextEdit::redoAvailable, this, aggiorna);
        legami[2] = connect(piano, &QPlainTextEdit::copyAvailable, this, aggiorna);
        legami[3] = connect(piano, &QPlainTextEdit::textChanged, this, aggiorna);
    }
    aggiornaModifica();
}

void ComandiZelbrani::aggiornaModifica()
{
    const StatoTesto stato = statoDelFuoco(fuoco.data());
    const sistema::GestoreAnnulla* gestore = parti.gestoreAnnulla;
    // Either source is enough: the focused editor's own history or the program's undo manager.
    // With no editor in focus, the manager alone decides; with no manager, the editor alone.
    annulla->setEnabled(stato.annulla || (gestore && gestore->puoAnnullare()));
    ripeti->setEnabled(stato.ripeti || (gestore && gestore->puoRipetere()));
    taglia->setEnabled(stato.taglia);
    copia->setEnabled(stato.copia);
    incolla->setEnabled(stato.incolla);
    selezionaTutto->setEnabled(stato.tutto);
}

void ComandiZelbrani::costruisciVista()
{
    QMenu& vista = *barra.addMenu(conTastoDAccesso(localizza("Vista")));
    Navigazione& nav = parti.navigazione;
    // Makes an action that replaces the whole navigation path and then shows the main window, so
    // the window comes up on the right page. An empty path stands for the dashboard.
    const auto vaiA = [this, &nav](QList<Navigazione::Pagina> percorso) {
        return [this, &nav, percorso] {
            nav.impostaPercorso(percorso);
            mostra();
        };
    };
    // This item and the next get their keys, and the lists item its text, from aggiornaAggiunta at
    // the end of this function.
    cruscotto = voce(vista, localizza("Cruscotto"), {}, vaiA({}));
    daSmistare = voce(vista, localizza("Da smistare"), {}, vaiA({Navigazione::Pagina::daSmistare()}));
    liste = voce(vista, {}, tasti(Comando::liste), vaiA({Navigazione::Pagina::liste()}));
    vista.addSeparator();
    // The view items live in a menu of their own that is refilled in place, so the
    // bar's top-level order never moves.
    vociVista = new QMenu(&vista);
    // Also the fixed point before which the view items are inserted, so it must exist before the
    // first aggiornaVista.
    nascondiDettagli = voce(vista, localizza("Nascondi dettagli del task"), tasti(Comando::nascondiDettagli),
                            [&nav] { nav.impostaRichiestaChiudiPannello(nav.richiestaChiudiPannello() + 1); });
    vista.addSeparator();
    connect(&nav, &Navigazione::percorsoCambiato, this, &ComandiZelbrani::aggiornaVista);
    connect(&nav, &Navigazione::compitoSceltoCambiato, this, &ComandiZelbrani::aggiornaVista);
    connect(&parti.vista, &PreferenzeVista::versioneCambiata, this, &ComandiZelbrani::aggiornaVista);
    aggiornaAggiunta();
    aggiornaVista();
}

// The view items for the open project page, all disabled with no project page open.
void ComandiZelbrani::aggiornaVista()
{
    QMenu& vista = *menu(localizza("Vista"));
    // The items sit in two menus at once. They leave the View menu before svuota, which deletes
    // them only later; otherwise the old ones would show beside the new until then.
    for (QAction* a : vociVista->actions())
        vista.removeAction(a);
    svuota(*vociVista);
    const std::optional<QUuid> progetto = parti.navigazione.progettoAperto();
    // With no project open, a fresh random id stands in, so the items are still built and the menu
    // keeps its shape.
    VociVista{parti.vista, progetto.value_or(QUuid::createUuid()), true}.aggiungiA(*vociVista);
    for (QAction* a : vociVista->actions())
        a->setEnabled(progetto.has_value());
    // Going in before the same item each time keeps their place, whatever their number.
    vista.insertActions(nascondiDettagli, vociVista->actions());
    // Needs both an open project page and a chosen task on it.
    nascondiDettagli->setEnabled(progetto && parti.navigazione.compitoScelto());
}

std::optional<QUuid> ComandiZelbrani::compitoScelto() const
{
    // The property may still hold a task after its page has closed, so an open project is required
    // first. A missing property or a null id also means no task.
    if (!parti.navigazione.progettoAperto())
        return std::nullopt;
    const QWidget* finestra = barra.window();
    const QVariant valore = finestra ? finestra->property(compitoInLista) : QVariant();
    if (!valore.canConvert<QUuid>() || valore.value<QUuid>().isNull())
        return std::nullopt;
    return valore.value<QUuid>();
}

void ComandiZelbrani::costruisciTask()
{
    task = barra.addMenu(conTastoDAccesso(localizza("Task")));
    Navigazione& nav = parti.navigazione;
    connect(&nav, &Navigazione::cambiCambiati, this, &ComandiZelbrani::aggiornaTask);
    connect(&nav, &Navigazione::percorsoCambiato, this, &ComandiZelbrani::aggiornaTask);
    aggiornaTask();
}

// Rebuilt after every save and every change of the focused task, since its keys act with
// the menu closed.
void ComandiZelbrani::aggiornaTask()
{
    svuota(*task);
    const std::optional<QUuid> compito = compitoScelto();
    Archivio* archivio = parti.navigazione.archivio;
    // A task the archive has no answer for counts as not done. With no task or no archive, both
    // states are false.
    const bool giaFatto = compito && archivio && archivio->fatto(*compito).value_or(false);
    const bool inAttesa = compito && archivio && archivio->inAttesa(*compito);
    VociTask{compito,
             parti.navigazione.progettoAperto(),
             giaFatto,
             inAttesa,
             archivio ? VociTask::offerti(*archivio) : std::vector<VociTask::ProgettoOfferto>{},
             true,
             parti.navigazione}
        .aggiungiA(*task);
    task->addSeparator();
    task->addSection(localizza("Colore"));
    // Counted before the colours are added, so it is the index of the first one: with 8 actions so
    // far, the colours start at 8. The loop below starts there and leaves the earlier items as
    // they are.
    const qsizetype primoColore = task->actions().size();
    const std::optional<ColoreEtichetta> scelto = compito && archivio ? archivio->colore(*compito) : std::nullopt;
    // With no task, a random id lets the colour items be built all the same; the loop then
    // disables them.
    VociColore{compito.value_or(QUuid::createUuid()), scelto, parti.archivio, true}.aggiungiA(*task);
    const QList<QAction*> voci = task->actions();
    for (qsizetype i = primoColore; i < voci.size() && !compito; ++i)
        voci[i]->setEnabled(false);
}

void ComandiZelbrani::costruisciAiuto()
{
    QMenu& aiuto = *barra.addMenu(conTastoDAccesso(localizza("Aiuto")));
    QAction* a = voce(aiuto, QStringLiteral("Guida di Tembrix Kolva"), tasti(Comando::guida), [this] {
        // Looked up again at the click, since the file may have gone since the menu was last
        // opened and the shortcut works without opening it.
        const std::optional<QString> percorso = guidaPreferita();
        if (!percorso)
            return;
        // The dialog steps in both when no PDF reader is found and when opening the file fails. It
        // gets the path.
        if (!cèUnLettorePdf() || !QDesktopServices::openUrl(QUrl::fromLocalFile(*percorso)))
            GuidaSenzaLettore::mostra(*percorso, barra.window());
    });
    a->setEnabled(guidaPreferita().has_value());
    connect(&aiuto, &QMenu::aboutToShow, a, [this, a] { a->setEnabled(guidaPreferita().has_value()); });
}
