#include "Zelbrani/Servizi/AperturaArchivio.h"

#include "ZelbraniKit/Errori/Spiega.h"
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
    try {
        if (!preparaCartella(cartella))
            throw persistenza::Errore(persistenza::Errore::Tipo::apertura, QStringLiteral("cartella dei dati non creata"));
        return {contenitoreSuDisco(cartella + QStringLiteral("/Zelbrani.store")), std::nullopt};
    } catch (const persistenza::Errore& errore) {
        return {contenitoreInMemoria(), spiega(errore, AmbitoErrore::aperturaArchivio)};
    }
}
