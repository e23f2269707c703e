#pragma once

#include "ZelbraniKit/Errori/AmbitoErrore.h"

#include <QString>

#include <exception>
#include <optional>

// The sentence the user reads for an error caught in an area, in the current language.
// Logs the error first (category "Errori", error level) as
// "<area>: <type, case and payload> · <the error's own description>".
// An error of ours is asked for its sentence first (ErroreKolva::frase), an error of a
// platform layer the registered readers; otherwise the area's own sentence.
// Never fails; callable from any thread.
QString spiega(const std::exception& errore, AmbitoErrore ambito);

// The shared ending "chiudi Kolva … e riaprila", for the errors that word their own
// sentences; looked up once for the life of the process.
const QString& chiudiERiapri();

// How the library words an error of a platform layer that reached spiega as that layer
// threw it: its sentence for the area, none when it has none.
using FraseDiPiattaforma = std::optional<QString> (*)(const std::exception& errore, AmbitoErrore ambito);

// Adds a reader, for the rest of the process. Always true, so that the adapter of a
// platform layer can register as its file loads.
bool registraFraseDiPiattaforma(FraseDiPiattaforma lettore);
