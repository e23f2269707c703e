#pragma once

#include <QString>

#include <unicode/unistr.h>

// Titles "compared as plain strings": NFC text by Unicode scalar values, the same on every
// locale. QString's own < compares UTF-16 units, which puts characters beyond the BMP
// before some of the BMP's; a collation would depend on the user's region.
namespace OrdineTesti {

// The form two texts are compared in; a sort builds it once per text.
icu::UnicodeString chiave(const QString& testo);
// Negative, zero or positive, as a comes before, with or after b.
int confrontaChiavi(const icu::UnicodeString& a, const icu::UnicodeString& b);
int confronta(const QString& a, const QString& b);

} // namespace OrdineTesti
