/*
 * Creates the missing folders of a path from the top down, then opens the last one and checks its
 * owner and mode through that descriptor. Failures leave through lancia(), which reads errno, so
 * checks that are not system calls set errno themselves first.
 */
#include "Piattaforma/Agenda/CartellaPrivata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace agenda {

namespace {

[[noreturn]] void lancia(const char* operazione, const QString& percorso)
{
    throw std::system_error(errno, std::generic_category(), std::string(operazione) + " " + percorso.toStdString());
}

// The folder's own descriptor, so nothing can be swapped in between the check and the
// change of mode.
class Descrittore {
public:
    explicit Descrittore(const QString& percorso)
        : numero(::open(QFile::encodeName(percorso).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))
    {
        // Throwing from the constructor means the destructor does not run, so close() is not given
        // a negative number.
        if (numero < 0)
            lancia("open", percorso);
    }
    ~Descrittore() { ::close(numero); }
    Descrittore(const Descrittore&) = delete;
    Descrittore& operator=(const Descrittore&) = delete;

    const int numero;
};

} // namespace

void preparaCartellaPrivata(const QString& percorso)
{
    const QString assoluto = QDir::cleanPath(QFileInfo(percorso).absoluteFilePath());
    QString fatto;
    for (const QString& parte : assoluto.split(u'/', Qt::SkipEmptyParts)) {
        fatto += u'/' + parte;
        // EEXIST is normal for folders already there, and says nothing of what they are; for the
        // last one, the open below settles it.
        if (::mkdir(QFile::encodeName(fatto).constData(), S_IRWXU) != 0 && errno != EEXIST)
            lancia("mkdir", fatto);
    }
    struct stat stato { };
    // O_NOFOLLOW alone would call a link "not a folder".
    if (::lstat(QFile::encodeName(assoluto).constData(), &stato) == 0 && S_ISLNK(stato.st_mode)) {
        errno = ELOOP;
        lancia("open", assoluto);
    }
    const Descrittore cartella(assoluto);
    if (::fstat(cartella.numero, &stato) != 0)
        lancia("fstat", assoluto);
    if (stato.st_uid != ::geteuid()) {
        errno = EPERM;
        lancia("open", assoluto);
    }
    // The mask includes the setuid, setgid and sticky bits, so 0750 and 02700 both become 0700,
    // while an exact 0700 is left alone.
    if ((stato.st_mode & 07777) != S_IRWXU && ::fchmod(cartella.numero, S_IRWXU) != 0)
        lancia("fchmod", assoluto);
}

} // namespace agenda
