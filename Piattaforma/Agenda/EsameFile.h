#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace agenda {

// SQLite's application_id of an agenda file of this program ("KoAg").
constexpr qint32 idApplicazioneAgenda = 0x4B6F4167;

// Looks at the file at `percorso` before anything may write to it or beside it, and
// throws Errore(fileEstraneo) for one that is not an agenda of ours: another program's
// database, one of a newer layout, a file that is no database or one with damaged pages.
// A missing or empty file, one marked as ours and one of our older layouts pass.
// Nothing at the path or beside it is written: SQLite reads the file as it stands, or a
// private copy when a journal or a WAL beside it has to be replayed first. A file marked
// as ours with a journal or a WAL beside it (in use, or left by a crash) is not read
// here: its own connection replays it and then checks its pages.
void esaminaFileAgenda(const QString& percorso, int versioneSchema);

// The journal and WAL beside the file that SQLite would replay into it; Errore(fileEstraneo)
// when one is not a plain file.
QStringList fileDaRiprendere(const QString& percorso);

} // namespace agenda
