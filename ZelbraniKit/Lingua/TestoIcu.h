#pragma once

#include <QString>

#include <unicode/unistr.h>

// Qt and ICU both hold UTF-16: the conversions copy code units unchanged.
inline icu::UnicodeString versoIcu(const QString& testo)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(testo.utf16()), static_cast<int32_t>(testo.size()));
}

inline QString daIcu(const icu::UnicodeString& testo)
{
    return QString(reinterpret_cast<const QChar*>(testo.getBuffer()), testo.length());
}
