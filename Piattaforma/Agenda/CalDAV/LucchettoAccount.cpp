/*
 * Takes an exclusive flock on a file it creates if needed and keeps the open descriptor as the
 * sign that the lock is held; closing it gives the lock up.
 */
#include "Piattaforma/Agenda/CalDAV/LucchettoAccount.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace agenda {

LucchettoAccount::~LucchettoAccount()
{
    if (descrittore_ >= 0)
        ::close(descrittore_);
}

bool LucchettoAccount::prendi()
{
    if (descrittore_ >= 0)
        return true;
    const int fd = ::open(QFile::encodeName(percorso_).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    // A lock held elsewhere fails here at once; descrittore_ stays -1, so a later call tries
    // again.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    descrittore_ = fd;
    return true;
}

} // namespace agenda
