/*
 * Creates a folder path level by level, returning nothing on success or a translated reason at the
 * first level that fails.
 */
#include "Piattaforma/WidgetHost/Ospite/Contenitore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace widgethost {

std::optional<QString> creaContenitore(const QString& percorso)
{
    const QStringList parti = QDir::cleanPath(percorso).split(u'/', Qt::SkipEmptyParts);
    QString fatto;
    for (const QString& parte : parti) {
        // "/a/b" is handled as "/a", then "/a/b", so each parent exists before its child.
        fatto += u'/' + parte;
        const QByteArray nome = QFile::encodeName(fatto);
        // mkdir applies the umask; chmod afterwards, only on the folders made here.
        struct stat info { };
        // A level that already exists passes if it is a folder, or a link to one, and keeps its
        // permissions.
        const bool pronta = ::mkdir(nome.constData(), 0700) == 0
            ? ::chmod(nome.constData(), 0700) == 0
            : errno == EEXIST && ::stat(nome.constData(), &info) == 0 && S_ISDIR(info.st_mode);
        if (pronta)
            continue;
        return QCoreApplication::translate("WidgetHost", "Non riesco a creare la cartella del widget %1: %2")
            .arg(fatto, QString::fromLocal8Bit(std::strerror(errno)));
    }
    return std::nullopt;
}

} // namespace widgethost
