#pragma once

#include <QByteArray>
#include <QString>

// Plain POSIX file primitives for files that another process reads or writes.
// Every failure throws std::system_error carrying errno and the path.
namespace sistema {

// Replaces the file at `percorso` so that a reader sees either the old bytes or
// the new ones, and the new ones survive a crash: a 0600 temporary file in the same
// folder, fsync, rename over the target, fsync of the folder. On failure the old
// file is untouched and no temporary file is left.
void scriviAtomicamente(const QString& percorso, const QByteArray& dati);

// Moves `da` to `a`; fails with EEXIST instead of replacing a file already at `a`.
void spostaSenzaSostituire(const QString& da, const QString& a);

// The whole regular file at `percorso`, never following a symbolic link; fails with
// EFBIG when it holds more than `limite` bytes.
QByteArray leggiTutto(const QString& percorso, qint64 limite);

// Whether anything (a dangling link included) is at `percorso`.
bool esiste(const QString& percorso);

// Makes `percorso` a folder only this user can use: it and every missing folder above it
// are made 0700. A folder already there must be a folder of this user, not a symbolic
// link (ELOOP) nor someone else's (EPERM); it loses any access of group and others.
// Folders already above it stay as they are.
void preparaCartellaPrivata(const QString& percorso);

[[noreturn]] void lanciaErroreDiSistema(const char* operazione, const QString& percorso);

} // namespace sistema
