#pragma once

#include "ZelbraniKit/Lingua/TestoIcu.h"

#include <QString>

#include <unicode/normalizer2.h>

// The text in composed form (NFC): an accent typed as a separate mark becomes one letter
// with its accent, so that texts that read the same compare the same.
inline QString composto(const QString& testo)
{
    UErrorCode stato = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(stato);
    if (U_FAILURE(stato))
        return testo;
    const icu::UnicodeString normale = nfc->normalize(versoIcu(testo), stato);
    return U_SUCCESS(stato) ? daIcu(normale) : testo;
}
