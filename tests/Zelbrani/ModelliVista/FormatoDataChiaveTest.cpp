/*
 * Checks the short date with its weekday: the year appears only when it differs from the current
 * one, and the locale decides names and order. The parameterized cases compare dates with one
 * fixed present moment. A separate test shows that the day comes from the zone of the calendar
 * passed in, even though the instants are given in UTC.
 */
#include "Zelbrani/ModelliVista/FormatoDataChiave.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

Calendario roma()
{
    return Calendario(QTimeZone("Europe/Rome"));
}

// The year is compared, not the distance: 31 December 2025 is only about ten weeks before this
// moment and still shows its year.
const QDateTime adesso = QDateTime(QDate(2026, 3, 13), QTime(10, 0), QTimeZone("Europe/Rome")).toUTC();

QDateTime mezzogiorno(int anno, int mese, int giorno)
{
    // Noon in Rome is 10:00 or 11:00 UTC, so the conversion never moves the case to another day.
    return QDateTime(QDate(anno, mese, giorno), QTime(12, 0), QTimeZone("Europe/Rome")).toUTC();
}

struct CasoData {
    QDateTime data;
    const char* locale;
    const char* atteso;
};

class TestoDataChiave : public ::testing::TestWithParam<CasoData> { };

TEST_P(TestoDataChiave, IlAnnoSoloQuandoCambia)
{
    const CasoData& caso = GetParam();
    EXPECT_EQ(FormatoDataChiave::testo(caso.data, adesso, roma(), caso.locale), QString::fromUtf8(caso.atteso));
}

INSTANTIATE_TEST_SUITE_P(Casi, TestoDataChiave,
                         ::testing::Values(CasoData{mezzogiorno(2026, 4, 18), "it_IT", "sab 18 apr"},
                                           CasoData{mezzogiorno(2027, 1, 8), "it_IT", "ven 8 gen 2027"},
                                           CasoData{mezzogiorno(2025, 12, 31), "it_IT", "mer 31 dic 2025"},
                                           CasoData{mezzogiorno(2026, 4, 18), "en_GB", "Sat, 18 Apr"},
                                           CasoData{mezzogiorno(2027, 1, 8), "en_US", "Fri, Jan 8, 2027"}));

TEST(TestoDataChiave, IlGiornoNelFusoDelCalendario)
{
    // 23:30 in UTC on the 17th is already the 18th in Rome.
    const QDateTime tardi(QDate(2026, 4, 17), QTime(23, 30), Qt::UTC);
    // One instant gives two days: it is 01:30 on the 18th in Rome, in summer time, but still the
    // 17th for the UTC calendar.
    EXPECT_EQ(FormatoDataChiave::testo(tardi, adesso, roma(), "it_IT"), QString::fromUtf8("sab 18 apr"));
    EXPECT_EQ(FormatoDataChiave::testo(tardi, adesso, Calendario::utc(), "it_IT"), QString::fromUtf8("ven 17 apr"));
}

} // namespace
