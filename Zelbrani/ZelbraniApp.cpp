/*
 * Starts the program and ties its windows, tray icon and services together. esegui() prepares the
 * application object, builds ZelbraniApp, opens the main window and runs the event loop. The tray
 * entries, the menu commands and the navigation bring windows up through the same few methods,
 * which reuse an open window before making another. The windows and callbacks refer to objects
 * owned by servizi_, so servizi_ must outlive them.
 */
#include "Zelbrani/ZelbraniApp.h"

#include "Piattaforma/Agenda/LinguaAgenda.h"
#include "Piattaforma/Sistema/SegnaliUscita.h"
#include "Zelbrani/ChiusuraEsce.h"
#include "Zelbrani/ComandiZelbrani.h"
#include "Zelbrani/Servizi/AperturaArchivio.h"
#include "Zelbrani/Servizi/ModoProvaAvvio.h"
#include "Zelbrani/Servizi/UnaSolaCopia.h"
#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Viste/Accessibili.h"
#include "Zelbrani/Viste/Cattura/Cattura.h"
#include "Zelbrani/Viste/Cruscotto/AvvisiArchivio.h"
#include "Zelbrani/Viste/FinestraPrincipale.h"
#include "Zelbrani/Viste/Impostazioni/Impostazioni.h"
#include "Zelbrani/Viste/PrimoDisegno.h"
#include "Zelbrani/Viste/Scorciatoie.h"
#include "ZelbraniKit/Lingua/Bundle.h"

#include <QApplication>
#include <QMenuBar>

#include <cstdio>

namespace {

void portaAvanti(QWidget* finestra)
{
    // raise() and activateWindow() do not bring back a minimised window, so it is restored first.
    if (finestra->isMinimized())
        finestra->showNormal();
    finestra->raise();
    finestra->activateWindow();
}

} // namespace

// vociBarra() dereferences servizi_, so the services must be built before the icon.
ZelbraniApp::ZelbraniApp(const QStringList& argomenti, Dati::Ambiente ambiente)
    : servizi_(std::make_unique<Servizi>(argomenti, std::move(ambiente), std::make_shared<MemoriaImpostazioni>(),
                                         Cattura::modulo()))
    , icona(std::make_unique<IconaBarra>(vociBarra()))
{
    // Qt's own quitting is turned off so that ultimaFinestraChiusa() can decide; in trial mode the
    // program goes on without windows.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(qApp, &QGuiApplication::lastWindowClosed, this, &ZelbraniApp::ultimaFinestraChiusa);
    servizi_->iconaBarra = icona.get();
    icona->show();
}

ZelbraniApp::~ZelbraniApp()
{
    // These two windows have no parent to delete them. They use the services, so they go here,
    // before the members are destroyed; for one that was never opened, delete gets null and does
    // nothing.
    delete finestraBarra;
    delete impostazioni;
}

BarraMenu ZelbraniApp::vociBarra()
{
    Servizi& s = *servizi_;
    return {*s.barra,
            *s.scorciatoia,
            [&s] { s.cattura->apri(false); },
            [this](bool daSmistare) {
                // True goes to the page of things to sort; false shows the window on whatever page
                // it was. The next entry instead empties the path before showing it.
                if (daSmistare)
                    servizi_->navigazione->impostaPercorso({Navigazione::Pagina::daSmistare()});
                mostraPrincipale();
            },
            [this] {
                servizi_->navigazione->impostaPercorso({});
                mostraPrincipale();
            },
            [this] { apriImpostazioni(); }};
}

void ZelbraniApp::mostraPrincipale()
{
    mostraFinestraPrincipale(*servizi_->navigazione, [this] { apriFinestraPrincipale(); });
}

void ZelbraniApp::apriFinestraBarra()
{
    // Built at the first request, then the same window is shown again.
    if (!finestraBarra)
        finestraBarra = new FinestraBarra(vociBarra());
    finestraBarra->show();
    finestraBarra->raise();
    finestraBarra->activateWindow();
}

void ZelbraniApp::apriImpostazioni()
{
    if (!impostazioni)
        impostazioni = new Impostazioni(*servizi_->dati, *servizi_->scorciatoia);
    impostazioni->show();
    impostazioni->raise();
    impostazioni->activateWindow();
}

