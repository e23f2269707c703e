#pragma once

#include "Piattaforma/Sistema/FileCoordinatore.h"

#include <QString>

#include <utility>

// Coordinated access to the files of the shared folder, the same in the application
// and in the widget: `corpo` runs on the calling thread while the folder is locked
// (shared for reading, exclusive for writing) against every other coordinated
// access, in this process or another. `corpo` must not start another coordinated
// access itself. A failure to lock is thrown before `corpo` runs; what `corpo`
// throws reaches the caller unchanged.
namespace FileCoordinato {

// The one writing option callers pass is the one for replacing a file; an atomic
// replacement needs no other lock than a plain write, so both take the same one.
enum class OpzioniScrittura { nessuna = 0, perSostituire = 8 };

template <typename Corpo>
auto leggi(const QString& url, Corpo&& corpo)
{
    const sistema::FileCoordinatore coordinamento(url, sistema::FileCoordinatore::Accesso::lettura);
    return std::forward<Corpo>(corpo)(url);
}

template <typename Corpo>
auto scrivi(const QString& url, OpzioniScrittura, Corpo&& corpo)
{
    const sistema::FileCoordinatore coordinamento(url, sistema::FileCoordinatore::Accesso::scrittura);
    return std::forward<Corpo>(corpo)(url);
}

} // namespace FileCoordinato
