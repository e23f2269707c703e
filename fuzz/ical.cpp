// Arbitrary bytes as a calendar object from a CalDAV server. Reading never fails; an item it
// reads, written over the same object, reads back as the same item; a series expands.
#include "Verifica.h"

#include "Piattaforma/Agenda/CalDAV/ConversioneIcal.h"
#include "Piattaforma/Agenda/Occorrenze.h"

#include <QDateTime>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti)
{
    static const QTimeZone zona("Europe/Rome");
    const QByteArray oggetto = byteDi(dati, quanti);
    const auto letto = agenda::leggiIcal(oggetto, zona);
    if (!letto)
        return 0;
    const QDateTime adesso = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
    const QByteArray scritto = agenda::scriviIcal(oggetto, letto->elemento, letto->uid, adesso, zona);
    const auto riletto = agenda::leggiIcal(scritto, zona);
    verifica(riletto.has_value());
    verifica(riletto->uid == letto->uid);
    // A series expands from the same object under its own identifier, whatever its rule says.
    if (const auto* evento = std::get_if<agenda::Evento>(&letto->elemento); evento && evento->ripetizione) {
        agenda::Evento serie = *evento;
        serie.id = QStringLiteral("S");
        const QDateTime da = agenda::inizioDi(serie);
        for (const agenda::Evento& o :
             agenda::occorrenzeIcal(oggetto, serie, da, da.addMonths(1), zona).value_or(QList<agenda::Evento>()))
            verifica(o.id == serie.id);
    }
    return 0;
}
