/*
 * Replaces files atomically, moves them without overwriting, reads them up to a limit and prepares
 * folders only their owner can enter. A write goes to a temporary file beside the destination, is
 * flushed, renamed over it, and then the folder is flushed too. Failures leave as
 * std::system_error built from errno, so errno must still hold the cause when the throwing helper
 * is called; checks that fail without a system call set it themselves.
 */
#include "Piattaforma/Sistema/ScritturaAtomica.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace sistema {

namespace {

QByteArray nativo(const QString& percorso)
{
    return QFile::encodeName(percorso);
}

void scriviTutto(int descrittore, const QByteArray& dati, const QString& percorso)
{
    // write may take only part of the data, so each round continues from the first byte not yet
    // written.
    qsizetype scritti = 0;
    while (scritti < dati.size()) {
        const ssize_t n = ::write(descrittore, dati.constData() + scritti, size_t(dati.size() - scritti));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            lanciaErroreDiSistema("write", percorso);
        scritti += n;
    }
}

// An open descriptor, closed when it goes out of scope.
class Descrittore {
public:
    Descrittore(const QString& percorso, int flag) : numero(::open(nativo(percorso).constData(), flag))
    {
        if (numero < 0)
            lanciaErroreDiSistema("open", percorso);
    }
    ~Descrittore() { ::close(numero); }
    Descrittore(const Descrittore&) = delete;
    Descrittore& operator=(const Descrittore&) = delete;

