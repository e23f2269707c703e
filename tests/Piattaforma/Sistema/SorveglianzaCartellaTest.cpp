/*
 * Checks the normal path of a folder watch: open it, change the folder, run the event loop and
 * receive one cambiata signal whose argument says whether the folder is gone. It also checks that
 * a watch is refused where there is no folder.
 */
#include "CambiDiCartella.h"

#include "Piattaforma/Sistema/SorveglianzaCartella.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

namespace {

using sistema::SorveglianzaCartella;

TEST(SorveglianzaCartella, cambiamentiESparizione)
{
    struct Caso {
        const char* nome;
        std::function<bool(const QString&)> azione;
        bool sparita;
    };
    const Caso casi[] = {
        {"a file written", scriviUnFile, false},
        {"a file renamed into place",
         [](const QString& c) {
             QFile f(c + "/.tmp");
             // The comma expression closes the file before the rename. Creating, closing and
             // renaming are separate changes in the folder, and they still have to arrive as one
             // delivery.
             return f.open(QIODevice::WriteOnly) && (f.close(), QFile::rename(c + "/.tmp", c + "/istantanea.json"));
         },
         false},
        {"the folder deleted", cancellaLaCartella, true},
        {"the folder moved", spostaLaCartella, true},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        QTemporaryDir radice;
        const QString cartella = radice.filePath("Zelbrani");
        ASSERT_TRUE(QDir().mkdir(cartella));
        const auto sorveglianza = SorveglianzaCartella::apri(cartella);
        ASSERT_TRUE(sorveglianza);
        QSignalSpy cambi(sorveglianza.get(), &SorveglianzaCartella::cambiata);
        ASSERT_TRUE(caso.azione(cartella));
        ASSERT_TRUE(cambi.wait(2000));
        EXPECT_EQ(cambi.count(), 1) << "one delivery for everything that happened";
        EXPECT_EQ(cambi.first().first().toBool(), caso.sparita);
        // A watch ends with its folder, whether deleted or moved, and goes on after a change to
        // the files inside.
        EXPECT_EQ(sorveglianza->attiva(), !caso.sparita);
    }
}

TEST(SorveglianzaCartella, nienteDaSorvegliare)
{
    QTemporaryDir radice;
    QFile file(radice.filePath("file"));
    // Opening for writing creates the file on disk, so the second refusal below is due to its kind
    // and not to a missing path.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_FALSE(SorveglianzaCartella::apri(radice.filePath("manca")));
    EXPECT_FALSE(SorveglianzaCartella::apri(radice.filePath("file"))) << "a file is no folder";
}

} // namespace
