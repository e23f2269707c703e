#pragma once

#include "ZelbraniKit/Errori/AmbitoErrore.h"

#include <QString>

#include <exception>

// The sentence the user reads for an error caught in an area, in the current language.
// Logs the error first (category "Errori", error level) as
// "<area>: <type, case and payload> · <the error's own description>".
// Never fails; callable from any thread.
QString spiega(const std::exception& errore, AmbitoErrore ambito);
