#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

// A fresh folder per test, with the small file helpers the widget tests share.
class CartellaDiProva : public ::testing::Test {
protected:
    QString percorso(const QString& nome) const { return temporanea.filePath(nome); }

    QByteArray contenuto(const QString& nome) const
    {
        QFile file(percorso(nome));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << nome.toStdString();
        return file.readAll();
    }

    void scriviGrezzo(const QString& nome, const QByteArray& dati) const
    {
        QFile file(percorso(nome));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(dati), dati.size());
    }

    // Every entry of the folder, hidden ones included, sorted by name.
    QStringList nomi() const
    {
        return QDir(temporanea.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    static mode_t permessi(const QString& percorso)
    {
        struct stat stato { };
        EXPECT_EQ(::stat(QFile::encodeName(percorso).constData(), &stato), 0) << percorso.toStdString();
        return stato.st_mode & 07777;
    }

    QTemporaryDir temporanea;
};
