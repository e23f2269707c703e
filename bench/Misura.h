#pragma once

// What the benchmarks that run the application's services share: a private home for its
// folders, milliseconds of a timer, and a failure that ends the run.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace banco {

inline double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

[[noreturn]] inline void fallisci(const char* perche)
{
    std::fprintf(stderr, "%s\n", perche);
    std::exit(1);
}

// The data, settings and runtime folders below `radice`, before the application starts.
inline void cartellePrivate(const QTemporaryDir& radice)
{
    for (const char* variabile : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
        const QString cartella = radice.filePath(QString::fromLatin1(variabile));
        QDir().mkpath(cartella);
        QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(variabile, cartella.toUtf8());
    }
}

} // namespace banco
