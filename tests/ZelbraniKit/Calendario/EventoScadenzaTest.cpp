/*
 * Checks how a deadline, read in a given time zone, becomes the title, day, hour and alarms of a
 * calendar event, or no event at all. The parameterized cases pin down the alarm offsets around
 * clock changes; the single tests cover missing deadlines, whole days, day boundaries between
 * zones and dates out of range.
 */
#include "ZelbraniKit/Calendario/EventoScadenza.h"

#include <gtest/gtest.h>

namespace {

// On 29 March 2026 its clocks jump from 09:00 to 10:00: 09:00 does not exist that day.
const QByteArray senzaLeNove = "XST-1XDT,M3.5.0/9,M10.5.0/10";

QDateTime utc(int mese, int giorno, int ora, int minuto = 0, int secondo = 0)
{
    return QDateTime(QDate(2026, mese, giorno), QTime(ora, minuto, secondo), Qt::UTC);
}

struct CasoOra {
    const char* nome;
    QByteArray zona;
    QDateTime scadenza;
    QDate giorno;
    QTime ora;
    // Hours from the event's start to the alarm: negative before it, positive after. A 07:30
    // deadline has its nine o'clock alarm at 1.5, after the start.
    double primoOre;
    double secondoOre;
};

void PrintTo(const CasoOra& c, std::ostream* os)
{
    *os << c.nome;
}

class EventoConOra : public ::testing::TestWithParam<CasoOra> { };

TEST_P(EventoConOra, AvvisiAlleNoveDelGiornoEDelGiornoPrima)
{
    const CasoOra c = GetParam();
    const Calendario calendario{QTimeZone(c.zona)};
    ASSERT_TRUE(calendario.fuso().isValid());
    const auto evento = EventoScadenza::per("Preventivo", QStringLiteral("Casa"), c.scadenza, true, calendario);
    ASSERT_TRUE(evento);
    EXPECT_EQ(evento->titolo, "Preventivo · Casa");
    EXPECT_EQ(evento->giorno, c.giorno);
    EXPECT_EQ(evento->ora, c.ora);
    EXPECT_EQ(evento->avvisi, (QList<double>{c.primoOre * 3600, c.secondoOre * 3600}));
    EXPECT_EQ(evento->nota, std::nullopt);
}

// Offsets are elapsed time, not clock difference. In Rome on 29 March, from nine the day before to
// 15:00 is 30 hours on the clock but 29 elapsed, as one is skipped; on 25 October it is 31. In the
// zone without nine, the alarm falls at 10:00, and the earlier one then takes 10:00 of the day
// before too: for 08:00 that gives 1 and -22, not -23.
INSTANTIATE_TEST_SUITE_P(
    Giorni, EventoConOra,
    ::testing::Values(
        CasoOra{"Roma alle 15", "Europe/Rome", utc(3, 14, 14), {2026, 3, 14}, {15, 0}, -6, -30},
        CasoOra{"Roma alle 15 e 45 secondi", "Europe/Rome", utc(3, 14, 14, 0, 45), {2026, 3, 14}, {15, 0}, -6, -30},
        CasoOra{"Roma prima delle nove", "Europe/Rome", utc(3, 14, 6, 30), {2026, 3, 14}, {7, 30}, 1.5, -22.5},
        CasoOra{"Roma alle nove", "Europe/Rome", utc(3, 14, 8), {2026, 3, 14}, {9, 0}, 0, -24},
        CasoOra{"Roma, giorno dell'ora legale", "Europe/Rome", utc(3, 29, 13), {2026, 3, 29}, {15, 0}, -6, -29},
        CasoOra{"Roma, ora legale prima delle nove", "Europe/Rome", utc(3, 29, 5), {2026, 3, 29}, {7, 0}, 2, -21},
        CasoOra{"Roma, giorno dopo l'ora legale", "Europe/Rome", utc(3, 30, 13), {2026, 3, 30}, {15, 0}, -6, -30},
        CasoOra{"Roma, fine dell'ora legale", "Europe/Rome", utc(10, 25, 14), {2026, 10, 25}, {15, 0}, -6, -31},
        CasoOra{"senza le nove, prima", senzaLeNove, utc(3, 29, 7), {2026, 3, 29}, {8, 0}, 1, -22},
        CasoOra{"senza le nove, al salto", senzaLeNove, utc(3, 29, 8), {2026, 3, 29}, {10, 0}, 0, -23},
        CasoOra{"senza le nove, dopo", senzaLeNove, utc(3, 29, 13), {2026, 3, 29}, {15, 0}, -5, -28},
        CasoOra{"senza le nove, giorno dopo", senzaLeNove, utc(3, 30, 13), {2026, 3, 30}, {15, 0}, -6, -29}));

TEST(EventoScadenza, SenzaScadenzaNessunEvento)
{
    const Calendario roma{QTimeZone("Europe/Rome")};
    EXPECT_EQ(EventoScadenza::per("Preventivo", QStringLiteral("Casa"), std::nullopt, true, roma), std::nullopt);
    // An invalid QDateTime counts as no deadline, just like nullopt.
    EXPECT_EQ(EventoScadenza::per("Preventivo", std::nullopt, QDateTime(), false, roma), std::nullopt);
}

TEST(EventoScadenza, SenzaOraUnGiornoInteroSenzaAvvisi)
{
    const Calendario roma{QTimeZone("Europe/Rome")};
    const auto evento = EventoScadenza::per("Preventivo", std::nullopt, utc(3, 14, 11), false, roma);
    ASSERT_TRUE(evento);
    EXPECT_EQ(*evento, (EventoScadenza{"Preventivo", {2026, 3, 14}, std::nullopt, {}, std::nullopt}));
}

TEST(EventoScadenza, IlGiornoEQuelloDelCalendario)
{
    // 23:30 in Rome is already the next day in Tokyo.
    const auto scadenza = utc(3, 14, 22, 30);
    EXPECT_EQ(EventoScadenza::per("A", std::nullopt, scadenza, true, Calendario(QTimeZone("Europe/Rome")))->giorno,
              QDate(2026, 3, 14));
    const auto tokyo = EventoScadenza::per("A", std::nullopt, scadenza, true, Calendario(QTimeZone("Asia/Tokyo")));
    EXPECT_EQ(tokyo->giorno, QDate(2026, 3, 15));
    EXPECT_EQ(tokyo->ora, QTime(7, 30));
}

TEST(EventoScadenza, UnaScadenzaFuoriDalCalendarioNonDaEvento)
{
    const Calendario roma{QTimeZone("Europe/Rome")};
    // Half the qint64 range in milliseconds is some 146 million years after 1970; such a date must
    // give nullopt rather than an event on a wrong day.
    const QDateTime lontana = QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::max() / 2, Qt::UTC);
    EXPECT_EQ(EventoScadenza::per("A", std::nullopt, lontana, true, roma), std::nullopt);
}

} // namespace
