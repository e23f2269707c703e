#pragma once

#include <QString>

// Names as people sort them in the current language: case ignored, digits by their value
// ("2" before "10"); accents still count. Negative, zero or positive.
int confrontaNomi(const QString& a, const QString& b);
