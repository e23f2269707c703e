#include "Zelbrani/Servizi/AperturaArchivio.h"

#include "ZelbraniKit/Checklist/Kit.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(AperturaArchivio, CreaLaCartellaPrivataEIlFile)
{
    QTemporaryDir base;
    const QString cartella = base.filePath("dati/Zelbrani");
    {
        auto aperto = apriArchivio(cartella);
        EXPECT_FALSE(aperto.avviso);
        aperto.contenitore->contesto().inserisci(std::make_shared<Kit>());
        aperto.contenitore->contesto().salva();
    }
    EXPECT_EQ(QFileInfo(cartella).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), 0);
    EXPECT_TRUE(QFileInfo::exists(cartella + "/Zelbrani.store"));
    EXPECT_EQ(apriArchivio(cartella).contenitore->contesto().tutti<Kit>().size(), 1u);
}

TEST(AperturaArchivio, UnFileIllegibileLasciaLArchivioInMemoria)
{
    QTemporaryDir base;
    const QString file = base.filePath("Zelbrani.store");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'z'));
    }
    auto aperto = apriArchivio(base.path());
    ASSERT_TRUE(aperto.avviso);
    EXPECT_TRUE(aperto.avviso->startsWith("Non riesco ad aprire l'archivio."));
    aperto.contenitore->contesto().inserisci(std::make_shared<Kit>());
    aperto.contenitore->contesto().salva();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(4096, 'z'));
}
