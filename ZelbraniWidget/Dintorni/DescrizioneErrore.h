#pragma once

#include <QString>

#include <exception>

// The user's sentence of an error the widget meets: the library's own description where
// it has one, the system's message otherwise.
QString descrizioneErrore(const std::exception& errore);
