#pragma once

#include <QString>

#include <initializer_list>

// The library's text for `chiave` in the current language, with each "%@" filled
// in one pass by the next of `valori`: a "%@" inside a value stays as it is.
// Keys are marked at the call site with QT_TRANSLATE_NOOP("ZelbraniKit", …).
QString localizzato(const char* chiave, std::initializer_list<QString> valori = {});
