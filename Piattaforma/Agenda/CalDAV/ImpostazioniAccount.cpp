/*
 * Loads and saves the account settings as one JSON file that holds a password. Reading is
 * forgiving: a missing, oversized or malformed file, or a field of the wrong type, gives default
 * values. Saving is strict: it prepares a private folder, replaces the file in one step, then
 * checks owner and permissions on disk, and a failure at any of these comes back as a sentence for
 * the user.
 */
#include "Piattaforma/Agenda/CalDAV/ImpostazioniAccount.h"

#include "Piattaforma/Agenda/CartellaPrivata.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace agenda {

namespace {

constexpr qint64 massimoFile = 64 * 1024;
constexpr int intervalloMinimo = 15;
constexpr int intervalloMassimo = 24 * 3600;

QString frase()
{
    return QCoreApplication::translate("agenda", "Le impostazioni dell'account non si possono salvare in modo sicuro.");
}

// lstat does not follow links, so a symbolic link in place of the file or folder fails the type
// check. The permissions must match exactly: 0640 is refused where 0600 is expected.
bool modoGiusto(const QString& percorso, mode_t atteso, bool cartella)
{
    struct stat s { };
    return ::lstat(QFile::encodeName(percorso).constData(), &s) == 0
        && (cartella ? S_ISDIR(s.st_mode) : S_ISREG(s.st_mode)) && s.st_uid == ::getuid()
        && (s.st_mode & 0777) == atteso;
}

// write may take only part of the data, so the loop goes on from where it stopped and repeats a
// call broken by a signal. Success also requires fsync, because the rename must not put a name on
// data that is not yet on disk.
bool scriviTutto(int fd, const QByteArray& dati)
{
    qsizetype fatto = 0;
    while (fatto < dati.size()) {
        const ssize_t n = ::write(fd, dati.constData() + fatto, static_cast<size_t>(dati.size() - fatto));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        fatto += n;
    }
    return ::fsync(fd) == 0;
}

// A temporary file beside the target, 0600 from its creation, synced, then renamed over it;
// the folder is synced so that the rename itself survives a crash.
bool scriviAtomico(const QString& percorso, const QByteArray& dati)
{
    const QByteArray finale = QFile::encodeName(percorso);
    // Being in the same folder keeps the file on the same file system, which rename needs. A
    // leftover with this name is removed first, since O_EXCL would fail on it.
    const QByteArray temporaneo = finale + ".tmp-" + QByteArray::number(::getpid());
    ::unlink(temporaneo.constData());
    const int fd = ::open(temporaneo.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    // The umask can take bits away from the mode given to open; fchmod sets exactly 0600, which
    // salva checks afterwards.
    const bool scritto = ::fchmod(fd, 0600) == 0 && scriviTutto(fd, dati);
    ::close(fd);
    if (!scritto || ::rename(temporaneo.constData(), finale.constData()) != 0) {
        ::unlink(temporaneo.constData());
        return false;
    }
    const int dir =
        ::open(QFile::encodeName(QFileInfo(percorso).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace

// The password is not part of the key, so changing it keeps the existing copy. Path segments are
// normalised: /dav/a/../b/ and /dav/b/ give the same key.
QString ImpostazioniAccount::chiave() const
{
    QUrl u = url();
    u.setUserInfo({});
    u.setQuery(QString());
    u.setFragment(QString());
    return u.toString(QUrl::NormalizePathSegments) + u'|' + utente;
}

QString ImpostazioniAccount::percorsoPredefinito()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Zelbrani/Agenda/account.json");
}

ImpostazioniAccount ImpostazioniAccount::leggi(const QString& percorso)
{
    ImpostazioniAccount i;
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly) || f.size() > massimoFile)
        return i;
    const QJsonObject o = QJsonDocument::fromJson(f.read(massimoFile)).object();
    const auto testo = [&](const char* k) {
        return o.value(QLatin1String(k)).isString() ? o.value(QLatin1String(k)).toString() : QString();
    };
    i.indirizzo = testo("indirizzo");
    i.utente = testo("utente");
    i.password = testo("password");
    i.attivo = o.value(QStringLiteral("attivo")).isBool() && o.value(QStringLiteral("attivo")).toBool();
    const QJsonValue intervallo = o.value(QStringLiteral("intervalloSecondi"));
    // The range is checked before the cast, because a double too large for int has no defined
    // result. 20.9 becomes 20, while 10 is not raised to the minimum but leaves the default.
    if (intervallo.isDouble() && intervallo.toDouble() >= intervalloMinimo
        && intervallo.toDouble() <= intervalloMassimo)
        i.intervalloSecondi = static_cast<int>(intervallo.toDouble());
    return i;
}

std::optional<QString> ImpostazioniAccount::salva(const QString& percorso) const
{
    const QString cartella = QFileInfo(percorso).absolutePath();
    try {
        preparaCartellaPrivata(cartella);
    } catch (const std::system_error&) {
        return frase();
    }
    const QJsonObject o{{QStringLiteral("indirizzo"), indirizzo},
                        {QStringLiteral("utente"), utente},
                        {QStringLiteral("password"), password},
                        {QStringLiteral("attivo"), attivo},
                        {QStringLiteral("intervalloSecondi"), intervalloSecondi}};
    if (!scriviAtomico(percorso, QJsonDocument(o).toJson(QJsonDocument::Indented)))
        return frase();
    if (!modoGiusto(cartella, 0700, true) || !modoGiusto(percorso, 0600, false))
        return frase();
    return std::nullopt;
}

} // namespace agenda
