/*
 * Moves a fake clock and a fake time zone by hand and counts what the hub signals. The clock
 * functions capture the test's variables by reference, so assigning to them shifts the time, but a
 * day or zone change shows only when a wake signal or riarma() has the day looked at again.
 */
#include "Piattaforma/Sistema/AvvisiSistema.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

using sistema::AvvisiSistema;
using sistema::CambioGiorno;

TEST(AvvisiSistema, ilRisveglioRiguardaIlGiorno)
{
    // 22:00 UTC is 23:00 in Rome, one hour before midnight.
    QDateTime adesso(QDate(2026, 3, 13), QTime(22, 0), Qt::UTC);
    CambioGiorno giorni([&adesso] { return adesso; }, [] { return QTimeZone("Europe/Rome"); });
    AvvisiSistema avvisi(giorni, false);
    QSignalSpy giorniCambiati(&avvisi, &AvvisiSistema::giornoCambiato);
    QSignalSpy risvegli(&avvisi, &AvvisiSistema::risveglio);
    QSignalSpy attivazioni(&avvisi, &AvvisiSistema::attivazione);

    avvisi.segnalaRisveglio();
    EXPECT_EQ(risvegli.count(), 1);
    EXPECT_EQ(giorniCambiati.count(), 0) << "a wake within the same day changes no day";

    // Slept past midnight in Rome: the day timer did not count the sleep.
    adesso = adesso.addSecs(3 * 3600);
    avvisi.segnalaRisveglio();
    EXPECT_EQ(risvegli.count(), 2);
    EXPECT_EQ(giorniCambiati.count(), 1);
    // The clock now reads 02:00 on 14 March in Rome, so the next midnight there is 23:00 UTC the
    // same day.
    EXPECT_EQ(giorni.prossimaMezzanotte(), QDateTime(QDate(2026, 3, 14), QTime(23, 0), Qt::UTC));

    avvisi.segnalaRisveglio();
    avvisi.segnalaAttivazione();
    EXPECT_EQ(attivazioni.count(), 1);
    EXPECT_EQ(giorniCambiati.count(), 1) << "each day is told once";

    adesso = adesso.addDays(1);
    giorni.riarma();
    EXPECT_EQ(giorniCambiati.count(), 2) << "the hub's own day changes come through";
    EXPECT_EQ(risvegli.count(), 3);
}

} // namespace

namespace {

TEST(AvvisiSistema, UnCambioDiFusoSiVedeQuandoIlGiornoVieneRiguardato)
{
    QDateTime adesso(QDate(2026, 3, 13), QTime(10, 0), Qt::UTC);
    QByteArray zona = "Europe/Rome";
    CambioGiorno giorni([&adesso] { return adesso; }, [&zona] { return QTimeZone(zona); });
    AvvisiSistema avvisi(giorni, false);
    QSignalSpy fusi(&avvisi, &AvvisiSistema::fusoCambiato);

    giorni.riarma();
    EXPECT_EQ(fusi.count(), 0) << "the same zone is no change";
    zona = "America/New_York";
    giorni.riarma();
    EXPECT_EQ(fusi.count(), 1);
    // New York is four hours behind UTC on this date, so its midnight falls at 04:00 UTC.
    EXPECT_EQ(giorni.prossimaMezzanotte(), QDateTime(QDate(2026, 3, 14), QTime(4, 0), Qt::UTC));
    avvisi.segnalaRisveglio();
    EXPECT_EQ(fusi.count(), 1) << "told once";
    zona = "Nessun/Luogo";
    giorni.riarma();
    EXPECT_EQ(fusi.count(), 2) << "an unreadable zone counts as UTC, another zone";
    // A direct report is passed on even though the zone has not changed since the last look.
    avvisi.segnalaCambioFuso();
    EXPECT_EQ(fusi.count(), 3);
}

} // namespace
