/*
 * Works out a widget's container folder from the user's home and the XDG data folder.
 */
#include "Piattaforma/WidgetHost/CartellaContenitore.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace widgethost {

QString casaVera()
{
    // getpwuid_r, since getpwuid's static buffer is not safe across threads.
    const long dimensione = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> memoria(dimensione > 0 ? size_t(dimensione) : 16384);
    passwd voce{};
    passwd* trovata = nullptr;
    // ERANGE means the buffer is too small: it doubles, say from 16384 to 32768, and the lookup
    // runs again.
    while (::getpwuid_r(::getuid(), &voce, memoria.data(), memoria.size(), &trovata) == ERANGE)
        memoria.resize(memoria.size() * 2);
    if (trovata && trovata->pw_dir && *trovata->pw_dir)
        return QDir::cleanPath(QFile::decodeName(trovata->pw_dir));
    return QDir::cleanPath(QDir::homePath());
}

QString percorsoContenitore(const QString& id, const QString& casa)
{
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset or relative variable fails the first test. A `casa` of "/tmp/prova" fails the
    // second, so id "x" gives "/tmp/prova/.local/share/containers/x".
    const QString dati = QDir::isAbsolutePath(xdg) && QDir::cleanPath(casa) == casaVera()
        ? QDir::cleanPath(xdg)
        : QDir::cleanPath(casa + QStringLiteral("/.local/share"));
    return dati + QStringLiteral("/containers/") + id;
}

} // namespace widgethost
