#pragma once

#include "Zelbrani/Servizi/RichiamoCopia.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <sys/types.h>

// One copy of Kolva per data folder: an exclusive flock on "Zelbrani.lucchetto", held for the
// life of the process. A later copy hands "attiva" and its URLs to the holder and ends with
// status 0. Runs once at start, after the application object and before any service.
namespace UnaSolaCopia {

// Sample data touch no shared file, so any number of such copies may run beside the real one:
// only a copy on the real store takes the lock.
bool serveLucchetto(const QStringList& argomenti);

// Returns when this copy may go on: it holds the lock, or the lock file cannot be opened.
// Otherwise it does not return.
void controlla(const QString& cartella, const QStringList& url = {});

// Where the holder hears from later copies; none before controlla() won the lock, or when
// there is no runtime folder.
RichiamoCopia* richiamo();

// Once the services exist: this copy's own links go to `apri`, and so does every link a later
// copy hands over; "attiva" brings every window forward. Links go nowhere else.
void collega(const QStringList& propri, const std::function<void(const QString&)>& apri);

// Every visible top-level window comes forward, a minimised one restored.
void portaDavanti();

// The arguments that are neither the program's name nor a switch.
QStringList urlTraArgomenti(const QStringList& argomenti);

// The process id written in the lock file: at most 31 bytes, trimmed, an optional sign and
// decimal digits within 32 bits.
std::optional<qint32> pidScritto(int descrittore);

// A process id stands for the other copy only when it is not ours, runs our own executable and
// belongs to our user.
bool pidConta(qint32 pid);

} // namespace UnaSolaCopia