    const int numero;
};

// The rename changes the folder's entries, not the file's data, so it needs a flush of its own to
// survive a crash.
void sincronizzaCartella(const QString& cartella)
{
    const Descrittore descrittore(cartella, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (::fsync(descrittore.numero) != 0)
        lanciaErroreDiSistema("fsync", cartella);
}

// The temporary file's descriptor and name; the file goes away unless it was renamed.
class FileTemporaneo {
public:
    explicit FileTemporaneo(const QString& destinazione)
    {
        const QFileInfo info(destinazione);
        // The same folder keeps the rename within one file system. For "dati.json" the template is
        // ".dati.json.XXXXXX"; mkostemp overwrites the X's in place, so the name then is that of
        // the real file.
        nome = nativo(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
        descrittore = ::mkostemp(nome.data(), O_CLOEXEC);
        if (descrittore < 0)
            lanciaErroreDiSistema("mkostemp", destinazione);
    }
    ~FileTemporaneo()
    {
        if (descrittore >= 0)
            ::close(descrittore);
        if (!rinominato)
            ::unlink(nome.constData());
    }
    FileTemporaneo(const FileTemporaneo&) = delete;
    FileTemporaneo& operator=(const FileTemporaneo&) = delete;

    void riempi(const QByteArray& dati)
    {
        const QString percorso = QFile::decodeName(nome);
        // Sets mode 0600 explicitly, before any data is written, whatever the umask; a replaced
        // file's former mode is not carried over.
        if (::fchmod(descrittore, S_IRUSR | S_IWUSR) != 0)
            lanciaErroreDiSistema("fchmod", percorso);
        scriviTutto(descrittore, dati, percorso);
        if (::fsync(descrittore) != 0)
            lanciaErroreDiSistema("fsync", percorso);
        const int esito = ::close(descrittore);
        // Cleared before the result is checked, so the destructor does not close the same number
        // twice when this throws.
        descrittore = -1;
        if (esito != 0)
            lanciaErroreDiSistema("close", percorso);
    }

    void rinominaIn(const QString& destinazione)
    {
        if (::rename(nome.constData(), nativo(destinazione).constData()) != 0)
            lanciaErroreDiSistema("rename", destinazione);
        rinominato = true;
    }

private:
    QByteArray nome;
    int descrittore = -1;
    bool rinominato = false;
};

} // namespace

void lanciaErroreDiSistema(const char* operazione, const QString& percorso)
{
    throw std::system_error(errno, std::generic_category(), std::string(operazione) + " " + percorso.toStdString());
}

// The data is flushed before the rename, so the destination name refers to either the old contents
// or the complete new ones. An error from the final folder flush comes after the rename: the new
// contents are already in place by then.
void scriviAtomicamente(const QString& percorso, const QByteArray& dati)
{
    FileTemporaneo temporaneo(percorso);
    temporaneo.riempi(dati);
    temporaneo.rinominaIn(percorso);
    sincronizzaCartella(QFileInfo(percorso).absolutePath());
}

void spostaSenzaSostituire(const QString& da, const QString& a)
{
    // An existing destination makes this fail with EEXIST, checked by the kernel in the same step
    // as the move.
    if (::renameat2(AT_FDCWD, nativo(da).constData(), AT_FDCWD, nativo(a).constData(), RENAME_NOREPLACE) != 0)
        lanciaErroreDiSistema("renameat2", a);
}

QByteArray leggiTutto(const QString& percorso, qint64 limite)
{
    // O_NONBLOCK keeps a FIFO planted under the name from hanging the reader.
    const Descrittore file(percorso, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    struct stat stato { };
    // Asks about the open descriptor and not the path, so the type checked is that of the very
    // file read below.
    if (::fstat(file.numero, &stato) != 0)
        lanciaErroreDiSistema("fstat", percorso);
    if (!S_ISREG(stato.st_mode)) {
        errno = EINVAL;
        lanciaErroreDiSistema("read", percorso);
    }
    QByteArray dati;
    char blocco[65536];
    for (;;) {
        const ssize_t n = ::read(file.numero, blocco, sizeof blocco);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            lanciaErroreDiSistema("read", percorso);
        if (n == 0)
            return dati;
        // Tested before appending, so the result never exceeds the limit, and a file of exactly
        // that size passes. With a limit of 100000, chunks of 65536 and 34464 bytes are accepted;
        // one byte more throws EFBIG.
        if (dati.size() + n > limite) {
            errno = EFBIG;
            lanciaErroreDiSistema("read", percorso);
        }
        dati.append(blocco, n);
    }
}

bool esiste(const QString& percorso)
{
    struct stat stato { };
    // lstat does not follow links, so a dangling link counts as existing; any failure, a denied
    // folder included, counts as absent.
    return ::lstat(nativo(percorso).constData(), &stato) == 0;
}

void preparaCartellaPrivata(const QString& percorso)
{
    const QString assoluto = QDir::cleanPath(QFileInfo(percorso).absoluteFilePath());
    QString fatto;
    // Creates each missing level in turn, "/a" and then "/a/b". Levels already there are left as
    // they are; only the last one has its owner and mode checked below.
    for (const QString& parte : assoluto.split(u'/', Qt::SkipEmptyParts)) {
        fatto += u'/' + parte;
        if (::mkdir(nativo(fatto).constData(), S_IRWXU) != 0 && errno != EEXIST)
            lanciaErroreDiSistema("mkdir", fatto);
    }
    struct stat stato { };
    // O_NOFOLLOW alone would call a link "not a folder".
    if (::lstat(nativo(assoluto).constData(), &stato) == 0 && S_ISLNK(stato.st_mode)) {
        errno = ELOOP;
        lanciaErroreDiSistema("open", assoluto);
    }
    // Checked through a descriptor of the folder itself, so nothing can be swapped in
    // between the check and the change of mode.
    const Descrittore cartella(assoluto, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (::fstat(cartella.numero, &stato) != 0)
        lanciaErroreDiSistema("fstat", assoluto);
    if (stato.st_uid != ::geteuid()) {
        errno = EPERM;
        lanciaErroreDiSistema("open", assoluto);
    }
    // The mask includes the setuid, setgid and sticky bits, so 02700 is also brought back to 0700.
    if ((stato.st_mode & 07777) != S_IRWXU && ::fchmod(cartella.numero, S_IRWXU) != 0)
        lanciaErroreDiSistema("fchmod", assoluto);
}

} // namespace sistema
