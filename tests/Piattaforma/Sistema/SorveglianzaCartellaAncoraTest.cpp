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

// Asked before the event loop has run: a folder already gone is reported gone at once,
// and what was read to find out is still delivered, once.
TEST(SorveglianzaCartella, ancoraLiPrimaDellaConsegna)
{
    struct Caso {
        const char* nome;
        std::function<bool(const QString&)> azione;
        bool ancoraLi;
        int consegne;
    };
    const Caso casi[] = {
        {"nothing happened", [](const QString&) { return true; }, true, 0},
        {"a file written", scriviUnFile, true, 1},
        {"the folder deleted", cancellaLaCartella, false, 1},
        {"the folder moved", spostaLaCartella, false, 1},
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
        EXPECT_EQ(sorveglianza->ancoraLi(), caso.ancoraLi);
        EXPECT_EQ(sorveglianza->attiva(), caso.ancoraLi);
        EXPECT_EQ(sorveglianza->ancoraLi(), caso.ancoraLi) << "asking again changes nothing";
        EXPECT_EQ(cambi.count(), 0) << "nothing is delivered from inside the question";
        if (caso.consegne > 0) {
            EXPECT_TRUE(cambi.wait(2000));
        } else {
            EXPECT_FALSE(cambi.wait(200));
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(cambi.count(), caso.consegne);
        if (caso.consegne > 0) {
            EXPECT_EQ(cambi.first().first().toBool(), !caso.ancoraLi);
        }
    }
}

// A delivery that the question queued tells everything up to its own time: a folder
// that went away after the question comes in the same one call, as gone.
TEST(SorveglianzaCartella, unaSparizioneDopoLaDomandaArrivaInQuellaConsegna)
{
    const std::pair<const char*, bool (*)(const QString&)> modi[] = {
        {"deleted", cancellaLaCartella},
        {"moved", spostaLaCartella},
    };
    for (const auto& [nome, sparisci] : modi) {
        SCOPED_TRACE(nome);
        QTemporaryDir radice;
        const QString cartella = radice.filePath("Zelbrani");
        ASSERT_TRUE(QDir().mkdir(cartella));
        const auto sorveglianza = SorveglianzaCartella::apri(cartella);
        ASSERT_TRUE(sorveglianza);
        QSignalSpy cambi(sorveglianza.get(), &SorveglianzaCartella::cambiata);
        ASSERT_TRUE(scriviUnFile(cartella));
        ASSERT_TRUE(sorveglianza->ancoraLi());
        ASSERT_TRUE(sparisci(cartella));
        EXPECT_TRUE(cambi.wait(2000));
        QCoreApplication::processEvents();
        ASSERT_EQ(cambi.count(), 1);
        EXPECT_TRUE(cambi.first().first().toBool());
        EXPECT_FALSE(sorveglianza->attiva());
    }
}

} // namespace
