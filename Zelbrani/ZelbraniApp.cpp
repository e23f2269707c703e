#include "Zelbrani/ZelbraniApp.h"

#include "Piattaforma/Sistema/SegnaliUscita.h"
#include "Zelbrani/ChiusuraEsce.h"
#include "Zelbrani/Servizi/AperturaArchivio.h"
#include "Zelbrani/Servizi/ModoProvaAvvio.h"
#include "Zelbrani/Servizi/UnaSolaCopia.h"

#include <QApplication>

#include <cstdio>

namespace {

void portaAvanti(QWidget* finestra)
{
    if (finestra->isMinimized())
        finestra->showNormal();
    finestra->raise();
    finestra->activateWindow();
}

} // namespace

ZelbraniApp::ZelbraniApp(const QStringList& argomenti, Dati::Ambiente ambiente)
    : servizi_(std::make_unique<Servizi>(argomenti, std::move(ambiente)))
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(qApp, &QGuiApplication::lastWindowClosed, this, &ZelbraniApp::ultimaFinestraChiusa);
}

int ZelbraniApp::esegui(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelbrani"));
    QApplication::setOrganizationDomain(QStringLiteral("tembrix.it"));
    sistema::SegnaliUscita segnali;
    QObject::connect(&segnali, &sistema::SegnaliUscita::uscitaRichiesta, &app, &QCoreApplication::quit);
    const QStringList argomenti = QCoreApplication::arguments();
    const QStringList url = UnaSolaCopia::urlTraArgomenti(argomenti);
    if (UnaSolaCopia::serveLucchetto(argomenti))
        UnaSolaCopia::controlla(cartellaDati(), url);
    try {
        ZelbraniApp kolva(argomenti);
        Navigazione& navigazione = *kolva.servizi().navigazione;
        UnaSolaCopia::collega(url, [&navigazione](const QString& indirizzo) { navigazione.apri(indirizzo); });
        kolva.apriFinestraPrincipale();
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
    connect(finestra, &FinestraZelbrani::mostrata, this, [this, finestra] { seguiFinestra(finestra); });
    principale = finestra;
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
    servizi_->navigazione->finestra = finestra;
    servizi_->navigazione->gestoreAnnulla = finestra->gestoreAnnulla();
    ChiusuraEsce::segui(finestra);
}

void mostraFinestraPrincipale(Navigazione& navigazione, const std::function<void()>& apriFinestra)
{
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
