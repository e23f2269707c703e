#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <vector>

// A text literal handed to a lookup call in the sources.
struct Letterale {
    QString file;
    // What the call's first capture group held (a table name, say); empty without one.
    QString gruppo;
    QByteArray chiave;
};

// Every call that `chiamata` finds in the C++ files below `radice`, with the adjacent
// literals of its capture group `pezzi` joined into one key, as the compiler joins them.
inline std::vector<Letterale> letterali(const QDir& radice, const QRegularExpression& chiamata, int pezzi)
{
    static const QRegularExpression pezzo(R"re("((?:[^"\\]|\\.)*)")re");
    std::vector<Letterale> trovati;
    QDirIterator file(radice.path(), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (file.hasNext()) {
        QFile sorgente(file.next());
        if (!sorgente.open(QIODevice::ReadOnly))
            continue;
        const QString testo = QString::fromUtf8(sorgente.readAll());
        for (const auto& trovata : chiamata.globalMatch(testo)) {
            QString unita;
            for (const auto& p : pezzo.globalMatch(trovata.captured(pezzi)))
                unita += p.captured(1);
            trovati.push_back({file.fileName(), pezzi > 1 ? trovata.captured(1) : QString(),
                               unita.replace(R"(\")", R"(")").replace(R"(\n)", "\n").toUtf8()});
        }
    }
    return trovati;
}
