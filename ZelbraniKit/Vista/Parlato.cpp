/*
 * Chooses ready-made localized sentences for a place, a missing deadline and a project's state;
 * nothing is kept between calls.
 */
#include "ZelbraniKit/Vista/Parlato.h"

#include "ZelbraniKit/Lingua/Bundle.h"

namespace Parlato {

QString posto(qint64 numero)
{
    switch (numero) {
    case 1:
        return localizza("primo posto");
    case 2:
        return localizza("secondo posto");
    case 3:
        return localizza("terzo posto");
    case 4:
        return localizza("quarto posto");
    case 5:
        return localizza("quinto posto");
    case 6:
        return localizza("sesto posto");
    case 7:
        return localizza("settimo posto");
    case 8:
        return localizza("ottavo posto");
    case 9:
        return localizza("nono posto");
    case 10:
        return localizza("decimo posto");
    // Zero and negative numbers land here too, as does everything from 11 on: 11 fills the %lld
    // and gives «posto numero 11» in Italian.
    default:
        return localizza("posto numero %lld", {numero});
    }
}

QString senzaScadenza()
{
    return localizza("senza scadenza");
}

} // namespace Parlato

namespace AvvisoProgetto {

std::optional<QString> testo(StatoProgetto stato)
{
    switch (stato) {
    case StatoProgetto::attivo:
        // None, rather than an empty text, lets the caller tell that there is no notice to show.
        return std::nullopt;
    case StatoProgetto::inPausa:
        return localizza("In pausa: i suoi task non compaiono in «Adesso», nel widget né in «Prossime cose».");
    case StatoProgetto::archiviato:
        return localizza("Archiviato: i suoi task non compaiono in «Adesso», nel widget né in «Prossime cose», e le "
                         "loro scadenze escono dal calendario «Scadenze».");
    }
    // Reached only by a value outside the enumeration, which shows no notice.
    return std::nullopt;
}

} // namespace AvvisoProgetto
