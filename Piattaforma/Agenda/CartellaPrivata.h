#pragma once

#include <QString>

namespace agenda {

// Makes `percorso` a folder only this user can use: it and every missing folder above it
// are made 0700. A folder already there must be a folder of this user, not a symbolic
// link (ELOOP) nor someone else's (EPERM); it loses any access of group and others.
// Folders already above it stay as they are. Throws std::system_error with the path.
// The same rule as sistema::preparaCartellaPrivata: the layers share no code.
void preparaCartellaPrivata(const QString& percorso);

} // namespace agenda
