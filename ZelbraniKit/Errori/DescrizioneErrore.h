#pragma once

#include <QString>

#include <exception>

// Any error as a log names it: its type and case with any payload (see ErroreKolva).
// Errors of other code show their C++ type with their message.
QString testoErrore(const std::exception& errore);

// Any error's description in the current language, as its own code gives it.
QString descrizioneErrore(const std::exception& errore);
