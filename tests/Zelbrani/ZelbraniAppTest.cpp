/*
 * Builds the whole application object on a test environment and checks its main window, the
 * navigation state tied to it, what closing does to the program, the undo keys and the look. Most
 * tests construct ZelbraniApp from an argument list, open the main window and then reach the
 * services through app.servizi(). Tests of quitting run the real event loop under a time limit,
 * and one starts this same executable again as a child process. Style and palette belong to the
 * whole process, so tests that change them end by putting comeIlMac back.
 */
#include "Zelbrani/ZelbraniApp.h"

#include "Supporto/AmbienteDati.h"
#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Servizi/ModoProvaAvvio.h"
#include "Zelbrani/Viste/FinestraPrincipale.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QStyle>
#include <QTimer>

#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

// Joins the test base to the data environment, which supplies ambiente() for the application and
// preferenze for choices stored before it starts.
class ZelbraniAppProva : public ::testing::Test, public AmbienteDati {
protected:
    // Runs the event loop until the program quits (0) or two seconds pass (99).
    static int finoAllUscita()
    {
        // Local on purpose: the timer dies on return, so a program that quits early leaves nothing
        // behind to end a later run with 99.
        QTimer scadenza;
        scadenza.setSingleShot(true);
        QObject::connect(&scadenza, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        scadenza.start(2000);
        return QApplication::exec();
    }
};

TEST_F(ZelbraniAppProva, LaFinestraPrincipaleConIDatiDiProva)
{
    ZelbraniApp app({"kolva", "--dati-prova"}, ambiente());
    app.apriFinestraPrincipale();
    FinestraZelbrani* finestra = app.finestraPrincipale();
    ASSERT_TRUE(finestra);
    EXPECT_EQ(finestra->objectName(), "principale");
    EXPECT_EQ(finestra->size(), QSize(980, 680));
    EXPECT_EQ(finestra->windowTitle(), "Tembrix Kolva — PROVA · dati di esempio");
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(finestra->centralWidget(), static_cast<QWidget*>(finestra->contenuto()))
        << "the content is the central widget";
    // With sample data the store has a problem to report, and the notice shows exactly that text.
    EXPECT_EQ(finestra->findChild<QLabel*>("avvisoArchivio")->text(), *app.servizi().dati->problemaArchivio());

    Navigazione& navigazione = *app.servizi().navigazione;
    EXPECT_EQ(navigazione.finestra, finestra) << "the shown window is the one followed";
    ASSERT_TRUE(navigazione.gestoreAnnulla);
    EXPECT_EQ(navigazione.gestoreAnnulla, finestra->gestoreAnnulla()) << "its undo manager goes with it";
    EXPECT_EQ(navigazione.archivio, app.servizi().dati->archivio.get());
    // Taken just before the write, so that one write must move the counter by exactly one.
    const qint64 prima = navigazione.cambi();
    ASSERT_TRUE(app.servizi().dati->archivio->scritto());
    EXPECT_EQ(navigazione.cambi(), prima + 1) << "the navigation state observes the store";
    // A closed window is freed through the event loop, which does not run here, so the window is
    // deleted by hand while app is still alive.
    delete finestra;
}

TEST_F(ZelbraniAppProva, SulLArchivioVeroIlTitoloNonNominaLaProva)
{
    ZelbraniApp app({"kolva"}, ambiente());
    app.apriFinestraPrincipale();
    EXPECT_EQ(app.finestraPrincipale()->windowTitle(), "Tembrix Kolva");
    // On the real store the notice label still exists but stays hidden.
    EXPECT_FALSE(app.finestraPrincipale()->findChild<QLabel*>("avvisoArchivio")->isVisible());
    delete app.finestraPrincipale();
}

TEST_F(ZelbraniAppProva, ChiudereLaFinestraPrincipaleChiudeIlProgramma)
{
    // In self-check mode closing does not quit, and the run below would end with 99 instead of 0.
    ASSERT_FALSE(modoProvaAvvio());
    ZelbraniApp app({"kolva", "--dati-prova"}, ambiente());
    app.apriFinestraPrincipale();
    // Queued so that the close happens inside exec(): a quit asked for before the loop runs has no
    // effect.
    QTimer::singleShot(0, app.finestraPrincipale(), &QWidget::close);
    EXPECT_EQ(finoAllUscita(), 0);
    // The loop has already ended, so the window's pending deletion is carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(app.finestraPrincipale()) << "a closed main window goes away";
}

// Run again as a child with the self-check switches on its own command line, since the
// mode is read from the process's arguments each time.
TEST_F(ZelbraniAppProva, NellaProvaDAvvioChiudereNonChiude)
{
    // Without the switches this is the parent: it starts the child, judges its result and returns.
    // The child has the mode on and goes straight to the checks below.
    if (!modoProvaAvvio()) {
        QProcess figlio;
        // The filter keeps the child to this one test; otherwise it would run the whole suite
        // again.
        figlio.start(
            QCoreApplication::applicationFilePath(),
            {"--gtest_filter=ZelbraniAppProva.NellaProvaDAvvioChiudereNonChiude", "--prova-avvio", "--dati-prova"});
        // The child needs at least its own two seconds, because its run is meant to reach the time
        // limit.
        ASSERT_TRUE(figlio.waitForFinished(30000));
        EXPECT_EQ(figlio.exitCode(), 0) << figlio.readAllStandardOutput().toStdString();
        // Exit code 0 is not enough, since a filter that matches no test also gives it. This line
        // proves that the test ran. The output is still unread here, because the message above is
        // evaluated only on failure.
        EXPECT_TRUE(figlio.readAllStandardOutput().contains("[  PASSED  ] 1 test"));
        return;
    }
    EXPECT_FALSE(ZelbraniApp::terminaDopoUltimaFinestra());
    ZelbraniApp app({"kolva", "--dati-prova"}, ambiente());
    app.apriFinestraPrincipale();
    QTimer::singleShot(0, app.finestraPrincipale(), &QWidget::close);
    EXPECT_EQ(finoAllUscita(), 99) << "neither the main window nor the last window ends the self-check";
}

TEST_F(ZelbraniAppProva, CtrlZSullaFinestraRiapreLaSpunta)
{
    ZelbraniApp app({"kolva", "--dati-prova"}, ambiente());
    app.apriFinestraPrincipale();
    FinestraZelbrani* finestra = app.finestraPrincipale();
    Archivio& archivio = *app.servizi().dati->archivio;
    std::shared_ptr<Compito> aperto;
    for (const auto& c : archivio.tuttiICompiti())
        if (!c->fatto && !aperto)
            aperto = c;
    ASSERT_TRUE(aperto);
    app.servizi().navigazione->segnaFatto(aperto->id);
    ASSERT_TRUE(aperto->fatto);
    // One owner per key, the window's or its menu bar's: the menu bar's "Modifica" takes them.
    const auto conTasti = [finestra](const char* tasti) {
        // Gathers the window's own actions and those one level down in each menu, then keeps the
        // ones with exactly this shortcut.
        QList<QAction*> tutte = finestra->actions();
        for (QAction* menu : finestra->menuBar()->actions())
            if (menu->menu())
                tutte += menu->menu()->actions();
        QList<QAction*> trovate;
        for (QAction* azione : tutte)
            if (azione->shortcut() == QKeySequence(tasti))
                trovate << azione;
        return trovate;
    };
    // Qt treats a shortcut shared by two enabled actions as ambiguous and triggers neither, so
    // each key must have exactly one owner. This also makes front() below valid.
    ASSERT_EQ(conTasti("Ctrl+Z").size(), 1);
    ASSERT_EQ(conTasti("Ctrl+Shift+Z").size(), 1);
    const auto scorciatoia = [&conTasti](const char* tasti) { return conTasti(tasti).front(); };
    // trigger() runs the action directly, so the test does not depend on the window being active
    // or on where the focus is.
    scorciatoia("Ctrl+Z")->trigger();
    EXPECT_FALSE(aperto->fatto) << "the window's own manager undid the tick";
    scorciatoia("Ctrl+Shift+Z")->trigger();
    EXPECT_TRUE(aperto->fatto);
    delete finestra;
}

TEST_F(ZelbraniAppProva, MostraFinestraPrincipaleApreSoloSeNonCeNeE)
{
    ZelbraniApp app({"kolva", "--dati-prova"}, ambiente());
    Navigazione& navigazione = *app.servizi().navigazione;
    int aperte = 0;
    // Counts how often opening is asked for, which tells a window brought forward from a new one.
    const auto apri = [&] {
        ++aperte;
        app.apriFinestraPrincipale();
    };
    mostraFinestraPrincipale(navigazione, apri);
    EXPECT_EQ(aperte, 1);
    mostraFinestraPrincipale(navigazione, apri);
    EXPECT_EQ(aperte, 1) << "the followed window is brought forward";

    // Forgets the followed window but leaves it on screen, so it can be found only by its object
    // name.
    navigazione.finestra.clear();
    mostraFinestraPrincipale(navigazione, apri);
    EXPECT_EQ(aperte, 1) << "a visible window named principale is found";

    // A hidden window does not count as present, so the opener is called a second time.
    app.finestraPrincipale()->hide();
    mostraFinestraPrincipale(navigazione, apri);
    EXPECT_EQ(aperte, 2);
    // Deletes by name rather than through app, so that the hidden window goes too.
    // topLevelWidgets() returns a list of its own, which deleting does not disturb.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "principale")
            delete w;
}

// One command line, program name included, and whether it turns the self-check on.
struct CasoProva {
    QStringList argomenti;
    bool attivo;
};

TEST(ModoProvaAvvio, SoloConEntrambeLeOpzioniESenzaDatiVeri)
{
    // Switches count only as whole, exact arguments: "--prova-avvio=1", capitals or a leading
    // space do not match. Order and other arguments do not matter, but "--dati-veri" turns the
    // mode off even with both switches present.
    const CasoProva casi[] = {
        {{"kolva"}, false},
        {{"kolva", "--dati-prova"}, false},
        {{"kolva", "--prova-avvio"}, false},
        {{"kolva", "--prova-avvio", "--dati-prova"}, true},
        {{"kolva", "--dati-prova", "x", "--prova-avvio"}, true},
        {{"kolva", "--prova-avvio", "--dati-prova", "--dati-veri"}, false},
        {{"kolva", "--prova-avvio=1", "--dati-prova"}, false},
        {{"kolva", "--PROVA-AVVIO", "--dati-prova"}, false},
        {{"kolva", " --prova-avvio", "--dati-prova"}, false},
    };
    for (const CasoProva& caso : casi)
        EXPECT_EQ(modoProvaAvvio(caso.argomenti), caso.attivo) << caso.argomenti.join(' ').toStdString();
}

TEST(AspettoApplicazione, ChiaroScuroEQuelloCheQtAvevaScelto)
{
    // Read before any look is applied, so it can be compared with the style that comeIlMac brings
    // back after the dark and light ones.
    const QString iniziale = QApplication::style()->name();
    AspettoApplicazione::applica(Aspetto::comeIlMac);
    EXPECT_EQ(QApplication::style()->name(), iniziale);

    AspettoApplicazione::applica(Aspetto::scuro);
    EXPECT_EQ(QApplication::style()->name(), "fusion");
    // Lightness runs from 0 to 255, so the limits ask for a clearly dark window with clearly light
    // text without fixing exact colours.
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 80);
    EXPECT_GT(QApplication::palette().color(QPalette::WindowText).lightness(), 200);

    AspettoApplicazione::applica(Aspetto::chiaro);
    EXPECT_EQ(QApplication::style()->name(), "fusion");
    EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 200);

    AspettoApplicazione::applica(Aspetto::comeIlMac);
    EXPECT_EQ(QApplication::style()->name(), iniziale);
    EXPECT_EQ(QApplication::palette(), AspettoApplicazione::palette(Aspetto::comeIlMac));
}

TEST_F(ZelbraniAppProva, LAspettoSceltoSiApplicaPrimaDellaFinestra)
{
    // Stored before the application is built, because the constructor is what applies it: the
    // checks below pass with no window opened.
    preferenze->scrivi("scuro", "aspetto");
    ZelbraniApp app({"kolva"}, ambiente());
    EXPECT_EQ(QApplication::style()->name(), "fusion");
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 80);
    // The dark look would otherwise stay on for the tests that follow in this process.
    AspettoApplicazione::applica(Aspetto::comeIlMac);
}

} // namespace
