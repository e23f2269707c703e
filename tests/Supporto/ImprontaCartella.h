#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <map>
#include <string>

// Every name in a folder with a hash of its bytes: two equal maps mean nothing was
// added, removed or rewritten there.
inline std::map<std::string, std::string> improntaCartella(const QString& cartella)
{
    std::map<std::string, std::string> impronte;
    const auto voci =
        QDir(cartella).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const auto& voce : voci) {
        QFile f(voce.filePath());
        const bool leggibile = voce.isFile() && !voce.isSymLink() && f.open(QIODevice::ReadOnly);
        impronte[voce.fileName().toStdString()] = leggibile
            ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex().toStdString()
            : std::string("non un file");
    }
    return impronte;
}
