/*
 * Checks what apriArchivio makes of a data folder: either it makes or tightens the folder and
 * opens Zelbrani.store there, or it hands back a working container in memory along with an avviso.
 * The tests put the folder in a given state, call it, then look at the disk again, because a
 * refused store must stay as it was found. CatturaRegistro is created before the call whose log
 * entries are read.
 */
#include "Zelbrani/Servizi/AperturaArchivio.h"

#include "Piattaforma/Sistema/Registro.h"
#include "Supporto/ImprontaCartella.h"
#include "ZelbraniKit/Modello/Contenitori.h"
#include "ZelbraniKit/Modello/Kit.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

TEST(AperturaArchivio, CreaLaCartellaPrivataEIlFile)
{
    QTemporaryDir base;
    // Neither dati nor Zelbrani exists yet, so the call has to make both levels.
    const QString cartella = base.filePath("dati/Zelbrani");
    {
        auto aperto = apriArchivio(cartella);
        EXPECT_FALSE(aperto.avviso);
        aperto.contenitore->contesto().inserisci(std::make_shared<Kit>());
        aperto.contenitore->contesto().salva();
    }
    EXPECT_EQ(QFileInfo(cartella).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), 0);
    EXPECT_TRUE(QFileInfo::exists(cartella + "/Zelbrani.store"));
    // The block above has let go of the first container, so the Kit counted here was read back
    // from disk.
    EXPECT_EQ(apriArchivio(cartella).contenitore->contesto().tutti<Kit>().size(), 1u);
}

// The data folder may have been made by hand or by an older copy: it is tightened, and a
// link in its place keeps the store in memory.
TEST(AperturaArchivio, UnaCartellaGiaLiSiStringeUnLinkNo)
{
    QTemporaryDir base;
    const QString cartella = base.filePath("Zelbrani");
    ASSERT_TRUE(QDir().mkdir(cartella));
    // 0x7755 gives the owner full access and lets group and others read and enter, so the folder
    // starts out too open.
    ASSERT_TRUE(QFile::setPermissions(cartella, QFile::Permissions(0x7755)));
    EXPECT_FALSE(apriArchivio(cartella).avviso);
    EXPECT_EQ(QFileInfo(cartella).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), 0);

    ASSERT_TRUE(QDir().mkdir(base.filePath("altra")));
    const QString link = base.filePath("collegata");
    ASSERT_TRUE(QFile::link(base.filePath("altra"), link));
    sistema::CatturaRegistro registro;
    const auto aperto = apriArchivio(link);
    EXPECT_TRUE(aperto.avviso);
    EXPECT_FALSE(QFileInfo::exists(link + "/Zelbrani.store"));
}

TEST(AperturaArchivio, UnFileIllegibileLasciaLArchivioInMemoria)
{
    QTemporaryDir base;
    const QString file = base.filePath("Zelbrani.store");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // These bytes lack the header of an SQLite file, so the open fails on content and not on
        // permissions.
        f.write(QByteArray(4096, 'z'));
    }
    sistema::CatturaRegistro registro;
    auto aperto = apriArchivio(base.path());
    ASSERT_TRUE(aperto.avviso);
    EXPECT_EQ(*aperto.avviso,
              "Non riesco ad aprire l'archivio. Le modifiche di questa sessione non si salvano; il widget sulla "
              "scrivania, il calendario «Scadenze» e Promemoria non cambiano. Chiudi Kolva con Ctrl+Q e riaprila.");
    // One failure gives two entries in a fixed order: the named error first, then the critical
    // line saying that the store on disk was not opened.
    ASSERT_EQ(registro.voci().size(), 2);
    EXPECT_EQ(registro.voci()[0].categoria, "it.tembrix.Zelbrani.Errori");
    EXPECT_TRUE(registro.voci()[0].messaggio.startsWith("aperturaArchivio: persistenza::Errore.nonUnArchivio("));
    EXPECT_EQ(registro.voci()[1].categoria, "it.tembrix.Zelbrani.Dati");
    EXPECT_EQ(registro.voci()[1].livello, QtCriticalMsg);
    EXPECT_TRUE(registro.voci()[1].messaggio.startsWith("Archivio su disco non aperto: "));
    // The fallback container takes inserts and saves like a real one; the read below shows that
    // none of it reaches the refused file.
    aperto.contenitore->contesto().inserisci(std::make_shared<Kit>());
    aperto.contenitore->contesto().salva();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(4096, 'z'));
}

// A store left by a newer Kolva, as the user finds it after going back to this one.
TEST(AperturaArchivio, UnArchivioRifiutatoLasciaLaCartellaComEra)
{
    QTemporaryDir base;
    const QString file = base.filePath("Zelbrani.store");
    contenitoreSuDisco(file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    // Raising user_version to 2 is what gets the store refused as versioneNuova. The checkpoint
    // moves any write-ahead log into the main file, so the change sits there before the
    // fingerprint is taken.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 2; PRAGMA wal_checkpoint(TRUNCATE);", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const auto prima = improntaCartella(base.path());

    sistema::CatturaRegistro registro;
    auto aperto = apriArchivio(base.path());
    EXPECT_TRUE(aperto.avviso);
    ASSERT_EQ(registro.voci().size(), 2);
    EXPECT_TRUE(registro.voci()[0].messaggio.startsWith("aperturaArchivio: persistenza::Errore.versioneNuova("));
    aperto.contenitore->contesto().inserisci(std::make_shared<Kit>());
    aperto.contenitore->contesto().salva();
    // Closing the container first lets the second fingerprint cover whatever closing does to the
    // folder.
    aperto.contenitore.reset();
    EXPECT_EQ(improntaCartella(base.path()), prima);
}
