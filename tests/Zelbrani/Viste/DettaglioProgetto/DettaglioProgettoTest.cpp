/*
 * Drives the project detail page and its task list through real Qt widgets, synthetic mouse and
 * key events, and a sample-data archive kept in a temporary directory. The base fixture builds one
 * project with tasks in five groups (late, this week, undated, waiting, done) and shows its page
 * in a window; tests then act on widgets or on the archive and read the result back from the
 * model, the navigation state and the screen. Page updates arrive through the event loop, so a
 * test that changes data or layout calls gira() before it looks at widgets again. A second fixture
 * adds 10,000 tasks to the same project and checks that rows get widgets near the visible part
 * alone.
 */
#include "Zelbrani/Viste/DettaglioProgetto/DettaglioProgetto.h"

#include "Supporto/Disegno.h"
#include "Zelbrani/ComandiZelbrani.h"
#include "Zelbrani/ModelliVista/OrologioMinuti.h"
#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Viste/DettaglioProgetto/ElencoCompiti.h"
#include "Zelbrani/Viste/DettaglioProgetto/MenuProgetto.h"
#include "Zelbrani/Viste/DettaglioProgetto/RigaElenco.h"
#include "Zelbrani/Viste/FinestraPrincipale.h"
#include "Zelbrani/Viste/HoverHighlight.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QAccessible>
#include <QActionGroup>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <gtest/gtest.h>

using viste::RigaElenco;

namespace {

// The page's clock is pinned here, to a Friday, and every relative expectation hangs on it: the
// 10th is late, Sunday the 15th still falls in this week, and the 12th reads as "ieri". Rome is on
// winter time that day, so 10:00 becomes 09:00 UTC.
const QDateTime adesso = QDateTime(QDate(2026, 3, 13), QTime(10, 0), QTimeZone("Europe/Rome")).toUTC();

// Noon in Rome keeps the calendar day the same after conversion to UTC: day 15 becomes 11:00 UTC
// on the 15th. A time near midnight could land on the neighbouring day.
QDateTime giorno(int g)
{
    return QDateTime(QDate(2026, 3, g), QTime(12, 0), QTimeZone("Europe/Rome")).toUTC();
}

// Delivers the event straight to the widget, without hit testing, so punto is in that widget's own
// coordinates and may lie outside it. pulsante is the button that caused the event and premuti the
// buttons held after it: a move passes NoButton with LeftButton held, a release the reverse.
void manda(QWidget* dove, QEvent::Type tipo, QPoint punto, Qt::MouseButton pulsante, Qt::MouseButtons premuti)
{
    QMouseEvent evento(tipo, QPointF(punto), dove->mapToGlobal(QPointF(punto)), pulsante, premuti, Qt::NoModifier);
    QCoreApplication::sendEvent(dove, &evento);
}

// The sample-data services, a project of our own with tasks in every group, its page in a
// window of its own.
class PaginaProgetto : public ::testing::Test {
protected:
    PaginaProgetto()
    {
        AspettoApplicazione::applica(Aspetto::chiaro);
        navigazione.archivio = dati.archivio.get();
        // Told of every save, as the services container registers it; owned by the test.
        dati.archivio->aggiungiOsservatore(std::shared_ptr<OsservatoreArchivio>(&navigazione, [](auto*) {}));
        // The ampersand and the tags in the name let the title tests tell literal text from text
        // read as markup or as a mnemonic. The project starts with no job type.
        p = dati.archivio->nuovoProgetto("Matrimonio & <b>Rossi</b>", {"ROS", "sposi"}, "#2F7DE1", std::nullopt);
        ritardo = aggiungi("Preventivo in ritardo", giorno(10));
        settimana = aggiungi("Prova abito", giorno(15));
        primo = aggiungi("Primo senza data", std::nullopt, 0);
        secondo = aggiungi("Secondo senza data", std::nullopt, 1);
        terzo = aggiungi("Terzo senza data", std::nullopt, 2);
        attesa = aggiungi("Conferma location", std::nullopt, 3);
        // This task has no due date either, but waiting on someone takes it out of the undated
        // group and into the waiting one, so titoliAperti() returns three titles and not four.
        attesa->aspettoDal = giorno(5);
        attesa->aspettoDa = "Anna";
        fatto = aggiungi("Caparra versata", std::nullopt, 4);
        fatto->fatto = true;
        fatto->fattoIl = giorno(12);
        // The fields set by hand above, after aggiungi() returned, go through this one save; the
        // tests start from an archive with nothing pending.
        EXPECT_TRUE(dati.archivio->scritto());
    }

    std::shared_ptr<Compito> aggiungi(const QString& titolo, std::optional<QDateTime> scadenza, int ordine = 0)
    {
        auto c = dati.archivio->aggiungi(titolo, p, scadenza, false, {}, Provenienza::mac);
        c->ordineManuale = ordine;
        return c;
    }

