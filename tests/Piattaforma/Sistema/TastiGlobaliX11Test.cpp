/*
 * Checks global key grabs on a real X server. A simulated keyboard presses combinations, the
 * process-wide object matches them against its grabs, and a queued handler records the registered
 * number, which dopo() then collects. A second X client shows which combinations are taken or
 * free. The repeat test skips the server and passes hand-made events straight to the native event
 * filter, where time and state can be set exactly.
 */
#include "Piattaforma/Sistema/TastiGlobali.h"

#include "Supporto/Finche.h"
#include "Supporto/TastieraX.h"

#include <gtest/gtest.h>

#include <QList>

#include <xcb/xcb.h>

namespace {

using sistema::TastiGlobali;

// The process's grabs with a handler that records the numbers pressed; every grab is let
// go at the end, as the process's object outlives each test.
class TastiGlobaliX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed again for each test, because the handler writes into this fixture's own list.
        ASSERT_TRUE(tasti.installa([this](std::uint32_t n) { premuti.append(n); }));
    }
    void TearDown() override
    {
        // Runs for all three numbers whatever the test registered, so annulla() has to accept a
        // number with no grab.
        for (std::uint32_t n : {1u, 2u, 3u})
            tasti.annulla(n);
        // Caps Lock is state of the X server and would carry over into the next test.
        while (tastiera.blocchi() & XCB_MOD_MASK_LOCK)
            tastiera.alterna(TastieraX::blocMaiuscole);
    }

    // Waits for the queued handler calls, then a little longer for any that should not come.
    QList<std::uint32_t> dopo(qsizetype attesi)
    {
        // Tests that expect no press still ask for 1: a count of 0 would be met at once and leave
        // only the short pass below.
        finche([&] { return premuti.size() >= attesi; });
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        // Hands over the list and empties it, so the next call sees only later presses.
        return std::exchange(premuti, {});
    }

    xcb_key_press_event_t evento(std::uint8_t tipo, std::uint16_t stato, std::uint32_t tempo)
    {
        xcb_key_press_event_t e{};
        e.response_type = tipo;
        e.detail = tastiera.tasto(TastieraX::spazio);
        e.state = stato;
        e.time = tempo;
        return e;
    }
    // Uses the type name Qt gives to xcb events. A false result means the event was not swallowed.
    bool filtra(xcb_key_press_event_t e) { return tasti.nativeEventFilter("xcb_generic_event_t", &e, nullptr); }

    TastiGlobali& tasti = TastiGlobali::delProcesso();
    TastieraX tastiera;
    QList<std::uint32_t> premuti;
};

TEST_F(TastiGlobaliX11, unaPressioneUnAzioneConOgniBlocco)
{
    ASSERT_EQ(tasti.registra(1, TastieraX::spazio, TastiGlobali::alt), 0);

    tastiera.premi({TastieraX::altSinistro, TastieraX::spazio});
    EXPECT_EQ(dopo(1), QList<std::uint32_t>{1});

    // With Caps Lock on the server reports Alt plus Lock, which a grab on Alt alone does not
    // match. One registration therefore has to cover the lock variants as well.
    tastiera.alterna(TastieraX::blocMaiuscole);
    ASSERT_TRUE(tastiera.blocchi() & XCB_MOD_MASK_LOCK);
    tastiera.premi({TastieraX::altSinistro, TastieraX::spazio});
    EXPECT_EQ(dopo(1), QList<std::uint32_t>{1});

    tastiera.alterna(TastieraX::blocNumeri);
    tastiera.premi({TastieraX::altSinistro, TastieraX::spazio});
    EXPECT_EQ(dopo(1), QList<std::uint32_t>{1});
    // Num Lock is put back here because TearDown clears only Caps Lock.
    tastiera.alterna(TastieraX::blocNumeri);
}

