/*
 * Checks one-shot waits on the system's clock: the callback comes once, no earlier than the
 * duration, and not after its context object is destroyed.
 */
#include "Piattaforma/Sistema/OrologioContinuo.h"

#include "Supporto/Finche.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

TEST(OrologioContinuo, WakesOnceAfterTheDuration)
{
    QObject contesto;
    int chiamate = 0;
    QElapsedTimer trascorso;
    trascorso.start();
    qint64 quando = 0;
    sistema::OrologioContinuo::diSistema().attendi(60ms, &contesto, [&] {
        ++chiamate;
        quando = trascorso.elapsed();
    });
    ASSERT_TRUE(finche([&] { return chiamate > 0; }));
    EXPECT_GE(quando, 60);
    // More than two further periods of 60 ms, so a repeating timer would show here.
    QTest::qWait(150);
    EXPECT_EQ(chiamate, 1);
    EXPECT_TRUE(contesto.children().isEmpty()) << "the wait cleans up after itself";
}

TEST(OrologioContinuo, NothingOnceTheContextIsGone)
{
    auto contesto = std::make_unique<QObject>();
    bool chiamato = false;
    sistema::OrologioContinuo::diSistema().attendi(0ms, contesto.get(), [&] { chiamato = true; });
    // Gone before the event loop runs, so even a wait of 0 ms has not been delivered yet.
    contesto.reset();
    QTest::qWait(150);
    EXPECT_FALSE(chiamato);
}
