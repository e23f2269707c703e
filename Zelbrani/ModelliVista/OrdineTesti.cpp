/*
 * Builds normalised keys with ICU and compares those, so an "é" typed as one character equals an
 * "e" followed by a combining accent.
 */
#include "Zelbrani/ModelliVista/OrdineTesti.h"

#include "ZelbraniKit/Lingua/TestoIcu.h"

#include <unicode/normalizer2.h>

namespace OrdineTesti {

icu::UnicodeString chiave(const QString& testo)
{
    UErrorCode errore = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(errore);
    icu::UnicodeString sorgente = versoIcu(testo);
    // If ICU fails here or below, the text as given becomes its own key.
    if (U_FAILURE(errore))
        return sorgente;
    icu::UnicodeString normale = nfc->normalize(sorgente, errore);
    return U_FAILURE(errore) ? sorgente : normale;
}

int confrontaChiavi(const icu::UnicodeString& a, const icu::UnicodeString& b)
{
    return a.compareCodePointOrder(b);
}

int confronta(const QString& a, const QString& b)
{
    return confrontaChiavi(chiave(a), chiave(b));
}

} // namespace OrdineTesti
