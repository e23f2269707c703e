#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// A promise of the code under test that an input broke: libFuzzer keeps the input.
inline void verifica(bool condizione)
{
    if (!condizione)
        std::abort();
}

inline QByteArray byteDi(const std::uint8_t* dati, std::size_t quanti)
{
    return QByteArray(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(quanti));
}