TEST_F(TastiGlobaliX11, altriModificatoriNonContano)
{
    ASSERT_EQ(tasti.registra(1, TastieraX::spazio, TastiGlobali::controllo | TastiGlobali::alt), 0);

    // Each of these two presses lacks one of the required modifiers; only the third below holds
    // both.
    tastiera.premi({TastieraX::altSinistro, TastieraX::spazio});
    tastiera.premi({TastieraX::controlloSinistro, TastieraX::spazio});
    EXPECT_TRUE(dopo(1).isEmpty());
    tastiera.premi({TastieraX::controlloSinistro, TastieraX::altSinistro, TastieraX::spazio});
    EXPECT_EQ(dopo(1), QList<std::uint32_t>{1});
}

TEST_F(TastiGlobaliX11, unaVarianteGiaPresaFaFallireTutto)
{
    // A separate client is needed: X refuses a grab only when another client holds the same
    // combination.
    TastieraX altro;
    ASSERT_TRUE(altro.afferra(TastieraX::spazio, XCB_MOD_MASK_1 | XCB_MOD_MASK_LOCK));

    // Alt+Space itself is free and only its Caps Lock variant is taken, yet the whole registration
    // fails and returns the X error code.
    const int esito = tasti.registra(1, TastieraX::spazio, TastiGlobali::alt);
    EXPECT_EQ(esito, XCB_ACCESS);

    // Nothing of ours is left: the other client may take the plain combination too.
    EXPECT_TRUE(altro.afferra(TastieraX::spazio, XCB_MOD_MASK_1));
    altro.rilascia(TastieraX::spazio, XCB_MOD_MASK_1);
    altro.rilascia(TastieraX::spazio, XCB_MOD_MASK_1 | XCB_MOD_MASK_LOCK);
    tastiera.premi({TastieraX::altSinistro, TastieraX::spazio});
    EXPECT_TRUE(dopo(1).isEmpty());
}

TEST_F(TastiGlobaliX11, annullareLasciaLaCombinazione)
{
    ASSERT_EQ(tasti.registra(1, TastieraX::spazio, TastiGlobali::alt), 0);
    tasti.annulla(1);

    tastiera.premi({TastieraX::altSinistro, TastieraX::spazio});
    EXPECT_TRUE(dopo(1).isEmpty());
    TastieraX altro;
    // Takes the Caps Lock variant, which shows that annulla() releases the variants and not just
    // the plain combination.
    EXPECT_TRUE(altro.afferra(TastieraX::spazio, XCB_MOD_MASK_1 | XCB_MOD_MASK_LOCK));
}

TEST_F(TastiGlobaliX11, laRipetizioneNonConta)
{
    ASSERT_EQ(tasti.registra(2, TastieraX::spazio, TastiGlobali::alt), 0);
    const std::uint16_t alt = XCB_MOD_MASK_1;

    // Detectable repeat: presses alone. Plain repeat: release and press with one time.
    EXPECT_FALSE(filtra(evento(XCB_KEY_PRESS, alt, 100)));
    EXPECT_FALSE(filtra(evento(XCB_KEY_PRESS, alt, 130)));
    EXPECT_FALSE(filtra(evento(XCB_KEY_RELEASE, alt, 160)));
    EXPECT_FALSE(filtra(evento(XCB_KEY_PRESS, alt, 160)));
    EXPECT_FALSE(filtra(evento(XCB_KEY_RELEASE, alt, 190)));
    // Only the press at 100 counts. The one at 130 has no release before it, and the one at 160
    // shares time and state with the release just before it, so both are repeats.
    EXPECT_EQ(dopo(1), QList<std::uint32_t>{2});

    // Comes well after the release at 190, so it is a new press. The lock bits in its state do not
    // stop the match.
    filtra(evento(XCB_KEY_PRESS, alt | XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2, 400));
    filtra(evento(XCB_KEY_RELEASE, alt, 420));
    EXPECT_EQ(dopo(1), QList<std::uint32_t>{2});

    // Synthetic input is fast: a new press in the release's millisecond, Caps Lock now on.
    filtra(evento(XCB_KEY_PRESS, alt | XCB_MOD_MASK_LOCK, 420));
    // The press above shares time 420 with the release before it, as the pair at 160 did, but its
    // state now has the Lock bit. That difference makes it a new press.
    filtra(evento(XCB_KEY_RELEASE, alt | XCB_MOD_MASK_LOCK, 421));
    EXPECT_EQ(dopo(1), QList<std::uint32_t>{2});
}

} // namespace
