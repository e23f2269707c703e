#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// What can happen to a watched folder, each true when it was done.
inline bool scriviUnFile(const QString& cartella)
{
    QFile f(cartella + "/spunte.json");
    return f.open(QIODevice::WriteOnly) && f.write("[]") == 2;
}

inline bool cancellaLaCartella(const QString& cartella)
{
    return QDir(cartella).removeRecursively();
}

inline bool spostaLaCartella(const QString& cartella)
{
    return QDir().rename(cartella, cartella + "-altrove");
}
