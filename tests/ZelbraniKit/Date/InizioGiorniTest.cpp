/*
 * Holds InizioGiorni to the answers of the Calendario it is built from, over a few days in several
 * zones. One object serves both passes of a period, so whatever it keeps from earlier calls must
 * not spoil later ones, even when time runs backwards. Each period is given in UTC and read in its
 * own zone.
 */
#include "ZelbraniKit/Date/InizioGiorni.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

struct Periodo {
    const char* zona;
    QDateTime da;
    int giorni;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Periodo.
void PrintTo(const Periodo& p, std::ostream* os)
{
    *os << p.zona << ' ' << p.da.toString(Qt::ISODate).toStdString();
}

class InizioGiorniProva : public ::testing::TestWithParam<Periodo> { };

// Instants every 37 minutes, in order and then back again, across changes of offset.
TEST_P(InizioGiorniProva, OgniIstanteHaLInizioDelGiornoCheDaIlCalendario)
{
    const Periodo p = GetParam();
    const Calendario calendario{QTimeZone(p.zona)};
    InizioGiorni giorni(calendario);
    // Four days give 5760 / 37 = 155 steps; 37 does not divide a day, so the minutes hit differ
    // from day to day.
    const int passi = p.giorni * 24 * 60 / 37;
    for (int verso : {1, -1}) {
        for (int i = 0; i < passi; ++i) {
            const QDateTime t = p.da.addSecs(qint64(verso > 0 ? i : passi - 1 - i) * 37 * 60);
            ASSERT_EQ(giorni.di(t), calendario.inizioGiorno(t)) << t.toString(Qt::ISODate).toStdString();
        }
    }
    const QDateTime oggi = calendario.inizioGiorno(p.da);
    // Asked twice on purpose: a repeated question must get the same answer.
    EXPECT_EQ(giorni.aggiungiGiorni(oggi, 7), calendario.aggiungiGiorni(oggi, 7));
    EXPECT_EQ(giorni.aggiungiGiorni(oggi, 7), calendario.aggiungiGiorni(oggi, 7));
}

INSTANTIATE_TEST_SUITE_P(
    Zone, InizioGiorniProva,
    ::testing::Values(Periodo{"Europe/Rome", QDateTime(QDate(2026, 3, 27), QTime(0, 0), Qt::UTC), 4},
                      Periodo{"Europe/Rome", QDateTime(QDate(2026, 10, 23), QTime(0, 0), Qt::UTC), 4},
                      // The clock went from midnight to one: that day starts at one.
                      Periodo{"America/Sao_Paulo", QDateTime(QDate(2018, 11, 2), QTime(0, 0), Qt::UTC), 4},
                      Periodo{"America/Havana", QDateTime(QDate(2024, 3, 8), QTime(0, 0), Qt::UTC), 4},
                      // A whole day that never was.
                      Periodo{"Pacific/Apia", QDateTime(QDate(2011, 12, 28), QTime(0, 0), Qt::UTC), 4},
                      Periodo{"UTC", QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC), 3}));

} // namespace
