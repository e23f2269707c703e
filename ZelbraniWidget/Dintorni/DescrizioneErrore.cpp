/*
 * Picks an exception's text by its dynamic type: the descriptions of ErroreKolva and
 * CodificaJson::Errore come first, then what(), decoded from the local 8-bit encoding.
 */
#include "ZelbraniWidget/Dintorni/DescrizioneErrore.h"

#include "ZelbraniKit/Errori/ErroreKolva.h"
#include "ZelbraniKit/Widget/CodificaJson.h"

QString descrizioneErrore(const std::exception& errore)
{
    if (const auto* kolva = dynamic_cast<const ErroreKolva*>(&errore))
        return kolva->descrizione();
    if (const auto* json = dynamic_cast<const CodificaJson::Errore*>(&errore))
        return json->descrizione();
    return QString::fromLocal8Bit(errore.what());
}
