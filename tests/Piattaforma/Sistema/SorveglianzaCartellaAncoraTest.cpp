/*
 * Checks what a folder watch answers when asked directly, before its signal has been delivered.
 * Each test makes a fresh folder, opens the watch, changes the folder and calls ancoraLi() without
 * running the event loop. Only then does the loop run, so the tests can tell the immediate answer
 * from the queued cambiata signal and count the deliveries.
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

// Asked before the event loop has run: a folder already gone is reported gone at once,
// and what was read to find out is still delivered, once.
TEST(SorveglianzaCartella, ancoraLiPrimaDellaConsegna)
{
    struct Caso {
        const char* nome;
        std::function<bool(const QString&)> azione;
        bool ancoraLi;
        // Number of cambiata signals once the event loop has run, however many steps the action
        // took.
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
        // A folder inside the temporary one, so the moved copy, Zelbrani-altrove, also lands there
        // and is removed with it.
        const QString cartella = radice.filePath("Zelbrani");
        ASSERT_TRUE(QDir().mkdir(cartella));
        // The watch has to be open before the action, as it reports what happens from then on.
        const auto sorveglianza = SorveglianzaCartella::apri(cartella);
        ASSERT_TRUE(sorveglianza);
        QSignalSpy cambi(sorveglianza.get(), &SorveglianzaCartella::cambiata);
        ASSERT_TRUE(caso.azione(cartella));
        EXPECT_EQ(sorveglianza->ancoraLi(), caso.ancoraLi);
        // The question itself updates the state: attiva() turns false as soon as the folder is
        // found gone, before the signal tells anyone.
        EXPECT_EQ(sorveglianza->attiva(), caso.ancoraLi);
        EXPECT_EQ(sorveglianza->ancoraLi(), caso.ancoraLi) << "asking again changes nothing";
        EXPECT_EQ(cambi.count(), 0) << "nothing is delivered from inside the question";
        if (caso.consegne > 0) {
            EXPECT_TRUE(cambi.wait(2000));
        } else {
            // With nothing to deliver, the wait has to run out in full.
            EXPECT_FALSE(cambi.wait(200));
        }
        // Gives a second, unwanted delivery the chance to arrive before the count.
        QCoreApplication::processEvents();
        ASSERT_EQ(cambi.count(), caso.consegne);
        if (caso.consegne > 0) {
            // The signal's argument says that the folder is gone, the opposite of ancoraLi().
            EXPECT_EQ(cambi.first().first().toBool(), !caso.ancoraLi);
        }
    }
}

// The delivery a question queued comes after the folder went: it tells the folder gone,
// since that happened before it, and it is the last one.
TEST(SorveglianzaCartella, laConsegnaInCodaPortaLaSparizioneVenutaDopo)
{
    const std::pair<const char*, std::function<bool(const QString&)>> sparizioni[] = {
        {"deleted", cancellaLaCartella},
        {"moved", spostaLaCartella},
    };
    for (const auto& [nome, togli] : sparizioni) {
        SCOPED_TRACE(nome);
        QTemporaryDir radice;
        const QString cartella = radice.filePath("Zelbrani");
        ASSERT_TRUE(QDir().mkdir(cartella));
        const auto sorveglianza = SorveglianzaCartella::apri(cartella);
        ASSERT_TRUE(sorveglianza);
        QSignalSpy cambi(sorveglianza.get(), &SorveglianzaCartella::cambiata);
        ASSERT_TRUE(scriviUnFile(cartella));
        // This question reads the write and queues a delivery while the folder is still there. The
        // removal on the next line comes after that, yet the queued signal has to carry it.
        ASSERT_TRUE(sorveglianza->ancoraLi());
        ASSERT_TRUE(togli(cartella));
        ASSERT_TRUE(cambi.wait(2000));
        EXPECT_TRUE(cambi.first().first().toBool()) << "the write and the removal come as one";
        EXPECT_FALSE(sorveglianza->attiva());
        QCoreApplication::processEvents();
        // The removal must not add a second signal behind the one already queued.
        EXPECT_EQ(cambi.count(), 1);
    }
}

} // namespace
