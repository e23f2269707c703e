#include "Zelbrani/Servizi/AperturaArchivio.h"

#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Modello/Contenitori.h"

#include <QDir>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

bool preparaCartella(const QString& cartella)
{
    if (QDir(cartella).exists())
        return true;
    if (!QDir().mkpath(cartella))
        return false;
    return ::chmod(QFile::encodeName(cartella).constData(), S_IRWXU) == 0;
}

} // namespace

QString cartellaDati()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Zelbrani");
}

ArchivioAperto apriArchivio(const QString& cartella)
{
    if (preparaCartella(cartella)) {
        try {
            return {contenitoreSuDisco(cartella + QStringLiteral("/Zelbrani.store")), std::nullopt};
        } catch (const persistenza::Errore& e) {
            sistema::errore(sistema::categoria("Archivio"), QStringLiteral("Archivio non aperto: ") + e.descrizione());
        }
    }
    return {contenitoreInMemoria(),
            QStringLiteral("Non riesco ad aprire l'archivio. Le modifiche di questa sessione non si salvano; "
                           "il widget sulla scrivania, il calendario «Scadenze» e Promemoria non cambiano. "
                           "Chiudi Kolva con ⌘Q e riaprila.")};
}
