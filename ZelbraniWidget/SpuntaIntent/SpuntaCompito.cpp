/*
 * Records in the shared folder that a task was ticked in the widget, then takes its row out of the
 * snapshot without waiting for the application. The task arrives as text and must parse as a UUID;
 * the folder, the time and the calendar come from dintorni_.
 */
#include "ZelbraniWidget/SpuntaIntent/SpuntaCompito.h"

#include "Piattaforma/Persistenza/Valore.h"
#include "Piattaforma/Sistema/Registro.h"
#include "Piattaforma/Sistema/ScritturaAtomica.h"
#include "ZelbraniKit/Widget/FileSpunte.h"
#include "ZelbraniKit/Widget/Istantanea.h"
#include "ZelbraniKit/Widget/PercorsiCondivisi.h"
#include "ZelbraniWidget/Dintorni/DescrizioneErrore.h"
#include "ZelbraniWidget/Lingua/LinguaWidget.h"

namespace {

const QLoggingCategory& registro()
{
    return sistema::categoria("Spunta", sistema::sottosistemaWidget);
}

} // namespace

QString SpuntaCompito::title()
{
    return testoWidget("Segna come fatto");
}

QString SpuntaCompito::titoloParametro()
{
    return testoWidget("Task");
}

SpuntaCompito::SpuntaCompito() : dintorni_(Dintorni::sistema())
{
}

SpuntaCompito::SpuntaCompito(const QString& id, Dintorni dintorni) : compitoID(id), dintorni_(std::move(dintorni))
{
}

void SpuntaCompito::perform()
{
    const QString testo = compitoID.value_or(QString());
    const auto id = persistenza::uuidDaTesto(testo);
    // An id that does not parse is logged and ends the action without an exception, before the
    // folder or a file is touched.
    if (!id) {
        sistema::errore(registro(), formatta(QStringLiteral("Spunta con un identificativo non valido: %@"), {testo}));
        return;
    }
    const QString cartella = dintorni_.cartella();
    sistema::preparaCartellaPrivata(cartella);
    // Written first and outside the try: if this throws, the row is still in the snapshot and can
    // be ticked again. The reverse order could hide a task whose tick was never recorded.
    FileSpunte::aggiungi(Spunta{*id, dintorni_.adesso()}, PercorsiCondivisi::spunte(cartella));
    try {
        Istantanea::togli(*id, PercorsiCondivisi::istantanea(cartella), dintorni_.calendario());
    } catch (const std::exception& errore) {
        sistema::errore(registro(),
                        formatta(QStringLiteral("Non tolgo la riga dall'istantanea: %@"), {descrizioneErrore(errore)}));
    }
}
