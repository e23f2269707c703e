/*
 * Checks unisci, which joins the calendar day of one instant with the clock time of another, both
 * read in the calendar's time zone, into a single instant. The cases run through winter and summer
 * time and through days with skipped or repeated hours.
 */
#include "Zelbrani/ModelliVista/Unisci.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Inputs and expected results are written in UTC, so they do not depend on the machine's own zone.
QDateTime utc(int mese, int giorno, int ora, int minuto = 0, int secondo = 0, int ms = 0)
{
    return QDateTime(QDate(2026, mese, giorno), QTime(ora, minuto, secondo, ms), Qt::UTC);
}

struct CasoUnisci {
    const char* nome;
    const char* fuso;
    QDateTime giorno;
    // No value asks for the start of the day, which is not 00:00 where midnight is skipped.
    std::optional<QDateTime> ora;
    QDateTime atteso;
    friend void PrintTo(const CasoUnisci& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

class UnisciCasi : public ::testing::TestWithParam<CasoUnisci> { };

TEST_P(UnisciCasi, GiornoEOraDiventanoUnIstante)
{
    const CasoUnisci& caso = GetParam();
    // For example, 14 March 23:00 UTC is already the 15th in Rome, and 2 April 07:00:59 UTC is
    // 09:00 there in summer time. The result is 09:00 on 15 March, winter time, hence 08:00 UTC
    // with the seconds dropped.
    EXPECT_EQ(unisci(caso.giorno, caso.ora, Calendario(QTimeZone(caso.fuso))), caso.atteso) << caso.nome;
}

// Rome is UTC+1 in winter, UTC+2 from 29 March 02:00 to 25 October 03:00; Havana skips
// midnight on 8 March (00:00 becomes 01:00, UTC-5 to UTC-4).
INSTANTIATE_TEST_SUITE_P(
    Casi, UnisciCasi,
    ::testing::Values(
        CasoUnisci{"senza ora: inizio del giorno", "Europe/Rome", utc(3, 15, 17, 20), std::nullopt, utc(3, 14, 23)},
        CasoUnisci{"ora di un altro giorno, secondi e frazioni tolti", "Europe/Rome", utc(3, 14, 23),
                   utc(4, 2, 7, 0, 59, 700), utc(3, 15, 8)},
        CasoUnisci{"ora d'estate su un giorno d'inverno", "Europe/Rome", utc(3, 15, 11), utc(6, 20, 12, 35, 12, 500),
                   utc(3, 15, 13, 35)},
        CasoUnisci{"ora saltata: la prima dopo il salto", "Europe/Rome", utc(3, 29, 10), utc(3, 2, 1, 30),
                   utc(3, 29, 1)},
        CasoUnisci{"ora ripetuta: la prima volta", "Europe/Rome", utc(10, 25, 10), utc(3, 2, 1, 30),
                   utc(10, 25, 0, 30)},
        CasoUnisci{"dopo il salto il giorno va avanti", "Europe/Rome", utc(3, 29, 10), utc(3, 2, 8, 15),
                   utc(3, 29, 7, 15)},
        CasoUnisci{"giorno del salto senza ora", "Europe/Rome", utc(3, 29, 20), std::nullopt, utc(3, 28, 23)},
        CasoUnisci{"mezzanotte saltata: il giorno comincia all'una", "America/Havana", utc(3, 8, 15), std::nullopt,
                   utc(3, 8, 5)},
        CasoUnisci{"mezzanotte e mezza saltata", "America/Havana", utc(3, 8, 15), utc(3, 2, 5, 30), utc(3, 8, 5)},
        CasoUnisci{"mezzanotte saltata, ora dopo", "America/Havana", utc(3, 8, 15), utc(3, 2, 14, 0), utc(3, 8, 13)}));

} // namespace
