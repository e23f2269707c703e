#include "Zelbrani/Servizi/AperturaArchivio.h"

#include "Piattaforma/Sistema/Registro.h"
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
    sistema::CatturaRegistro registro;
    auto aperto = apriArchivio(base.path());
    ASSERT_TRUE(aperto.avviso);
    EXPECT_EQ(*aperto.avviso,
              "Non riesco ad aprire l'archivio. Le modifiche di questa sessione non si salvano; il widget sulla "
              "scrivania, il calendario «Scadenze» e Promemoria non cambiano. Chiudi Kolva con Ctrl+Q e riaprila.");
    ASSERT_EQ(registro.voci().size(), 1);
    EXPECT_EQ(registro.voci()[0].categoria, "it.tembrix.Zelbrani.Errori");
    EXPECT_TRUE(registro.voci()[0].messaggio.startsWith("aperturaArchivio: persistenza::Errore.nonUnArchivio("));
    aperto.contenitore->contesto().inserisci(std::make_shared<Kit>());
    aperto.contenitore->contesto().salva();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(4096, 'z'));
}
