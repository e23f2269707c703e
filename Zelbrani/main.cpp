#include "Zelbrani/ModelliVista/OrologioMinuti.h"
#include "Zelbrani/ModelliVista/StatoFinestra.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Viste/FinestraPrincipale.h"

#include "Piattaforma/Sistema/AvvisiSistema.h"

#include <QApplication>
#include <QMainWindow>
#include <QSettings>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelbrani"));
    QApplication::setOrganizationDomain(QStringLiteral("tembrix.it"));
    Tema::applica(Aspetto::comeIlMac);
    Dati dati(QCoreApplication::arguments());
    StatoFinestra navigazione;
    navigazione.archivio = dati.archivio.get();
    OrologioMinuti orologio([] { return QDateTime::currentDateTimeUtc(); }, &sistema::AvvisiSistema::delProcesso());
    QSettings impostazioni;
    QMainWindow finestra;
    finestra.setObjectName(QStringLiteral("principale"));
    finestra.resize(980, 680);
    new FinestraPrincipale(dati, navigazione, finestra, impostazioni, orologio);
    finestra.show();
    return app.exec();
}
