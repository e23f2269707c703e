/*
 * Checks on an X server, with simulated key presses, that the capture shortcut takes, moves and
 * gives up its key grab. The fixture's keyboard sends the presses, and the callback given to each
 * shortcut raises aperture, so a press is judged by how much that count grows. A second TastieraX
 * stands for another program: it holds a grab to cause a conflict, or tries one to find out
 * whether the combination is free.
 */
#include "Zelbrani/Servizi/ScorciatoiaCattura.h"

#include "Supporto/Finche.h"
#include "Supporto/TastieraX.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"

#include <gtest/gtest.h>

namespace {

class ScorciatoiaCatturaX11 : public ::testing::Test {
protected:
    int dopoLaPressione(std::initializer_list<std::uint32_t> tasti)
    {
        // The count builds up over the test, so only the difference belongs to this press.
        const int prima = aperture;
        tastiera.premi(tasti);
        // The result is ignored on purpose: when no opening is expected the wait simply runs out,
        // and 0 is a valid answer.
        finche([&] { return aperture > prima; });
        // Gives a second, unwanted opening up to 100 ms to arrive, so that it would be counted.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        return aperture - prima;
    }

    MemoriaInRAM memoria;
    TastieraX tastiera;
    int aperture = 0;
};

TEST_F(ScorciatoiaCatturaX11, cambiareSceltaSpostaLaPresa)
{
    ScorciatoiaCattura scorciatoia(
        true, [this] { ++aperture; }, memoria);
    ASSERT_NE(scorciatoia.registrata(), nullptr);
    EXPECT_EQ(dopoLaPressione({TastieraX::altSinistro, TastieraX::spazio}), 1);

    scorciatoia.scegli(SceltaScorciatoia::controlloOpzioneSpazio);

    EXPECT_EQ(memoria.testo(QStringLiteral("scorciatoiaCattura")), QStringLiteral("controlloOpzioneSpazio"));
    // The old combination must be released when the new one is taken, or both would open the
    // panel.
    EXPECT_EQ(dopoLaPressione({TastieraX::altSinistro, TastieraX::spazio}), 0);
    EXPECT_EQ(dopoLaPressione({TastieraX::controlloSinistro, TastieraX::altSinistro, TastieraX::spazio}), 1);
    EXPECT_EQ(scorciatoia.problema(), std::nullopt);
}

TEST_F(ScorciatoiaCatturaX11, unaVarianteDiUnAltroRifiutaLaScelta)
{
    // Starting from "spenta" leaves the keys free until the other client has its grab in place.
    memoria.scrivi(QStringLiteral("spenta"), QStringLiteral("scorciatoiaCattura"));
    ScorciatoiaCattura scorciatoia(
        true, [this] { ++aperture; }, memoria);
    EXPECT_EQ(scorciatoia.registrata(), nullptr);
    TastieraX altro;
    const std::uint16_t maiuscoleAlt = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_1;
    // The other client takes the combination only together with Mod2, usually Num Lock. That one
    // variant must be enough to refuse the whole choice.
    ASSERT_TRUE(altro.afferra(TastieraX::spazio, maiuscoleAlt | XCB_MOD_MASK_2));

    scorciatoia.scegli(SceltaScorciatoia::maiuscoleOpzioneSpazio);

    EXPECT_EQ(scorciatoia.registrata(), nullptr);
    ASSERT_TRUE(scorciatoia.problema());
    EXPECT_TRUE(scorciatoia.problema()->startsWith(QStringLiteral("Il desktop non ha accettato Maiusc+Alt+Spazio:")));
    // X allows one client per key and modifier combination, so this succeeds only if the refused
    // attempt kept nothing of what it had tried to take.
    EXPECT_TRUE(altro.afferra(TastieraX::spazio, maiuscoleAlt));
    altro.rilascia(TastieraX::spazio, maiuscoleAlt);

    scorciatoia.scegli(SceltaScorciatoia::spenta);
    EXPECT_EQ(scorciatoia.problema(), std::nullopt);
    EXPECT_EQ(scorciatoia.registrata(), nullptr);
}

TEST_F(ScorciatoiaCatturaX11, spentaEInattivaNonPrendonoNulla)
{
    memoria.scrivi(QStringLiteral("spenta"), QStringLiteral("scorciatoiaCattura"));
    ScorciatoiaCattura spenta(
        true, [this] { ++aperture; }, memoria);
    // Removing the value brings back the default opzioneSpazio, so the second shortcut has a real
    // combination and stays quiet only because it is inactive.
    memoria.scrivi(std::nullopt, QStringLiteral("scorciatoiaCattura"));
    ScorciatoiaCattura inattiva(
        false, [this] { ++aperture; }, memoria);

    EXPECT_EQ(dopoLaPressione({TastieraX::altSinistro, TastieraX::spazio}), 0);
    TastieraX altro;
    // No opening could also mean a grab with a silent callback; a successful grab by another
    // client shows that neither shortcut holds Alt+Space.
    EXPECT_TRUE(altro.afferra(TastieraX::spazio, XCB_MOD_MASK_1));
    altro.rilascia(TastieraX::spazio, XCB_MOD_MASK_1);
    EXPECT_EQ(spenta.problema(), std::nullopt);
    EXPECT_EQ(inattiva.problema(), std::nullopt);
}

} // namespace
