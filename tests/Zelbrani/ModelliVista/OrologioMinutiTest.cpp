#include "Zelbrani/ModelliVista/OrologioMinuti.h"

#include "Piattaforma/Sistema/AvvisiSistema.h"
#include "Piattaforma/Sistema/CambioGiorno.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(OrologioMinuti, AttendeFinoAlMinutoSeguente)
{
    const QDateTime base(QDate(2026, 3, 13), QTime(10, 0), Qt::UTC);
    EXPECT_EQ(OrologioMinuti::attesaFinoAlMinuto(base), 60'000);
    EXPECT_EQ(OrologioMinuti::attesaFinoAlMinuto(base.addMSecs(59'999)), 1);
    EXPECT_EQ(OrologioMinuti::attesaFinoAlMinuto(base.addSecs(-15)), 15'000);
}

TEST(OrologioMinuti, ScattaAlCambioDiMinutoEDopoUnSaltoDellOrologio)
{
    QDateTime ora(QDate(2026, 3, 13), QTime(10, 0, 59, 950), Qt::UTC);
    OrologioMinuti orologio([&ora] { return ora; });
    QSignalSpy scatti(&orologio, &OrologioMinuti::minuto);
    EXPECT_LE(orologio.attesa(), 60);

    // The timer comes back while the injected clock still reads the old minute: no tick.
    EXPECT_FALSE(scatti.wait(300));
    EXPECT_EQ(scatti.count(), 0);

    // The clock is set back by an hour: the next wait is worked out from the new time
    // and the different minute ticks.
    ora = QDateTime(QDate(2026, 3, 13), QTime(9, 0, 59, 980), Qt::UTC);
    orologio.riarma();
    EXPECT_EQ(scatti.count(), 1);
    ora = QDateTime(QDate(2026, 3, 13), QTime(9, 1, 0, 10), Qt::UTC);
    EXPECT_TRUE(scatti.wait(2000));
    EXPECT_EQ(scatti.count(), 2);
    EXPECT_GE(orologio.attesa(), 59'000);
}

TEST(OrologioMinuti, RisveglioEFusoRiarmano)
{
    const QDateTime ora(QDate(2026, 3, 13), QTime(10, 0, 10), Qt::UTC);
    sistema::CambioGiorno giorni([ora] { return ora; }, [] { return QTimeZone("Europe/Rome"); });
    sistema::AvvisiSistema avvisi(giorni, false);
    OrologioMinuti orologio([ora] { return ora; }, &avvisi);
    QSignalSpy scatti(&orologio, &OrologioMinuti::minuto);
    avvisi.segnalaRisveglio();
    avvisi.segnalaCambioFuso();
    EXPECT_GE(scatti.count(), 2);
    EXPECT_GE(orologio.attesa(), 49'000);
}
