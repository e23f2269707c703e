#include "Zelbrani/Servizi/AperturaArchivio.h"
#include "Zelbrani/Viste/FinestraPrincipale.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelbrani"));
    QApplication::setOrganizationDomain(QStringLiteral("tembrix.it"));
    auto archivio = apriArchivio(cartellaDati());
    FinestraPrincipale finestra(archivio.avviso.value_or(QString()));
    finestra.show();
    return app.exec();
}
