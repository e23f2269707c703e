#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Viste/FinestraPrincipale.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelbrani"));
    QApplication::setOrganizationDomain(QStringLiteral("tembrix.it"));
    Dati dati(QCoreApplication::arguments());
    FinestraPrincipale finestra(dati.problemaArchivio.value_or(QString()));
    finestra.show();
    return app.exec();
}