    // The window takes ownership of the page and deletes the one it held before, so pagina is a
    // plain pointer that nobody here frees. Events are processed once so that the layout has run
    // and rows have real sizes before a test measures or clicks them.
    DettaglioProgetto& apri(const QUuid& id)
    {
        pagina = new DettaglioProgetto(dati, navigazione, id, orologio);
        finestra.setCentralWidget(pagina);
        finestra.resize(980, 900);
        finestra.show();
        QCoreApplication::processEvents();
        return *pagina;
    }
    DettaglioProgetto& apri() { return apri(p->id); }
    // Three steps in this order: handle pending events, which may call deleteLater(); then destroy
    // those objects explicitly, because processEvents() does not deliver deferred deletes posted
    // at this loop level; then handle what the destruction itself posted, such as layout work.
    // Without the middle step findChild() could still return a widget already replaced.
    void gira()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Gives null when the list has no widget for the task, as with a done task while its group is
    // closed, and tests rely on that to tell "not made" from "made". Rows can be replaced after a
    // change, so look one up again after gira() instead of keeping the pointer.
    RigaElenco* riga(const std::shared_ptr<Compito>& c) const
    {
        return static_cast<RigaElenco*>(pagina->elenco()->riga(c->id));
    }
    // The toolbar's widgets belong to the page's actions until a toolbar takes them.
    MenuProgetto* menuProgetto() const
    {
        // Depends on the order of the page's actions: the project menu must be the last one, and a
        // QWidgetAction, because that cast is unchecked. The job name is likewise expected to be
        // the first.
        return qobject_cast<MenuProgetto*>(static_cast<QWidgetAction*>(pagina->actions().back())->defaultWidget());
    }
    // Searches the page's whole subtree by object name, and gives null when there is no match of
    // that type, so EXPECT_FALSE(trova(...)) means the widget does not exist, not that it is
    // hidden.
    template <class T = QWidget>
    T* trova(const char* nome) const
    {
        return pagina->findChild<T*>(nome);
    }
    // The undated section's titles, in order.
    std::vector<QString> titoliAperti() const
    {
        std::vector<QString> fuori;
        // Dated sections can share the type aperti; being reorderable is what singles out the
        // undated one.
        for (const auto& s : pagina->elenco()->modello()->sezioni())
            if (s.tipo == SezioneElenco::Tipo::aperti && s.riordinabile)
                for (const auto& v : s.compiti)
                    fuori.push_back(v.titolo);
        return fuori;
    }
    // Drags da so that it is released dy pixels from the centre of su; a negative dy is above it.
    // Both rows must exist and share a parent, because su's geometry is in parent coordinates and
    // is converted into da's. Every event goes to da, as it would while a pressed widget holds the
    // mouse.
    void trascina(RigaElenco* da, RigaElenco* su, int dy)
    {
        const QPoint inizio(20, da->height() / 2);
        const QPoint arrivo = da->mapFrom(da->parentWidget(), su->geometry().center() + QPoint(0, dy));
        manda(da, QEvent::MouseButtonPress, inizio, Qt::LeftButton, Qt::LeftButton);
        // This first move of 12 pixels exceeds Qt's default start-drag distance of 10, so the
        // press counts as a drag before the jump to the target.
        manda(da, QEvent::MouseMove, inizio + QPoint(0, 12), Qt::NoButton, Qt::LeftButton);
        manda(da, QEvent::MouseMove, arrivo, Qt::NoButton, Qt::LeftButton);
        manda(da, QEvent::MouseButtonRelease, arrivo, Qt::LeftButton, Qt::NoButton);
        gira();
    }

