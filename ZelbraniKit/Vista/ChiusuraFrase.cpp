/*
 * A single flag carries the failure from one call to the next: a refused close or a failed Enter
 * sets it, and the following close then hands back the sentence to copy.
 */
#include "ZelbraniKit/Vista/ChiusuraFrase.h"

#include "ZelbraniKit/Lingua/Bundle.h"

namespace {

QString modiDiChiudere()
{
    return localizza("Esc, il pallino rosso o «Metti in «Da smistare»»");
}

} // namespace

ChiusuraFrase::Esito ChiusuraFrase::chiusura(const QString& testo, bool salvata)
{
    // This test comes before the flag, so an emptied or saved sentence closes with nothing to copy
    // even after a warning.
    if (testo.isEmpty() || salvata)
        return Esito::chiudi();
    if (giaNonRiuscito)
        return Esito::copiaEChiudi(testo);
    giaNonRiuscito = true;
    return Esito::restaAperta(avvisoChiusura());
}

QString ChiusuraFrase::invioNonRiuscito()
{
    giaNonRiuscito = true;
    return avvisoInvio();
}

QString ChiusuraFrase::avvisoChiusura()
{
    return localizza(
        "Non riesco a salvare la frase. Se provi a chiudere di nuovo (%@), la copio negli appunti e chiudo.",
        {modiDiChiudere()});
}

QString ChiusuraFrase::avvisoInvio()
{
    return localizza("Non riesco a salvare la frase in «Da smistare». Riprova con Invio; se invece chiudi (%@), la "
                     "copio negli appunti e chiudo.",
                     {modiDiChiudere()});
}
