#pragma once

#include <QString>

// An opaque sRGB colour by components from 0 to 1, free of any drawing library.
struct Colore {
    double rosso = 0;
    double verde = 0;
    double blu = 0;
    double opacita = 1;

    bool operator==(const Colore&) const = default;

    // "#" and six hexadecimal digits, as projects store their colour; every text that
    // does not read gives grigio(). Spaces and tabs around it and "#" anywhere are
    // ignored; a leading sign is read as integer parsers do ("-00000" is black).
    static Colore esadecimale(const QString& testo);
    // The neutral grey that stands for a colour that cannot be read.
    static Colore grigio();
};