    // Declaration order matters here, since members are destroyed in reverse: the window and the
    // page inside it go first, then the clock, the navigation and the data they were given by
    // reference, and the directory last.
    QTemporaryDir cartella;
    Dati dati{{"kolva", "--dati-prova"}, Dati::Ambiente{cartella.path(), {}, {}, nullptr, nullptr}};
    Navigazione navigazione;
    OrologioMinuti orologio{[] { return adesso; }};
    QMainWindow finestra;
    DettaglioProgetto* pagina = nullptr;
    std::shared_ptr<Progetto> p;
    std::shared_ptr<Compito> ritardo, settimana, primo, secondo, terzo, attesa, fatto;
};

// A random id matches no project, so the page shows its message alone: no task list, no visible
// toolbar action and an empty window title.
TEST_F(PaginaProgetto, ProgettoNonTrovato)
{
    apri(QUuid::createUuid());
    EXPECT_EQ(trova<QLabel>("titoloPagina")->text(), "Progetto non trovato");
    EXPECT_EQ(trova<QLabel>("sottotitoloPagina")->text(), "Forse è stato cancellato.");
    EXPECT_EQ(trova<QLabel>("simboloNonTrovato")->property("simbolo").toString(), "questionmark.folder");
    EXPECT_FALSE(trova("elencoCompiti"));
    for (QAction* a : pagina->actions())
        EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(pagina->windowTitle().isEmpty());
}

// The page is already open when its project goes. The deletion is made on the context and then
// saved, with no call on the page itself, so the page has to notice the change on its own.
TEST_F(PaginaProgetto, IlProgettoCancellatoDiventaNonTrovato)
{
    apri();
    dati.archivio->contesto().cancella(p);
    ASSERT_TRUE(dati.archivio->scritto());
    gira();
    EXPECT_EQ(trova<QLabel>("titoloPagina")->text(), "Progetto non trovato");
    EXPECT_FALSE(trova("elencoCompiti"));
}

// Each section of the page is there, on screen and drawn.
TEST_F(PaginaProgetto, OgniSezioneSiVede)
{
    // Pausing makes the status band appear, which stays hidden for an active project, and "In
    // pausa" takes the place of the abbreviations in the subtitle.
    p->impostaStato(StatoProgetto::inPausa);
    ASSERT_TRUE(dati.archivio->scritto());
    apri();
    // Both settings are needed for everything to be present at once: the done row has a widget
    // only when its group is open, and the side panel is checked as visible because a task is
    // selected.
    pagina->modello().impostaMostraFatti(true);
    pagina->modello().impostaSelezione(settimana->id);
    gira();
    const QImage immagine = finestra.grab().toImage();
    salvaPng(immagine, "pagina-progetto.png");
    for (const char* nome : {"titoloPagina", "sottotitoloPagina", "fasciaStato", "elencoCompiti", "apriFatti"}) {
        QWidget* sezione = trova(nome);
        ASSERT_TRUE(sezione) << nome;
        EXPECT_TRUE(sezione->isVisible()) << nome;
        EXPECT_TRUE(disegnato(immagine, finestra, *sezione)) << nome;
    }
    const auto teste = pagina->findChildren<QLabel*>("intestazioneSezione");
    // Late, this week, undated and waiting. The done group is headed by the button apriFatti and
    // not by a label of this name.
    ASSERT_EQ(teste.size(), 4);
    for (QLabel* testa : teste) {
        EXPECT_TRUE(testa->isVisible()) << testa->text().toStdString();
        EXPECT_TRUE(disegnato(immagine, finestra, *testa)) << testa->text().toStdString();
    }
    for (const auto& c : {ritardo, settimana, primo, attesa, fatto}) {
        ASSERT_TRUE(riga(c)) << c->titolo.toStdString();
        EXPECT_TRUE(riga(c)->isVisible());
        EXPECT_TRUE(disegnato(immagine, finestra, *riga(c))) << c->titolo.toStdString();
    }
    for (const char* posto : {"nuovoCompito", "pannelloLaterale"})
        EXPECT_TRUE(trova(posto)) << posto;
    EXPECT_TRUE(trova("pannelloLaterale")->isVisible()) << "a task is selected";
    EXPECT_EQ(trova<QLabel>("sottotitoloPagina")->text(), "In pausa");
    EXPECT_EQ(trova<QLabel>("simboloFascia")->property("simbolo").toString(), "pause.circle");
}

// The list on its own: every header, every kind of row and the done group, on screen and drawn.
TEST_F(PaginaProgetto, OgniParteDellElencoSiVede)
{
    // The list gets a model of its own and no page around it, so pagina stays null in this test
    // and the helpers that go through it cannot be used. The content comes from the explicit
    // aggiorna() call with the project and the pinned time.
    ModelloDettaglioProgetto modello(dati, navigazione, p->id);
    modello.impostaMostraFatti(true);
    ElencoCompiti elenco(dati, navigazione, modello);
    elenco.resize(640, 700);
    elenco.show();
    elenco.aggiorna(*p, adesso);
    gira();
    const QImage immagine = elenco.grab().toImage();
    salvaPng(immagine, "elenco-compiti.png");
    QStringList teste;
    for (QLabel* testa : elenco.findChildren<QLabel*>("intestazioneSezione")) {
        teste << testa->text();
        EXPECT_TRUE(testa->isVisible()) << testa->text().toStdString();
        EXPECT_TRUE(disegnato(immagine, elenco, *testa)) << testa->text().toStdString();
    }
    EXPECT_EQ(
        teste,
        (QStringList{"In ritardo", "Questa settimana", "Senza scadenza · trascina per ordinare", "In attesa · 1"}));
    // One late, one this week, three undated, one waiting and one done: 1 + 1 + 3 + 1 + 1 = 7.
    // With the done group closed it would be 6.
    EXPECT_EQ(elenco.righeMostrate().size(), 7U);
    for (const QUuid& id : elenco.righeMostrate()) {
        QWidget* r = elenco.riga(id);
        EXPECT_TRUE(r->isVisible());
        EXPECT_GT(r->height(), 20);
        EXPECT_TRUE(disegnato(immagine, elenco, *r));
    }
    QWidget* fatti = elenco.findChild<QWidget*>("sezioneFatti");
    ASSERT_TRUE(fatti);
    EXPECT_TRUE(fatti->isVisible());
    EXPECT_TRUE(disegnato(immagine, elenco, *fatti));
}

// Follows the status band through a full turn: hidden while active, shown once the project is
// archived, and hidden again after its button makes the project active. The title is plain text,
// so the tags in the name appear as typed.
TEST_F(PaginaProgetto, TitoloSottotitoloEIlProgettoDiventaAttivo)
{
    apri();
    EXPECT_EQ(pagina->windowTitle(), "Matrimonio & <b>Rossi</b>");
    EXPECT_EQ(trova<QLabel>("titoloPagina")->text(), "Matrimonio & <b>Rossi</b>");
    EXPECT_EQ(trova<QLabel>("titoloPagina")->textFormat(), Qt::PlainText);
    EXPECT_EQ(trova<QLabel>("sottotitoloPagina")->text(), "ROS, sposi");
    EXPECT_FALSE(trova("fasciaStato")->isVisible());

    dati.archivio->cambiaStato(p, StatoProgetto::archiviato);
    gira();
    EXPECT_TRUE(trova("fasciaStato")->isVisible());
    EXPECT_EQ(trova<QLabel>("simboloFascia")->property("simbolo").toString(), "archivebox");
    trova<QPushButton>("riattiva")->click();
    gira();
    EXPECT_EQ(p->stato(), StatoProgetto::attivo);
    EXPECT_FALSE(trova("fasciaStato")->isVisible());
}

// Setting the job type alone changes nothing on screen. Once the photo and video tools are
// switched on, the open page shows the job band and the name moves from the page title to the
// toolbar item, so it is not shown twice.
TEST_F(PaginaProgetto, UnLavoroConGliStrumentiMostraNomeESegnoNellaBarra)
{
    dati.archivio->impostaTipo(p, TipoLavoro::foto);
    apri();
    auto* nome = static_cast<QWidgetAction*>(pagina->actions().front());
    EXPECT_FALSE(nome->isVisible()) << "tools off: the default title stays";
    EXPECT_FALSE(trova("fasciaLavoro"));
    EXPECT_TRUE(trova("titoloPagina")->isVisible());

    dati.vista->impostaStrumentiFotoVideo(true);
    gira();
    EXPECT_TRUE(nome->isVisible());
    EXPECT_TRUE(nome->property("navigazione").toBool());
    EXPECT_EQ(nome->defaultWidget()->findChild<QLabel*>("nomeLavoro")->text(), p->nome);
    EXPECT_TRUE(trova("fasciaLavoro"));
    EXPECT_FALSE(trova("titoloPagina")->isVisible());
}

// Walks the selection through its three ways in, click, arrows and double click, and checks that
// the model, the navigation, the row and a property of the window agree on the selected task.
TEST_F(PaginaProgetto, ClicSceglieFrecceMuovonoInvioApre)
{
    apri();
    manda(riga(primo), QEvent::MouseButtonPress, {20, 10}, Qt::LeftButton, Qt::LeftButton);
    manda(riga(primo), QEvent::MouseButtonRelease, {20, 10}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(pagina->modello().selezione(), primo->id);
    EXPECT_EQ(navigazione.compitoScelto(), primo->id);
    EXPECT_TRUE(riga(primo)->scelta());
    EXPECT_FALSE(riga(primo)->evidenza().isEnabled()) << "no hover on the selected row";
    EXPECT_TRUE(riga(secondo)->evidenza().isEnabled());
    EXPECT_EQ(finestra.property(DettaglioProgetto::proprietaSelezione).value<QUuid>(), primo->id);
    // The page publishes the selection under one constant, and the main window's test reads it
    // through the other. They have to hold the same string, or the two sides would use different
    // properties without any error.
    EXPECT_STREQ(DettaglioProgetto::proprietaSelezione, ComandiZelbrani::compitoInLista);

    ElencoCompiti* elenco = pagina->elenco();
    QTest::keyClick(elenco, Qt::Key_Down);
    EXPECT_EQ(pagina->modello().selezione(), secondo->id);
    // From the second undated row, the first Up reaches the first one and the next Up crosses the
    // header into the section above, landing on the only task of this week.
    QTest::keyClick(elenco, Qt::Key_Up);
    QTest::keyClick(elenco, Qt::Key_Up);
    EXPECT_EQ(pagina->modello().selezione(), settimana->id);

    // Return opens the task only without modifiers; with Shift, Control or Alt the list must leave
    // the key alone.
    for (const auto tasti : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        QTest::keyClick(elenco, Qt::Key_Return, tasti);
        EXPECT_FALSE(navigazione.schedaAperta()) << int(tasti);
    }
    QTest::keyClick(elenco, Qt::Key_Return);
    EXPECT_EQ(navigazione.schedaAperta(), settimana->id);
    navigazione.impostaSchedaAperta(std::nullopt);
    // With nothing selected, Return has no task to open, and the window property is removed
    // altogether instead of holding a null id, hence isValid() and not a comparison.
    pagina->modello().impostaSelezione(std::nullopt);
    QTest::keyClick(elenco, Qt::Key_Return);
    EXPECT_FALSE(navigazione.schedaAperta());
    EXPECT_FALSE(finestra.property(DettaglioProgetto::proprietaSelezione).isValid());

    manda(riga(attesa), QEvent::MouseButtonDblClick, {20, 10}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(navigazione.schedaAperta(), attesa->id);
}

// Releasing a third of a row above the target's centre falls in its upper half, which means
// "insert before". For a row 30 pixels high dy is -10, so the third task goes ahead of the first,
// and the manual order is renumbered from 0.
TEST_F(PaginaProgetto, TrascinareNeiSenzaDataRiordina)
{
    apri();
    ASSERT_EQ(titoliAperti(), (std::vector<QString>{"Primo senza data", "Secondo senza data", "Terzo senza data"}));
    trascina(riga(terzo), riga(primo), -riga(primo)->height() / 3);
    EXPECT_EQ(titoliAperti(), (std::vector<QString>{"Terzo senza data", "Primo senza data", "Secondo senza data"}));
    EXPECT_EQ(terzo->ordineManuale, 0);
    EXPECT_EQ(primo->ordineManuale, 1);
    EXPECT_EQ(secondo->ordineManuale, 2);
}

// Dated and waiting rows are not reorderable. Counting the saves shows that the attempted drags
// write nothing, which comparing titles would not reveal, and the drop mark must not be left on
// screen.
TEST_F(PaginaProgetto, LeRigheDatateNonSiTrascinano)
{
    apri();
    EXPECT_FALSE(riga(ritardo)->riordinabile);
    EXPECT_FALSE(riga(attesa)->riordinabile);
    EXPECT_TRUE(riga(primo)->riordinabile);
    int salvataggi = 0;
    QObject::connect(dati.archivio.get(), &Archivio::salvato, [&] { ++salvataggi; });
    trascina(riga(ritardo), riga(primo), 0);
    trascina(riga(attesa), riga(primo), 0);
    EXPECT_EQ(salvataggi, 0);
    EXPECT_FALSE(trova("segnoTrascinamento")->isVisible());
}

// The done group starts closed, with its count on the button and no row widget behind it.
// Reopening its one task empties the group, so the button itself goes away and is not left reading
// zero.
TEST_F(PaginaProgetto, FattiChiusiFinoAlClicERiapribili)
{
    apri();
    auto* apriFatti = trova<QToolButton>("apriFatti");
    EXPECT_EQ(apriFatti->text(), "Fatti (1)");
    EXPECT_FALSE(riga(fatto));
    apriFatti->click();
    gira();
    ASSERT_TRUE(riga(fatto));
    auto* riapri = riga(fatto)->findChild<QToolButton*>("riapri");
    EXPECT_EQ(riapri->toolTip(), "Segna da fare");
    EXPECT_EQ(riapri->accessibleName(), "Segna da fare «Caparra versata»");
    EXPECT_EQ(riga(fatto)->findChild<QLabel*>("giornoFatto")->text(), "ieri");
    EXPECT_TRUE(riga(fatto)->findChild<QLabel*>("titolo")->font().strikeOut());
    const auto menu = pagina->elenco()->menuPer(fatto->id);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().front()->text(), "Segna da fare");
    riapri->click();
    gira();
    EXPECT_FALSE(fatto->fatto);
    EXPECT_FALSE(trova("apriFatti"));
}

// Separators are recorded as a dash so that position can be checked as well as presence: the
// colour entry comes last, right after a separator. No entry carries a shortcut of its own.
TEST_F(PaginaProgetto, MenuContestualeDelTask)
{
    apri();
    const auto menu = pagina->elenco()->menuPer(primo->id);
    ASSERT_TRUE(menu);
    QStringList testi;
    for (QAction* a : menu->actions())
        testi << (a->isSeparator() ? "—" : a->text());
    EXPECT_TRUE(testi.contains("Apri il task intero"));
    EXPECT_EQ(testi.back(), "Colore");
    EXPECT_EQ(testi.at(testi.size() - 2), "—");
    for (QAction* a : menu->actions())
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
}

TEST_F(PaginaProgetto, IlDialogoDiRinominaSegueIlConflitto)
{
    dati.archivio->nuovoProgetto("Catalogo", {}, "#2F7DE1", std::nullopt);
    apri();
    auto* menu = menuProgetto()->menu();
    // Emitting the signal runs what the menu does on opening, without putting a popup on screen.
    // It comes before the entries are read, and the first entry must be the rename.
    emit menu->aboutToShow();
    menu->actions().front()->trigger();
    gira();
    auto* foglio = finestra.findChild<QDialog*>("foglioTesto");
    ASSERT_TRUE(foglio);
    auto* campo = foglio->findChild<QLineEdit*>("campoFoglio");
    EXPECT_EQ(campo->text(), p->nome);
    EXPECT_EQ(campo->selectedText(), p->nome) << "the name opens selected, to be typed over";
    auto* conferma = foglio->findChild<QPushButton*>("conferma");
    // The unchanged name can be confirmed: a project does not conflict with itself.
    EXPECT_TRUE(conferma->isEnabled());
    // Differs from the other project's name in case and outer spaces, and still counts as the same
    // name. The message quotes that name as it is stored, "Catalogo".
    campo->setText(" catalogo ");
    EXPECT_FALSE(conferma->isEnabled());
    EXPECT_EQ(foglio->findChild<QLabel*>("messaggioFoglio")->text(),
              "C'è già un progetto «Catalogo» (anche tra gli archiviati)");
    // The line break at the end must not reach the stored name, which is checked below as "Nozze".
    campo->setText("Nozze\n");
    EXPECT_TRUE(conferma->isEnabled());
    conferma->click();
    gira();
    EXPECT_EQ(p->nome, "Nozze");
    EXPECT_FALSE(pagina->modello().rinomina());
    EXPECT_EQ(pagina->windowTitle(), "Nozze");
}

// Each submenu is one exclusive group with exactly one entry ticked. The project was created
// without a type, so the type menu needs an entry for that case too, and the third entry, index 2,
// is video.
TEST_F(PaginaProgetto, IlMenuDelProgettoHaSceltePerColoreETipo)
{
    dati.vista->impostaStrumentiFotoVideo(true);
    apri();
    QMenu* menu = menuProgetto()->menu();
    emit menu->aboutToShow();
    EXPECT_EQ(menuProgetto()->text(), "Progetto");
    EXPECT_EQ(menuProgetto()->toolTip(), "Rinomina, abbreviazioni, colore, condivisione, pausa, archivio");
    const auto sottomenu = [&](const QString& titolo) -> QMenu* {
        for (QAction* a : menu->actions())
            if (a->text() == titolo)
                return a->menu();
        return nullptr;
    };
    for (const QString& titolo : {QStringLiteral("Colore"), QStringLiteral("Tipo")}) {
        QMenu* scelte = sottomenu(titolo);
        ASSERT_TRUE(scelte) << titolo.toStdString();
        int segnate = 0;
        for (QAction* a : scelte->actions()) {
            EXPECT_TRUE(a->isCheckable());
            ASSERT_TRUE(a->actionGroup());
            EXPECT_TRUE(a->actionGroup()->isExclusive());
            EXPECT_EQ(a->actionGroup(), scelte->actions().front()->actionGroup());
            segnate += a->isChecked();
        }
        EXPECT_EQ(segnate, 1) << titolo.toStdString();
    }
    sottomenu("Tipo")->actions().at(2)->trigger();
    EXPECT_EQ(p->tipo(), TipoLavoro::video);
}

// The page inside the main window: its items join the toolbar and its name the title.
TEST_F(PaginaProgetto, NellaFinestraPrincipale)
{
    // The settings file lies in the temporary directory, so the user's own settings are neither
    // read nor written.
    QSettings impostazioni{cartella.filePath("kolva.conf"), QSettings::IniFormat};
    auto* contenuto = new FinestraPrincipale(dati, navigazione, finestra, impostazioni, orologio);
    finestra.resize(980, 680);
    finestra.show();
    gira();
    const QString titoloCruscotto = finestra.windowTitle();
    navigazione.impostaPercorso({Navigazione::Pagina::progetto(p->id)});
    gira();
    EXPECT_EQ(finestra.windowTitle(), p->nome);
    auto* barra = finestra.findChild<QToolBar*>("barraPrincipale");
    EXPECT_TRUE(barra->findChild<QToolButton*>("menuProgetto"));
    EXPECT_TRUE(barra->findChild<QToolButton*>("menuVista"));
    EXPECT_TRUE(barra->findChild<QToolButton*>("menuProgetto")->isVisible());
    auto* pila = finestra.findChild<QStackedWidget*>("pilaPagine");
    auto* dettaglio = qobject_cast<DettaglioProgetto*>(pila->currentWidget());
    ASSERT_TRUE(dettaglio);
    dettaglio->modello().impostaSelezione(primo->id);
    EXPECT_EQ(finestra.property(ComandiZelbrani::compitoInLista).value<QUuid>(), primo->id);

    // Going back to an empty path has to undo what the page brought: its menu leaves the toolbar,
    // the earlier title returns, and both copies of the selection are cleared.
    navigazione.impostaPercorso({});
    gira();
    EXPECT_EQ(finestra.windowTitle(), titoloCruscotto);
    EXPECT_FALSE(barra->findChild<QToolButton*>("menuProgetto"));
    EXPECT_FALSE(finestra.property(ComandiZelbrani::compitoInLista).isValid());
    EXPECT_FALSE(navigazione.compitoScelto());
    // The content was given the local settings object, while the window is a fixture member that
    // outlives this function. Deleting it here ends its life before the settings go out of scope.
    delete contenuto;
}

// A project of 10,000 tasks: the list draws them all, with widgets near the view only.
class ElencoGrande : public PaginaProgetto {
protected:
    static constexpr int quanti = 10000;

    // Tasks go straight into the context and are saved once at the end. Of every four, one gets a
    // date, one is done and two are undated, giving 2,500 dated, 2,500 done and 5,000 undated.
    // Manual order starts at 10, after the 0 to 4 used by the base fixture, so its undated tasks
    // stay in front.
    ElencoGrande()
    {
        auto& ctx = dati.archivio->contesto();
        for (int i = 0; i < quanti; ++i) {
            auto c = std::make_shared<Compito>();
            ctx.inserisci(c);
            c->impostaProgetto(p);
            c->titolo = QStringLiteral("Grande %1").arg(i);
            c->ordineManuale = 10 + i;
            if (i % 4 == 0)
                c->scadenza = giorno(20).addSecs(i * 60);
            else if (i % 4 == 1) {
                c->fatto = true;
                c->fattoIl = giorno(11);
            }
        }
        EXPECT_TRUE(dati.archivio->scritto());
        apri();
    }

    ElencoCompiti& elenco() const { return *pagina->elenco(); }
    // The row widgets that exist; a few screens of them at most.
    void pocheRighe() const
    {
        const int schermo = elenco().viewport()->height();
        EXPECT_GT(elenco().righeFatte(), 0);
        EXPECT_LE(elenco().righeFatte(), 6 * schermo / 30) << "rows of ~30 px, a few screens";
        const int cima = elenco().verticalScrollBar()->value();
        for (const QUuid& id : elenco().righeMostrate()) {
            if (QWidget* r = elenco().riga(id)) {
                EXPECT_GT(r->geometry().bottom(), cima - 3 * schermo);
                EXPECT_LT(r->geometry().top(), cima + 4 * schermo);
            }
        }
    }
    // Whether the row's widget is made and wholly inside the view.
    bool inVista(const QUuid& id) const
    {
        QWidget* r = elenco().riga(id);
        if (!r || !r->isVisible())
            return false;
        const QRect dove(r->mapTo(elenco().viewport(), QPoint(0, 0)), r->size());
        return elenco().viewport()->rect().contains(dove);
    }
    // Counts over all shown rows, with or without a widget. An id that is not shown gives the
    // number of rows, one past the last position.
    std::size_t posizione(const QUuid& id) const
    {
        const auto righe = elenco().righeMostrate();
        return std::size_t(std::find(righe.begin(), righe.end(), id) - righe.begin());
    }
};

TEST_F(ElencoGrande, TutteLeRigheInOrdineConPocheRigheFatte)
{
    const auto righe = elenco().righeMostrate();
    // Six open tasks from the base fixture plus 10,000 - 2,500 gives 7,506. The button counts
    // 2,501, the base fixture's done task included, and opening the group adds exactly those, for
    // 10,007 rows.
    EXPECT_EQ(righe.size(), std::size_t(6 + quanti - quanti / 4)) << "the done ones stay closed";
    EXPECT_EQ(trova<QToolButton>("apriFatti")->text(), QStringLiteral("Fatti (%1)").arg(1 + quanti / 4));
    QStringList teste;
    for (QLabel* testa : pagina->findChildren<QLabel*>("intestazioneSezione"))
        teste << testa->text();
    EXPECT_TRUE(teste.contains("In attesa · 1")) << teste.join(", ").toStdString();
    EXPECT_TRUE(teste.contains("Senza scadenza · trascina per ordinare")) << teste.join(", ").toStdString();
    pocheRighe();
    for (const QUuid& id : righe) {
        if (QWidget* r = elenco().riga(id)) {
            EXPECT_GT(r->height(), 20);
        }
    }

    elenco().verticalScrollBar()->setValue(elenco().verticalScrollBar()->maximum());
    gira();
    pocheRighe();
    EXPECT_TRUE(inVista(righe.back())) << "the last row is reached";
    EXPECT_FALSE(riga(ritardo)) << "the first one is let go";

    trova<QToolButton>("apriFatti")->click();
    gira();
    EXPECT_EQ(elenco().righeMostrate().size(), righe.size() + 1 + quanti / 4);
    pocheRighe();
}

// 120 steps go well past the rows first on screen, so the selection has to move by the list's
// order and not by existing widgets, with the view scrolling after it. The same number of Up keys
// must end on the starting task.
TEST_F(ElencoGrande, LeFrecceSeguonoOltreIlBordoEInvioApre)
{
    pagina->modello().impostaSelezione(ritardo->id);
    gira();
    const std::size_t inizio = posizione(ritardo->id);
    for (int i = 0; i < 120; ++i)
        QTest::keyClick(&elenco(), Qt::Key_Down);
    gira();
    const QUuid scelta = *pagina->modello().selezione();
    EXPECT_EQ(posizione(scelta), inizio + 120);
    EXPECT_TRUE(inVista(scelta));
    EXPECT_TRUE(static_cast<RigaElenco*>(elenco().riga(scelta))->scelta());
    pocheRighe();
    QTest::keyClick(&elenco(), Qt::Key_Return);
    EXPECT_EQ(navigazione.schedaAperta(), scelta);

    for (int i = 0; i < 120; ++i)
        QTest::keyClick(&elenco(), Qt::Key_Up);
    gira();
    EXPECT_EQ(pagina->modello().selezione(), ritardo->id);
    EXPECT_TRUE(inVista(ritardo->id));

    const int prima = elenco().verticalScrollBar()->value();
    QTest::keyClick(&elenco(), Qt::Key_PageDown);
    QTest::keyClick(&elenco(), Qt::Key_PageDown);
    gira();
    // Two page keys must together scroll by more than one view height, which a single page step
    // could not show.
    EXPECT_GT(elenco().verticalScrollBar()->value(), prima + elenco().viewport()->height());
    pocheRighe();
}

TEST_F(ElencoGrande, TrascinareNeiSenzaDataRiordinaAncheLontanoDallInizio)
{
    // Selecting the task scrolls to it, so that its row and the target's get widgets. The drag
    // reads the geometry of both, hence the assertion before it.
    pagina->modello().impostaSelezione(terzo->id);
    gira();
    ASSERT_TRUE(riga(terzo) && riga(primo));
    trascina(riga(terzo), riga(primo), -riga(primo)->height() / 3);
    EXPECT_EQ(terzo->ordineManuale, 0);
    EXPECT_EQ(primo->ordineManuale, 1);
    EXPECT_EQ(secondo->ordineManuale, 2);
    EXPECT_EQ(titoliAperti().front(), "Terzo senza data");
    EXPECT_FALSE(trova("segnoTrascinamento")->isVisible());
    pocheRighe();
}

// Each row on screen reads as its task, with the tick and the opening as actions.
TEST_F(PaginaProgetto, OgniRigaVisibileSiLeggeConLeSueAzioni)
{
    pagina = nullptr;
    apri();
    pagina->modello().impostaMostraFatti(true);
    gira();
    struct Caso {
        std::shared_ptr<Compito> compito;
        const char* spunta;
    };
    // Three kinds of row: a dated one, a waiting one and a done one. The done row offers the
    // opposite tick and no opening, so asking it to open must leave the navigation empty; that is
    // why the open task is reset after each case.
    for (const Caso& caso :
         {Caso{settimana, "Segna fatto"}, Caso{attesa, "Segna fatto"}, Caso{fatto, "Segna da fare"}}) {
        QAccessibleInterface* voce = QAccessible::queryAccessibleInterface(riga(caso.compito));
        ASSERT_TRUE(voce) << caso.compito->titolo.toStdString();
        EXPECT_EQ(voce->role(), QAccessible::ListItem);
        EXPECT_EQ(voce->text(QAccessible::Name), caso.compito->titolo);
        ASSERT_TRUE(voce->actionInterface());
        const QStringList azioni = voce->actionInterface()->actionNames();
        EXPECT_TRUE(azioni.contains(caso.spunta)) << azioni.join(", ").toStdString();
        EXPECT_EQ(azioni.contains("Apri"), caso.compito != fatto) << azioni.join(", ").toStdString();
        voce->actionInterface()->doAction("Apri");
        EXPECT_EQ(navigazione.schedaAperta(), caso.compito != fatto ? std::optional(caso.compito->id) : std::nullopt);
        navigazione.impostaSchedaAperta(std::nullopt);
    }
    QAccessibleInterface* voce = QAccessible::queryAccessibleInterface(riga(settimana));
    pagina->modello().impostaSelezione(settimana->id);
    EXPECT_TRUE(voce->state().selected);
    voce->actionInterface()->doAction("Segna fatto");
    gira();
    EXPECT_TRUE(settimana->fatto);
    // The done row is looked up afresh here, after the previous action has moved a task between
    // groups and the events have run.
    QAccessible::queryAccessibleInterface(riga(fatto))->actionInterface()->doAction("Segna da fare");
    gira();
    EXPECT_FALSE(fatto->fatto);
}

} // namespace
