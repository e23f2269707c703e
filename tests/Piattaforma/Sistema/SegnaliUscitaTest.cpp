#include "Piattaforma/Sistema/SegnaliUscita.h"

#include <QSignalSpy>

#include <csignal>

#include <gtest/gtest.h>

// Each signal that ends a session arrives on the event loop as a request to quit; the
// process itself goes on, and once the object is gone the default action is back.
TEST(SegnaliUscita, TermIntEHupDiventanoUnaRichiestaDiUscita)
{
    sistema::SegnaliUscita segnali;
    QSignalSpy spia(&segnali, &sistema::SegnaliUscita::uscitaRichiesta);
    for (const int segnale : {SIGTERM, SIGINT, SIGHUP}) {
        ASSERT_EQ(std::raise(segnale), 0);
        ASSERT_TRUE(spia.wait(2000)) << segnale;
        EXPECT_EQ(spia.takeFirst().at(0).toInt(), segnale);
    }
}

TEST(SegnaliUscita, DopoTornaLAzionePredefinita)
{
    {
        sistema::SegnaliUscita segnali;
    }
    struct sigaction attuale { };
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &attuale), 0);
    EXPECT_EQ(attuale.sa_handler, SIG_DFL);
}
