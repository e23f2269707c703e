#include "Zelbrani/ModelliVista/OrologioMinuti.h"
#include "Zelbrani/ModelliVista/StatoFinestra.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/SpunteEConferme.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Viste/AnnullaRipeti.h"
#include "Zelbrani/Viste/FinestraPrincipale.h"

#include "Piattaforma/Sistema/AvvisiSistema.h"
#include "Piattaforma/Sistema/GestoreAnnulla.h"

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
    SpunteEConferme spunte;
    spunte.archivio = dati.archivio.get();
    OrologioMinuti orologio([] { return QDateTime::currentDateTimeUtc(); }, &sistema::AvvisiSistema::delProcesso());
    QSettings impostazioni;
    QMainWindow finestra;
    finestra.setObjectName(QStringLiteral("principale"));
    finestra.resize(980, 680);
    sistema::GestoreAnnulla annulla;
    AnnullaRipeti::aggiungi(&finestra, [&annulla] { return &annulla; });
    auto* contenuto = new FinestraPrincipale(dati, navigazione, spunte, finestra, impostazioni, orologio);
    contenuto->impostaGestoreAnnulla(&annulla);
    finestra.show();
    return app.exec();
}