int ZelbraniApp::esegui(int argc, char** argv)
{
    // Comes first, because the widgets, icons and arguments used below need the application
    // object.
    QApplication app(argc, argv);
    Accessibili::installa();
    QApplication::setApplicationName(QStringLiteral("Zelbrani"));
    QApplication::setOrganizationDomain(QStringLiteral("tembrix.it"));
    // The agenda layer's pages and questions speak the language the rest of Kolva speaks.
    if (Bundle::lingua().scelta() == LinguaModelli::inglese)
        agenda::LinguaAgenda::carica(QStringLiteral("en"));
    // The desktop matches the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("it.tembrix.Zelbrani"));
    QApplication::setWindowIcon(Icone::programma());
    sistema::SegnaliUscita segnali;
    QObject::connect(&segnali, &sistema::SegnaliUscita::uscitaRichiesta, &app, &QCoreApplication::quit);
    const QStringList argomenti = QCoreApplication::arguments();
    const QStringList url = UnaSolaCopia::urlTraArgomenti(argomenti);
    // This check runs before ZelbraniApp is built, and so before the services start work on the
    // data.
    if (UnaSolaCopia::serveLucchetto(argomenti))
        UnaSolaCopia::controlla(cartellaDati(), url);
    try {
        // A local of the try block, so it is destroyed before `app`: its widgets must go while the
        // QApplication still exists. If the archive cannot be opened, the exception ends the
        // program with code 1 and the reason on stderr.
        ZelbraniApp kolva(argomenti);
        Navigazione& navigazione = *kolva.servizi().navigazione;
        UnaSolaCopia::collega(url, [&navigazione](const QString& indirizzo) { navigazione.apri(indirizzo); });
        kolva.apriFinestraPrincipale();
        // The user sees the window's content before the agenda's services begin.
        Dati& dati = *kolva.servizi().dati;
        dati.attendiPrimoDisegno();
        PrimoDisegno::dopo(*kolva.finestraPrincipale(), [&dati] { dati.primoDisegnoFatto(); });
        return QApplication::exec();
    } catch (const ArchivioImpossibile& errore) {
        std::fprintf(stderr, "%s\n", errore.what());
        return 1;
    }
}

void ZelbraniApp::apriFinestraPrincipale()
{
    auto* finestra = new FinestraZelbrani(*servizi_->dati, *servizi_->navigazione);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    Servizi& s = *servizi_;
    finestra->contenuto()->scorciatoia = s.scorciatoia.get();
    // Both this search and the `domande` check below allow for null: a window without the notices,
    // or services without questions, simply skips the step.
    if (auto* avvisi = finestra->findChild<AvvisiArchivio*>(QStringLiteral("avvisiArchivio")))
        avvisi->seguiScorciatoia(s.scorciatoia.get(), [this] { apriImpostazioni(); });
    // The menu bar's "Annulla" and "Ripeti" take over the window's own: one owner per key.
    for (QAction* a : finestra->actions())
        if (a->shortcut() == tasti(Comando::annulla) || a->shortcut() == tasti(Comando::ripeti))
            finestra->removeAction(a);
    new ComandiZelbrani(
        *finestra->menuBar(),
        {*s.cattura, *s.scorciatoia, *s.aggiornamenti, *s.dati->aggiunta, *s.dati->vista, finestra->gestoreAnnulla(),
         *s.navigazione, s.dati->archivio},
        {[this] { apriImpostazioni(); }, [this] { apriFinestraBarra(); }, [this] { mostraPrincipale(); }});
    // Connected before show(), so that a signal sent during the first showing already reaches
    // seguiFinestra().
    connect(finestra, &FinestraZelbrani::mostrata, this, [this, finestra] { seguiFinestra(finestra); });
    principale = finestra;
    if (s.dati->domande)
        s.dati->domande->impostaFinestra(finestra);
    finestra->show();
}

bool ZelbraniApp::terminaDopoUltimaFinestra()
{
    return !modoProvaAvvio();
}

void ZelbraniApp::ultimaFinestraChiusa()
{
    if (terminaDopoUltimaFinestra())
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void ZelbraniApp::seguiFinestra(FinestraZelbrani* finestra)
{
    // From here on mostraFinestraPrincipale() finds this window first, and the navigation uses its
    // undo manager.
    servizi_->navigazione->finestra = finestra;
    servizi_->navigazione->gestoreAnnulla = finestra->gestoreAnnulla();
    ChiusuraEsce::segui(finestra);
}

void mostraFinestraPrincipale(Navigazione& navigazione, const std::function<void()>& apriFinestra)
{
    // The tracked window comes first, even if minimised. Failing that, a visible top-level window
    // whose name starts with "principale" is taken, tool windows excluded. Only when neither
    // exists does the callback open a new one, so repeated requests do not pile up windows.
    QWidget* seguita = navigazione.finestra;
    if (seguita && (seguita->isVisible() || seguita->isMinimized())) {
        portaAvanti(seguita);
        return;
    }
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra->objectName().startsWith(QStringLiteral("principale")) && finestra->windowType() != Qt::Tool
            && finestra->isVisible()) {
            portaAvanti(finestra);
            return;
        }
    apriFinestra();
}
