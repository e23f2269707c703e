/*
 * Takes the lock on the folder rather than the file, so replacing the file by a rename leaves the
 * same lock in force; a constructor that returns always holds it.
 */
#include "Piattaforma/Sistema/FileCoordinatore.h"

#include "Piattaforma/Sistema/ScritturaAtomica.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace sistema {

FileCoordinatore::FileCoordinatore(const QString& file, Accesso accesso)
{
    const QString cartella = QFileInfo(file).absolutePath();
    descrittore = ::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descrittore < 0)
        lanciaErroreDiSistema("open", cartella);
    const int modo = accesso == Accesso::lettura ? LOCK_SH : LOCK_EX;
    int esito;
    do
        esito = ::flock(descrittore, modo);
    while (esito != 0 && errno == EINTR);
    if (esito != 0) {
        // No destructor runs when a constructor throws, so the descriptor is closed here; that
        // close may change errno, which the thrown error reports.
        const int causa = errno;
        ::close(descrittore);
        errno = causa;
        lanciaErroreDiSistema("flock", cartella);
    }
}

FileCoordinatore::~FileCoordinatore()
{
    // Closing the only descriptor of this open file description drops the lock.
    ::close(descrittore);
}

} // namespace sistema
