/*
 * Opens the data store by falling back in steps: the file on disk, then a store in memory, then
 * ArchivioImpossibile. The caller learns of a fallback from `avviso`, worded for the user, while
 * the log gets the technical description.
 */
#include "Zelbrani/Servizi/AperturaArchivio.h"

#include "Piattaforma/Sistema/Registro.h"
#include "Piattaforma/Sistema/ScritturaAtomica.h"
#include "ZelbraniKit/Errori/DescrizioneErrore.h"
#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Lingua/Formato.h"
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

std::unique_ptr<persistenza::Contenitore> suDisco(const QString& cartella)
{
    // The plain false becomes an exception here, so that apriArchivio treats a folder it cannot
    // prepare like a store that does not open.
    if (!preparaCartella(cartella))
        throw persistenza::Errore(persistenza::Errore::Tipo::apertura, QStringLiteral("cartella dei dati non creata"));
    return contenitoreSuDisco(cartella + QStringLiteral("/Zelbrani.store"));
}

std::unique_ptr<persistenza::Contenitore> diRiserva()
{
    try {
        return contenitoreInMemoria();
    } catch (const std::exception& errore) {
        throw ArchivioImpossibile(
            formatta(QStringLiteral("Nemmeno l'archivio in memoria si apre: %@"), {descrizioneErrore(errore)})
                .toStdString());
    }
}

} // namespace

QString cartellaDati()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Zelbrani");
}

ArchivioAperto apriArchivio(const QString& cartella, bool inMemoria)
{
    try {
        // With `inMemoria` the folder is not touched; a failure still leads to a second attempt in
        // memory through diRiserva.
        return {inMemoria ? contenitoreInMemoria() : suDisco(cartella), std::nullopt};
    } catch (const std::exception& errore) {
        const QString avviso = spiega(errore, AmbitoErrore::aperturaArchivio);
        sistema::errore(sistema::categoria("Dati"),
                        formatta(QStringLiteral("Archivio su disco non aperto: %@"), {descrizioneErrore(errore)}));
        // What diRiserva throws leaves the function, since a handler is not covered by its own
        // try.
        return {diRiserva(), avviso};
    }
}
