#pragma once

#include <QString>

// The key under which names, titles and time words are compared: case and accents folded
// as Italian does, lower case, every run of white space one blank, trimmed.
QString chiavePiegata(const QString& testo);

// The number of characters as the user sees them (grapheme clusters).
qsizetype caratteri(const QString& testo);
// The first `quanti` characters as the user sees them.
QString primiCaratteri(const QString& testo, qsizetype quanti);
