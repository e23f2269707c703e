/*
 * Expands events into the occurrences that touch a time window and compares them with lists worked
 * out by hand. Timed series run through a table of cases, each with its own rule, start and
 * window, while whole-day series, events without usable dates and the edges of the window have
 * tests of their own. The last test covers the step from separate date components to a day, which
 * exists only when they form a real date.
 */
#include "Piattaforma/Agenda/Occorrenze.h"
#include "Piattaforma/Agenda/ComponentiData.h"

#include <gtest/gtest.h>

using namespace agenda;

namespace {

// Expected times are written in UTC while the series repeat in a local zone, so a change of clock
// shows up as a different hour here.
QDateTime utc(int a, int m, int g, int h = 0)
{
    return QDateTime(QDate(a, m, g), QTime(h, 0), Qt::UTC);
}

// One row of the table: a rule, the start of the first occurrence, the window from da to a, and
// the starts expected inside it in order.
struct CasoSerie {
    const char* nome;
    Ripetizione::Frequenza frequenza;
    int intervallo;
    // Counts the first occurrence too: 3 gives January 1, 2 and 3. With nullopt the series has no
    // end of its own and only the window stops it.
    std::optional<int> volte;
    QDateTime inizio;
    QDateTime da;
    QDateTime a;
    QList<QDateTime> attesi;
};

class Serie : public ::testing::TestWithParam<CasoSerie> { };

TEST_P(Serie, DaLeOccorrenzeNellaFinestra)
{
    const CasoSerie& c = GetParam();
    Evento e;
    e.id = QStringLiteral("S");
    e.inizio = c.inizio;
    // A fixed length of one hour lets the loop below check that each occurrence keeps the duration
    // of the original event.
    e.fine = c.inizio.addSecs(3600);
    e.ripetizione = Ripetizione{c.frequenza, c.intervallo, c.volte, "Europe/Rome"};
    QList<QDateTime> inizi;
    for (const Evento& o : occorrenze(e, c.da, c.a)) {
        // Occurrences carry the id of the event they come from, so the id alone does not tell two
        // of them apart.
        EXPECT_EQ(o.id, QStringLiteral("S"));
        EXPECT_EQ(o.inizio.secsTo(o.fine), 3600);
        inizi.append(o.inizio);
    }
    // Compares the whole list, so a missing, extra or misplaced occurrence fails as well as a
    // wrong time.
    EXPECT_EQ(inizi, c.attesi);
}

using F = Ripetizione::Frequenza;
// The monthly case starts on January 31 at 09:00 UTC, which is 10:00 in Rome. February is cut to
// the 28th, but March goes back to the 31st, so the day comes from the start of the series and not
// from the previous occurrence. Rome is on summer time by then, and 10:00 there is 08:00 UTC. The
// yearly case shifts to 08:00 for the same reason. In the weekly case the window opens at 23:30,
// halfway through an occurrence that began at 23:00, and that occurrence still counts. An interval
// of 0 behaves as 1.
INSTANTIATE_TEST_SUITE_P(Regole, Serie,
                         ::testing::Values(CasoSerie{"giornaliera_tre_volte",
                                                     F::giornaliera,
                                                     1,
                                                     3,
                                                     utc(2026, 1, 1, 9),
                                                     utc(2025, 1, 1),
                                                     utc(2027, 1, 1),
                                                     {utc(2026, 1, 1, 9), utc(2026, 1, 2, 9), utc(2026, 1, 3, 9)}},
                                           CasoSerie{"intervallo_zero_vale_uno",
                                                     F::giornaliera,
                                                     0,
                                                     2,
                                                     utc(2026, 1, 1, 9),
                                                     utc(2025, 1, 1),
                                                     utc(2027, 1, 1),
                                                     {utc(2026, 1, 1, 9), utc(2026, 1, 2, 9)}},
                                           CasoSerie{"mensile_a_fine_mese",
                                                     F::mensile,
                                                     1,
                                                     3,
                                                     utc(2026, 1, 31, 9),
                                                     utc(2025, 1, 1),
                                                     utc(2027, 1, 1),
                                                     {utc(2026, 1, 31, 9), utc(2026, 2, 28, 9), utc(2026, 3, 31, 8)}},
                                           CasoSerie{"annuale_senza_fine_tagliata_dalla_finestra",
                                                     F::annuale,
                                                     1,
                                                     std::nullopt,
                                                     utc(1900, 6, 1, 9),
                                                     utc(2026, 1, 1),
                                                     utc(2028, 1, 1),
                                                     {utc(2026, 6, 1, 8), utc(2027, 6, 1, 8)}},
                                           CasoSerie{"occorrenza_a_cavallo_dell_inizio_finestra",
                                                     F::settimanale,
                                                     1,
                                                     std::nullopt,
                                                     utc(2026, 1, 5, 23),
                                                     utc(2026, 1, 12, 23).addSecs(1800),
                                                     utc(2026, 1, 14),
                                                     {utc(2026, 1, 12, 23)}},
                                           CasoSerie{"finestra_prima_della_serie",
                                                     F::giornaliera,
                                                     1,
                                                     std::nullopt,
                                                     utc(2026, 1, 5, 9),
                                                     utc(2025, 1, 1),
                                                     utc(2026, 1, 5),
                                                     {}}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// Whole-day occurrences keep their span in days: January 31 to February 2 is two days on, so the
// one that starts on February 28 ends on March 2. April, with 30 days, starts on the 30th. The
// first occurrence begins before the window and the last ends after it, and both are returned
// because they overlap it.
TEST(Occorrenze, UnaSerieDiGiorniInteriSegueIGiorniNonLeOre)
{
    Evento e;
    e.tuttoIlGiorno = true;
    e.giornoInizio = QDate(2026, 1, 31);
    e.giornoFine = QDate(2026, 2, 2);
    e.ripetizione = Ripetizione{Ripetizione::Frequenza::mensile, 1, std::nullopt, "America/New_York"};
    QList<std::pair<QDate, QDate>> giorni;
    for (const Evento& o : occorrenze(e, QDate(2026, 2, 1).startOfDay(), QDate(2026, 5, 1).startOfDay())) {
        giorni.append({o.giornoInizio, o.giornoFine});
        // A whole-day occurrence is described by its dates alone; its time fields stay invalid.
        EXPECT_FALSE(o.inizio.isValid());
    }
    const QList<std::pair<QDate, QDate>> attesi{{QDate(2026, 1, 31), QDate(2026, 2, 2)},
                                                {QDate(2026, 2, 28), QDate(2026, 3, 2)},
                                                {QDate(2026, 3, 31), QDate(2026, 4, 2)},
                                                {QDate(2026, 4, 30), QDate(2026, 5, 2)}};
    EXPECT_EQ(giorni, attesi);
}

// Both events lack one end: the first has no start time, the second has a first day but no last
// day. The window spans two centuries, so an empty result cannot come from the window missing
// them.
TEST(Occorrenze, UnEventoSenzaDateValideNonCompare)
{
    Evento e;
    e.fine = utc(2026, 1, 1);
    EXPECT_TRUE(occorrenze(e, utc(1900, 1, 1), utc(2100, 1, 1)).isEmpty());
    Evento giorni;
    giorni.tuttoIlGiorno = true;
    giorni.giornoInizio = QDate(2026, 1, 1);
    EXPECT_TRUE(occorrenze(giorni, utc(1900, 1, 1), utc(2100, 1, 1)).isEmpty());
}

// The window includes its start and excludes its end. An instant at the opening midnight is in,
// one at the closing midnight is out, and an event that ends exactly when the window opens is out
// too.
TEST(Occorrenze, UnEventoIstantaneoContaSeCominciaNellaFinestra)
{
    EXPECT_TRUE(nellaFinestra(utc(2026, 1, 1), utc(2026, 1, 1), utc(2026, 1, 1), utc(2026, 1, 2)));
    EXPECT_FALSE(nellaFinestra(utc(2026, 1, 2), utc(2026, 1, 2), utc(2026, 1, 1), utc(2026, 1, 2)));
    EXPECT_FALSE(nellaFinestra(utc(2026, 1, 1), utc(2026, 1, 2), utc(2026, 1, 2), utc(2026, 1, 3)));
}

// February 29 gives a day in 2024 but not in 2026, and month 13 or a missing year gives none
// instead of being adjusted to a nearby date. The hour and minute may be absent without affecting
// the day.
TEST(ComponentiData, DannoUnGiornoSoloSeFormanoUnaData)
{
    const QList<std::pair<ComponentiData, std::optional<QDate>>> casi{
        {{2026, 2, 28, 9, 30}, QDate(2026, 2, 28)},
        {{2026, 2, 29, std::nullopt, std::nullopt}, std::nullopt},
        {{2026, 13, 1, std::nullopt, std::nullopt}, std::nullopt},
        {{std::nullopt, 5, 1, std::nullopt, std::nullopt}, std::nullopt},
        {{2024, 2, 29, std::nullopt, std::nullopt}, QDate(2024, 2, 29)},
        {{}, std::nullopt},
    };
    for (const auto& [c, atteso] : casi)
        EXPECT_EQ(c.data(), atteso);
}

} // namespace
