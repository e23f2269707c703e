/*
 * Checks a hub that computes the next local midnight as a UTC instant, arms a timer for it and
 * signals when a new day has begun. The hub reads time and zone through two callbacks, so a test
 * changes plain fields and then either calls riarma() or lets the real timer run out. The pure
 * calculation is covered first by a table, then the timer, then jumps of clock and zone, and last
 * the shared hub on the system clock.
 */
#include "Piattaforma/Sistema/CambioGiorno.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Reads the date and time as wall-clock time in the zone and converts to UTC, so a case can be
// written in local time: 23:59 on 13 March 2026 in Rome becomes 22:59 UTC.
QDateTime locale(const char* zona, int a, int m, int g, int h, int min)
{
    return QDateTime(QDate(a, m, g), QTime(h, min), QTimeZone(zona)).toUTC();
}

QDateTime utc(int a, int m, int g, int h, int min)
{
    return QDateTime(QDate(a, m, g), QTime(h, min), Qt::UTC);
}

// A hub on a clock and zone the test moves by hand.
struct Orologio {
    QDateTime ora = utc(2026, 3, 13, 9, 0);
    QByteArray zona = "Europe/Rome";
    // Declared after the two fields because members are built in order, so both callbacks already
    // have values to read if the constructor calls them.
    sistema::CambioGiorno hub{[this] { return ora; }, [this] { return QTimeZone(zona); }};
};

} // namespace

TEST(CambioGiorno, LaMezzanotteSuccessiva)
{
    struct Caso {
        const char* nome;
        const char* zona;
        QDateTime istante;
        QDateTime mezzanotte;
    };
    // The result is strictly later than the instant: exact midnight on 14 March gives the midnight
    // that ends that day. On 25 October 01:30 in Rome is still summer time, 23:30 UTC the day
    // before, and the day ends at 23:00 UTC because it lasts 25 hours. An unknown zone falls back
    // to midnight in UTC.
    const std::vector<Caso> casi{
        {"sera", "Europe/Rome", locale("Europe/Rome", 2026, 3, 13, 23, 59), utc(2026, 3, 13, 23, 0)},
        {"mezzanotte esatta", "Europe/Rome", locale("Europe/Rome", 2026, 3, 14, 0, 0), utc(2026, 3, 14, 23, 0)},
        // The night the clocks go forward: the next day starts an hour earlier in UTC.
        {"ora legale", "Europe/Rome", locale("Europe/Rome", 2026, 3, 29, 10, 0), utc(2026, 3, 29, 22, 0)},
        {"ora solare", "Europe/Rome", locale("Europe/Rome", 2026, 10, 25, 1, 30), utc(2026, 10, 25, 23, 0)},
        // Santiago skips from 24:00 to 01:00: the day starts at the change.
        {"mezzanotte saltata", "America/Santiago", locale("America/Santiago", 2024, 9, 7, 22, 0),
         utc(2024, 9, 8, 4, 0)},
        {"altro fuso", "Asia/Tokyo", utc(2026, 3, 13, 14, 59), utc(2026, 3, 13, 15, 0)},
        {"fuso sconosciuto", "Nessun/Luogo", utc(2026, 3, 13, 14, 59), utc(2026, 3, 14, 0, 0)},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(sistema::CambioGiorno::mezzanotteDopo(caso.istante, QTimeZone(caso.zona)), caso.mezzanotte);
    }
}

TEST(CambioGiorno, ScattaAMezzanotteESiRiarma)
{
    Orologio o;
    // The clock stands 60 ms before Rome's midnight, so the real timer has only a short wait.
    o.ora = utc(2026, 3, 13, 23, 0).addMSecs(-60);
    o.hub.riarma();
    QSignalSpy giorni(&o.hub, &sistema::CambioGiorno::giornoCambiato);
    // The hand-moved clock does not advance by itself. It must be past midnight when the timer
    // fires, or the hub would find the day unchanged.
    o.ora = utc(2026, 3, 13, 23, 0).addMSecs(5);
    ASSERT_TRUE(giorni.wait(2000));
    EXPECT_EQ(giorni.count(), 1);
    EXPECT_EQ(o.hub.prossimaMezzanotte(), utc(2026, 3, 14, 23, 0));
}

TEST(CambioGiorno, UnTimerInAnticipoSulLOrologioNonAnnunciaNiente)
{
    Orologio o;
    o.ora = utc(2026, 3, 13, 23, 0).addMSecs(-40);
    o.hub.riarma();
    QSignalSpy giorni(&o.hub, &sistema::CambioGiorno::giornoCambiato);
    // The clock stays 40 ms short of midnight while the real timer expires, so the hub must keep
    // the same midnight and stay silent.
    EXPECT_FALSE(giorni.wait(300));
    EXPECT_EQ(o.hub.prossimaMezzanotte(), utc(2026, 3, 13, 23, 0));
}

TEST(CambioGiorno, SiRiarmaDopoUnCambioDOrologioODiFuso)
{
    Orologio o;
    o.ora = utc(2026, 3, 13, 9, 0);
    o.hub.riarma();
    QSignalSpy giorni(&o.hub, &sistema::CambioGiorno::giornoCambiato);

    struct Passo {
        const char* nome;
        QDateTime ora;
        QByteArray zona;
        // Signals expected in this step alone, as the spy is cleared after each one.
        int annunci;
        QDateTime mezzanotte;
    };
    // The rows depend on their order, since each starts from the date and zone the previous one
    // left. A signal needs the local date to move forward: at 16:00 UTC New York is on the 13th
    // and Tokyo on the 14th, so going east announces once, though the midnight armed for 04:00 UTC
    // has not come. Going back west returns to the 13th and announces nothing.
    const std::vector<Passo> passi{
        {"avanti oltre la mezzanotte", utc(2026, 3, 15, 8, 0), "Europe/Rome", 1, utc(2026, 3, 15, 23, 0)},
        {"indietro di due giorni", utc(2026, 3, 13, 8, 0), "Europe/Rome", 0, utc(2026, 3, 13, 23, 0)},
        {"nuovo fuso", utc(2026, 3, 13, 8, 0), "America/New_York", 0, utc(2026, 3, 14, 4, 0)},
        {"avanti di poco", utc(2026, 3, 13, 9, 0), "America/New_York", 0, utc(2026, 3, 14, 4, 0)},
        // Tokyo is already at the next day long before New York's midnight.
        {"a est, dove è già domani", utc(2026, 3, 13, 16, 0), "Asia/Tokyo", 1, utc(2026, 3, 14, 15, 0)},
        {"di nuovo a ovest", utc(2026, 3, 13, 16, 0), "America/New_York", 0, utc(2026, 3, 14, 4, 0)},
    };
    for (const auto& p : passi) {
        SCOPED_TRACE(p.nome);
        o.ora = p.ora;
        o.zona = p.zona;
        o.hub.riarma();
        EXPECT_EQ(giorni.count(), p.annunci);
        EXPECT_EQ(o.hub.prossimaMezzanotte(), p.mezzanotte);
        giorni.clear();
    }
}

TEST(CambioGiorno, IlCentroDelProcessoSeguiLOrologioDiSistema)
{
    const auto& hub = sistema::CambioGiorno::predefinito();
    EXPECT_EQ(&hub, &sistema::CambioGiorno::predefinito());
    // No riarma() is called here, so the shared hub must come already armed.
    EXPECT_EQ(hub.prossimaMezzanotte(),
              sistema::CambioGiorno::mezzanotteDopo(QDateTime::currentDateTimeUtc(), QTimeZone::systemTimeZone()));
}
