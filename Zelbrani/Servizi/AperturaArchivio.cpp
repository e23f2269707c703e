#include "Zelbrani/Servizi/AperturaArchivio.h"

#include "Piattaforma/Sistema/ScritturaAtomica.h"
#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Modello/Contenitori.h"

#include <QStandardPaths>

#include <system_error>

namespace {

bool preparaCartella(const QString& cartella)
{
    try {
        sistema::preparaCartellaPrivata(cartella);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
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
