/*
 * Checks noon and midnight handling in Giorni against tables of instants, each read in a named
 * time zone. Two tables go through one helper, which builds the calendar from the row's zone and
 * calls the function it was handed. The rows favour days where noon, midnight or a whole date is
 * missing or an hour is repeated, so sums on fixed 24-hour days would give wrong answers.
 */
#include "ZelbraniKit/Date/Giorni.h"
#include "../Ordine/Istanti.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct Caso {
    const char* nome;
    const char* fuso;
    QDateTime data;
    QDateTime atteso;
};

// QDateTime compares moments, not zones, so a result may be expressed in another offset and still
// match. EXPECT lets the remaining rows run after a failure.
void verifica(const std::vector<Caso>& casi, const std::function<QDateTime(const QDateTime&, const Calendario&)>& f)
{
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(f(caso.data, in(caso.fuso)), caso.atteso);
    }
}

} // namespace

TEST(Giorni, MezzogiornoDelGiorno)
{
    // On the 23-hour day noon is only 9.5 hours after 01:30, because 02:00 to 03:00 does not
    // exist.
    verifica(
        {
            {"fine giornata", "Europe/Rome", z("2026-03-27T23:59:00+01:00"), z("2026-03-27T12:00:00+01:00")},
            {"mezzanotte", "Europe/Rome", z("2026-03-27T00:00:00+01:00"), z("2026-03-27T12:00:00+01:00")},
            {"giorno di 23 ore", "Europe/Rome", z("2026-03-29T01:30:00+01:00"), z("2026-03-29T12:00:00+02:00")},
            {"ora ripetuta, seconda volta", "Europe/Rome", z("2026-10-25T02:30:00+01:00"),
             z("2026-10-25T12:00:00+01:00")},
            // Khartoum moved its clocks from 12:00 to 13:00 that day: noon never happened.
            {"mezzogiorno saltato", "Africa/Khartoum", z("2000-01-15T08:00:00+02:00"), z("2000-01-15T13:00:00+03:00")},
            {"mezzanotte saltata", "America/Santiago", z("2026-09-06T17:00:00-03:00"), z("2026-09-06T12:00:00-03:00")},
            {"Auckland, ritorno all'ora solare", "Pacific/Auckland", z("2026-04-05T02:30:00+12:00"),
             z("2026-04-05T12:00:00+12:00")},
            {"Kiritimati, giorno diverso da UTC", "Pacific/Kiritimati", z("2026-03-27T20:00:00Z"),
             z("2026-03-28T12:00:00+14:00")},
            {"Apia, prima del giorno saltato", "Pacific/Apia", z("2011-12-29T23:00:00-10:00"),
             z("2011-12-29T12:00:00-10:00")},
            {"Apia, dopo il giorno saltato", "Pacific/Apia", z("2011-12-31T08:00:00+14:00"),
             z("2011-12-31T12:00:00+14:00")},
            {"fuori dal calendario resta com'è", "UTC", QDateTime(), QDateTime()},
        },
        Giorni::mezzogiorno);
}

TEST(Giorni, NormalizzaSoloLeScadenzeSenzaOra)
{
    const auto rome = in("Europe/Rome");
    const auto sera = z("2026-03-27T21:15:00+01:00");
    // The flag says whether the deadline has a time: with true 21:15 survives, with false it
    // becomes noon of the same Rome day.
    EXPECT_EQ(Giorni::normalizza(std::nullopt, false, rome), std::nullopt);
    EXPECT_EQ(Giorni::normalizza(std::nullopt, true, rome), std::nullopt);
    EXPECT_EQ(Giorni::normalizza(sera, true, rome), sera);
    EXPECT_EQ(Giorni::normalizza(sera, false, rome), z("2026-03-27T12:00:00+01:00"));
}

TEST(Giorni, MezzanotteVecchiaTienePropriaGiornata)
{
    // The day comes from the midnight itself, not from the user's zone: 22:00Z on 2 March is 23:00
    // in Rome, still the 2nd, but it is midnight at +2 and so means the 3rd.
    verifica(
        {
            {"mezzanotte UTC, utente a +1", "Europe/Rome", z("2026-03-03T00:00:00Z"), z("2026-03-03T12:00:00+01:00")},
            {"mezzanotte UTC, utente a −5", "America/New_York", z("2026-03-03T00:00:00Z"),
             z("2026-03-03T12:00:00-05:00")},
            {"mezzanotte locale a +2", "Europe/Rome", z("2026-03-02T22:00:00Z"), z("2026-03-03T12:00:00+01:00")},
            {"mezzanotte locale a −5", "Europe/Rome", z("2026-03-03T05:00:00Z"), z("2026-03-03T12:00:00+01:00")},
            {"mezzanotte UTC, utente a +14", "Pacific/Kiritimati", z("2026-03-03T00:00:00Z"),
             z("2026-03-03T12:00:00+14:00")},
            {"giorno del cambio d'ora", "Europe/Rome", z("2026-03-29T00:00:00Z"), z("2026-03-29T12:00:00+02:00")},
            {"mezzogiorno saltato", "Africa/Khartoum", z("2000-01-15T00:00:00Z"), z("2000-01-15T13:00:00+03:00")},
            {"oltre l'ultimo anno resta com'è", "UTC", z("9999-12-31T23:00:00Z"), z("9999-12-31T23:00:00Z")},
            {"non valida resta com'è", "UTC", QDateTime(), QDateTime()},
        },
        Giorni::giornoDaMezzanotte);
}
