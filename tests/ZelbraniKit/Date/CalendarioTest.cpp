/*
 * Checks calendar arithmetic in named time zones, above all around clock changes, month ends and
 * extreme values. Most tests fill a table with a computation and the UTC instant it must give, and
 * verifica() runs the rows; nullopt stands for a refused request. The first test compares the ICU
 * zone used underneath with ICU's own implementation, and others check that local hours follow the
 * system's zone data. The last two cover what calendars share with their surroundings: the
 * process's TZ setting and other threads.
 */
#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Date/FusoIcu.h"

#include <gtest/gtest.h>

#include <unicode/rbtz.h>

#include <climits>
#include <ctime>
#include <functional>
#include <thread>
#include <vector>

namespace {

// Instants are written in UTC, so the expected values don't depend on the machine's zone.
QDateTime z(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toUTC();
}

Calendario in(const char* fuso)
{
    return Calendario(QTimeZone(fuso));
}

// Wrapped in optional so that results and refusals fit in the same table column.
std::optional<QDateTime> opz(const char* iso)
{
    return z(iso);
}

// The computation is stored as a function and run later, inside the trace that names the case. The
// return type also lets methods giving a plain QDateTime sit next to those giving an optional.
struct CasoIstante {
    const char* nome;
    std::function<std::optional<QDateTime>()> calcolo;
    std::optional<QDateTime> atteso;
};

// QDateTime equality compares instants, so a result expressed in the calendar's zone still matches
// an expected value in UTC.
void verifica(const std::vector<CasoIstante>& casi)
{
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(caso.calcolo(), caso.atteso);
    }
}

} // namespace

// The zone's fast offset lookup must read every instant, local or UTC, as ICU's own
// walk over the same rules does, with each of ICU's options.
TEST(FusoIcu, ScartiComeLeRegoleDiIcu)
{
    // Used once for skipped and once for repeated local times, which makes 36 pairs for each
    // instant tried.
    const UTimeZoneLocalOption opzioni[] = {UCAL_TZ_LOCAL_FORMER,          UCAL_TZ_LOCAL_LATTER,
                                            UCAL_TZ_LOCAL_STANDARD_FORMER, UCAL_TZ_LOCAL_STANDARD_LATTER,
                                            UCAL_TZ_LOCAL_DAYLIGHT_FORMER, UCAL_TZ_LOCAL_DAYLIGHT_LATTER};
    for (const char* id :
         {"Europe/Rome", "America/Santiago", "Australia/Lord_Howe", "Europe/Dublin", "Pacific/Apia", "UTC"}) {
        SCOPED_TRACE(id);
        const auto zona = fusoIcu(QTimeZone(id));
        ASSERT_TRUE(zona);
        // The reference cast throws if the zone is not a RuleBasedTimeZone, so the comparison
        // can't quietly run on something else.
        const auto& regole = dynamic_cast<const icu::RuleBasedTimeZone&>(*zona);
        // Mismatches are summed and asserted once per zone, instead of one assertion for each of
        // the many lookups.
        int diversi = 0;
        const auto confronta = [&](UDate t) {
            UErrorCode stato = U_ZERO_ERROR;
            int32_t s1, d1, s2, d2;
            // false reads t as UTC, true as local time.
            for (UBool locale : {false, true}) {
                zona->getOffset(t, locale, s1, d1, stato);
                // Naming the class in the call turns off virtual dispatch, so this runs ICU's own
                // code on the same object, while the line before reaches the override.
                regole.RuleBasedTimeZone::getOffset(t, locale, s2, d2, stato);
                diversi += s1 != s2 || d1 != d2;
            }
            for (auto saltata : opzioni)
                for (auto ripetuta : opzioni) {
                    zona->getOffsetFromLocal(t, saltata, ripetuta, s1, d1, stato);
                    regole.RuleBasedTimeZone::getOffsetFromLocal(t, saltata, ripetuta, s2, d2, stato);
                    diversi += s1 != s2 || d1 != d2;
                }
            // An ICU error counts as a mismatch too, so a failed lookup can't pass as agreement.
            diversi += U_FAILURE(stato);
        };
        // Roughly 95 years before 1970, earlier than the start of the walk below; the next one is
        // about 158 years after 1970.
        confronta(-3'000'000'000'000.0);
        confronta(5'000'000'000'000.0);
        icu::TimeZoneTransition cambio;
        // Steps from one transition to the next. The false excludes t itself, without which the
        // walk would find the same transition again. UTC has no transitions, so for it the two
        // fixed instants are the whole check.
        for (UDate t = -2'300'000'000'000.0; zona->getNextTransition(t, false, cambio); t = cambio.getTime())
            for (const icu::TimeZoneRule* regola : {cambio.getFrom(), cambio.getTo()})
                for (int minuti = -240; minuti <= 240; minuti += 20) {
                    // Four hours on either side of the change in steps of 20 minutes: 25 points
                    // for each of the two rules.
                    const UDate vicino = cambio.getTime() + minuti * 60'000.0;
                    confronta(vicino);
                    // The same point as wall time, under the offset before the change and then the
                    // one after. For Rome's spring change at 01:00Z these centre on 02:00 and
                    // 03:00, the two edges of the skipped hour.
                    confronta(vicino + regola->getRawOffset() + regola->getDSTSavings());
                }
        EXPECT_EQ(diversi, 0);
    }
}

// Zones whose rules changed after ICU's bundled data: the local time must follow the
// system's zone files, also past the end of their transition tables.
TEST(Calendario, OreLocaliDaiDatiDelSistema)
{
    struct Caso {
        const char* fuso;
        const char* istante;
        int ora;
    };
    // Summer in Mexico City is 6 and not 7, Cairo is at three hours from UTC, Almaty at five. The
    // 2050 and 2090 rows need the recurring rule, and Santiago's seasons are reversed: 9 in
    // January, 8 in July. The last row is a fixed offset, 17:30 local.
    const Caso casi[] = {
        {"America/Mexico_City", "2024-07-01T12:00:00Z", 6}, {"Africa/Cairo", "2024-07-01T12:00:00Z", 15},
        {"Asia/Almaty", "2024-07-01T12:00:00Z", 17},        {"Europe/Rome", "2050-07-01T12:00:00Z", 14},
        {"Europe/Rome", "2050-01-01T12:00:00Z", 13},        {"America/Santiago", "2090-01-01T12:00:00Z", 9},
        {"America/Santiago", "2090-07-01T12:00:00Z", 8},    {"UTC+05:30", "2024-07-01T12:00:00Z", 17},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.fuso) + " " + caso.istante);
        const QTimeZone fuso(caso.fuso);
        const QDateTime istante = z(caso.istante);
        EXPECT_EQ(Calendario(fuso).componenti(istante).ora, caso.ora);
        // Compares with Qt's conversion as well. If the fixed number alone fails, Qt's zone data
        // gives the same unexpected hour and the calendar is merely following it.
        EXPECT_EQ(Calendario(fuso).componenti(istante).ora, istante.toTimeZone(fuso).time().hour());
    }
}

// In 2024 Rome skips from 02:00 to 03:00 on 31 March and repeats 02:00 to 03:00 on 27 October,
// both at 01:00Z.
TEST(Calendario, CambiDiOraARoma)
{
    const Calendario roma = in("Europe/Rome");
    // Adding days keeps the wall time: 09:00Z on 30 March is 10:00, and a day later 10:00 is
    // 08:00Z, 23 hours on. For the skipped 02:30, impostaOra, data and aggiungiGiorni give the
    // first valid time, 03:00 (01:00Z), while dataDaParti keeps the minutes and gives 03:30
    // (01:30Z). For the repeated 02:30 all of them take the first pass, 00:30Z.
    verifica({
        {"inizio del giorno del salto", [&] { return roma.inizioGiorno(z("2024-03-31T12:00:00Z")); },
         opz("2024-03-30T23:00:00Z")},
        {"inizio del giorno che si ripete", [&] { return roma.inizioGiorno(z("2024-10-27T12:00:00Z")); },
         opz("2024-10-26T22:00:00Z")},
        {"un giorno in più sul salto tiene le 10", [&] { return roma.aggiungiGiorni(z("2024-03-30T09:00:00Z"), 1); },
         opz("2024-03-31T08:00:00Z")},
        {"un giorno in più sul ritorno tiene le 10", [&] { return roma.aggiungiGiorni(z("2024-10-26T08:00:00Z"), 1); },
         opz("2024-10-27T09:00:00Z")},
        {"sette giorni in meno attraverso il salto", [&] { return roma.aggiungiGiorni(z("2024-04-03T16:00:00Z"), -7); },
         opz("2024-03-27T17:00:00Z")},
        {"le 02:30 saltate diventano le 03:00", [&] { return roma.impostaOra(z("2024-03-31T10:00:00Z"), 2, 30); },
         opz("2024-03-31T01:00:00Z")},
        {"le 02:30 ripetute sono le prime", [&] { return roma.impostaOra(z("2024-10-27T10:00:00Z"), 2, 30); },
         opz("2024-10-27T00:30:00Z")},
        {"un giorno su un'ora saltata va all'ora dopo",
         [&] { return roma.aggiungiGiorni(z("2024-03-30T01:30:00Z"), 1); }, opz("2024-03-31T01:00:00Z")},
        {"un giorno indietro su un'ora ripetuta prende la prima",
         [&] { return roma.aggiungiGiorni(z("2024-10-28T01:30:00Z"), -1); }, opz("2024-10-27T00:30:00Z")},
        {"mezzogiorno del giorno del salto", [&] { return roma.impostaOra(z("2024-03-30T23:00:00Z"), 12, 0); },
         opz("2024-03-31T10:00:00Z")},
        {"data con ora saltata", [&] { return roma.data(2024, 3, 31, 2, 30); }, opz("2024-03-31T01:00:00Z")},
        {"parti con ora saltata vanno avanti del salto", [&] { return roma.dataDaParti(2024, 3, 31, 2, 30); },
         opz("2024-03-31T01:30:00Z")},
        {"parti con ora ripetuta prendono la prima", [&] { return roma.dataDaParti(2024, 10, 27, 2, 30); },
         opz("2024-10-27T00:30:00Z")},
    });
}

// Where clocks jump at midnight, the day starts at the first valid time.
TEST(Calendario, MezzanotteSaltata)
{
    // On 8 September 2024 Santiago goes from midnight to 01:00, so the day starts at 04:00Z, which
    // is 01:00 local. Starting a day, adding one, building a date and finding the next Sunday must
    // agree on that instant.
    const Calendario santiago = in("America/Santiago");
    const Calendario beirut = in("Asia/Beirut");
    const Calendario avana = in("America/Havana");
    verifica({
        {"Santiago", [&] { return santiago.inizioGiorno(z("2024-09-08T15:00:00Z")); }, opz("2024-09-08T04:00:00Z")},
        {"Santiago dal giorno prima", [&] { return santiago.aggiungiGiorni(z("2024-09-07T04:00:00Z"), 1); },
         opz("2024-09-08T04:00:00Z")},
        {"Santiago data", [&] { return santiago.data(2024, 9, 8); }, opz("2024-09-08T04:00:00Z")},
        {"Santiago domenica", [&] { return santiago.prossimoGiornoSettimana(z("2024-09-07T16:00:00Z"), 1); },
         opz("2024-09-08T04:00:00Z")},
        {"Beirut", [&] { return beirut.inizioGiorno(z("2024-03-31T09:00:00Z")); }, opz("2024-03-30T22:00:00Z")},
        {"L'Avana", [&] { return avana.inizioGiorno(z("2024-03-10T17:00:00Z")); }, opz("2024-03-10T05:00:00Z")},
    });
}

// Where clocks go back from 01:00 to midnight, the day starts at the first midnight.
TEST(Calendario, MezzanotteRipetuta)
{
    // On 3 November 2024 midnight comes twice in Havana, at 04:00Z and again at 05:00Z. Taking the
    // second would leave the first hour of the day outside it.
    const Calendario avana = in("America/Havana");
    verifica({
        {"inizio del giorno", [&] { return avana.inizioGiorno(z("2024-11-03T17:00:00Z")); },
         opz("2024-11-03T04:00:00Z")},
        {"dal giorno prima", [&] { return avana.aggiungiGiorni(z("2024-11-02T04:00:00Z"), 1); },
         opz("2024-11-03T04:00:00Z")},
        {"data", [&] { return avana.data(2024, 11, 3); }, opz("2024-11-03T04:00:00Z")},
        {"domenica", [&] { return avana.prossimoGiornoSettimana(z("2024-11-02T16:00:00Z"), 1); },
         opz("2024-11-03T04:00:00Z")},
    });
}

// A date is accepted only when it exists as given: 31 April is refused and does not roll over into
// May.
TEST(Calendario, DateCheSiRileggono)
{
    const Calendario roma = in("Europe/Rome");
    // The INT_MAX and INT_MIN rows check that absurd parts are refused instead of overflowing into
    // a plausible date. 24:00 is refused too, and a valid hour doesn't rescue an invalid day. Year
    // 9999 is still accepted; midnight of its last day in Rome is 23:00Z the day before.
    verifica({
        {"29 febbraio bisestile", [&] { return roma.data(2024, 2, 29); }, opz("2024-02-28T23:00:00Z")},
        {"29 febbraio comune", [&] { return roma.data(2023, 2, 29); }, std::nullopt},
        {"31 aprile", [&] { return roma.data(2024, 4, 31); }, std::nullopt},
        {"mese 0", [&] { return roma.data(2024, 0, 10); }, std::nullopt},
        {"mese 13", [&] { return roma.data(2024, 13, 1); }, std::nullopt},
        {"giorno 0", [&] { return roma.data(2024, 1, 0); }, std::nullopt},
        {"giorno 32", [&] { return roma.data(2024, 1, 32); }, std::nullopt},
        {"anno enorme", [&] { return roma.data(INT_MAX, 1, 1); }, std::nullopt},
        {"anno negativo enorme", [&] { return roma.data(INT_MIN, 12, 31); }, std::nullopt},
        {"mese enorme", [&] { return roma.data(2024, INT_MAX, 1); }, std::nullopt},
        {"giorno negativo enorme", [&] { return roma.data(2024, 1, INT_MIN); }, std::nullopt},
        {"ora fuori scala", [&] { return roma.data(2024, 1, 1, 24, 0); }, std::nullopt},
        {"minuto enorme", [&] { return roma.data(2024, 1, 1, 9, INT_MAX); }, std::nullopt},
        {"ora su 31 aprile", [&] { return roma.data(2024, 4, 31, 9, 0); }, std::nullopt},
        {"data con ora", [&] { return roma.data(2026, 3, 15, 9, 30, 15); }, opz("2026-03-15T08:30:15Z")},
        {"anno 9999", [&] { return roma.data(9999, 12, 31); }, opz("9999-12-30T23:00:00Z")},
    });
}

TEST(Calendario, AritmeticaAgliEstremi)
{
    const Calendario roma = in("Europe/Rome");
    // Noon in Rome, at two hours from UTC.
    const QDateTime oggi = z("2024-05-10T10:00:00Z");
    // Three million days fit in an int but are over 8,200 years, so that row tests the limit at
    // year 9999 and not overflow. Twelve thousand months land in 3024, within the limit: still
    // noon local, with an expected offset of one hour, hence 11:00Z.
    verifica({
        {"giorni enormi", [&] { return roma.aggiungiGiorni(oggi, INT_MAX); }, std::nullopt},
        {"giorni negativi enormi", [&] { return roma.aggiungiGiorni(oggi, INT_MIN); }, std::nullopt},
        {"mesi enormi", [&] { return roma.aggiungiMesi(oggi, INT_MAX); }, std::nullopt},
        {"mesi negativi enormi", [&] { return roma.aggiungiMesi(oggi, INT_MIN); }, std::nullopt},
        {"oltre l'anno 9999", [&] { return roma.aggiungiGiorni(oggi, 3'000'000); }, std::nullopt},
        {"istante non valido", [&] { return roma.aggiungiGiorni(QDateTime(), 1); }, std::nullopt},
        {"ora impostata enorme", [&] { return roma.impostaOra(oggi, INT_MAX, 0); }, std::nullopt},
        {"ora impostata negativa", [&] { return roma.impostaOra(oggi, -1, 0); }, std::nullopt},
        {"secondi oltre 59", [&] { return roma.impostaOra(oggi, 9, 0, 60); }, std::nullopt},
        {"mille anni avanti", [&] { return roma.aggiungiMesi(oggi, 12'000); }, opz("3024-05-10T11:00:00Z")},
    });
    // These two have no optional to return: an invalid end gives 0 days, the same as two instants
    // on one day, and an instant beyond the range gives default components.
    EXPECT_EQ(roma.giorniTra(oggi, QDateTime()), 0);
    EXPECT_EQ(roma.componenti(QDateTime::fromMSecsSinceEpoch(LLONG_MAX / 2, Qt::UTC)), Componenti{});
}

// When the target month is shorter the day is cut to its last one: 31 January plus one month is 29
// February in 2024 and 28 February in 2023.
TEST(Calendario, MesiAFineMese)
{
    const Calendario roma = in("Europe/Rome");
    // The wall time is kept across clock changes, so 31 March at 08:00Z (10:00) minus a month is
    // 29 February at 09:00Z, again 10:00. Minus 13 from January 2024 must step back over two year
    // borders, to December 2022.
    verifica({
        {"31 gennaio + 1 in anno bisestile", [&] { return roma.aggiungiMesi(z("2024-01-31T09:00:00Z"), 1); },
         opz("2024-02-29T09:00:00Z")},
        {"31 gennaio + 1 in anno comune", [&] { return roma.aggiungiMesi(z("2023-01-31T09:00:00Z"), 1); },
         opz("2023-02-28T09:00:00Z")},
        {"31 marzo - 1", [&] { return roma.aggiungiMesi(z("2024-03-31T08:00:00Z"), -1); }, opz("2024-02-29T09:00:00Z")},
        {"dicembre + 1 cambia anno", [&] { return roma.aggiungiMesi(z("2024-12-15T09:00:00Z"), 1); },
         opz("2025-01-15T09:00:00Z")},
        {"31 maggio + 13", [&] { return roma.aggiungiMesi(z("2024-05-31T08:00:00Z"), 13); },
         opz("2025-06-30T08:00:00Z")},
        {"gennaio - 13", [&] { return roma.aggiungiMesi(z("2024-01-15T09:00:00Z"), -13); },
         opz("2022-12-15T09:00:00Z")},
        {"attraverso il salto tiene le 10", [&] { return roma.aggiungiMesi(z("2024-03-15T09:00:00Z"), 1); },
         opz("2024-04-15T08:00:00Z")},
    });
}

TEST(Calendario, IntervalliDelMese)
{
    struct Caso {
        const char* fuso;
        const char* istante;
        const char* inizio;
        const char* fine;
    };
    // The end is the first instant of the next month and belongs to it: in Rome 22:59:59Z on 31
    // December is still December, and 23:00Z opens January. Santiago's September starts at 04:00Z
    // and ends at 03:00Z because the clocks change within it.
    const Caso casi[] = {
        {"Europe/Rome", "2024-02-15T12:00:00Z", "2024-01-31T23:00:00Z", "2024-02-29T23:00:00Z"},
        {"Europe/Rome", "2024-03-31T21:30:00Z", "2024-02-29T23:00:00Z", "2024-03-31T22:00:00Z"},
        {"Europe/Rome", "2024-12-31T22:59:59Z", "2024-11-30T23:00:00Z", "2024-12-31T23:00:00Z"},
        {"Europe/Rome", "2024-12-31T23:00:00Z", "2024-12-31T23:00:00Z", "2025-01-31T23:00:00Z"},
        {"America/Santiago", "2024-09-20T12:00:00Z", "2024-09-01T04:00:00Z", "2024-10-01T03:00:00Z"},
        {"UTC", "2024-02-29T23:59:59Z", "2024-02-01T00:00:00Z", "2024-03-01T00:00:00Z"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.fuso) + " " + caso.istante);
        const auto intervallo = in(caso.fuso).intervalloMese(z(caso.istante));
        // Fatal, because the lines below dereference the interval.
        ASSERT_TRUE(intervallo);
        EXPECT_EQ(intervallo->first, z(caso.inizio));
        EXPECT_EQ(intervallo->second, z(caso.fine));
    }
}

TEST(Calendario, GiorniInteriTraDueGiorni)
{
    struct Caso {
        const char* fuso;
        const char* da;
        const char* a;
        int giorni;
    };
    // Counts local midnights crossed, not blocks of 24 hours. From 22:30Z to 23:30Z is one hour
    // but 1 day, as Rome passes midnight between them; from 00:30 to 23:30 local on the same date
    // is 0. Going backwards gives negative counts, and the short or long days of clock changes
    // still count as one.
    const Caso casi[] = {
        {"Europe/Rome", "2024-03-30T23:30:00Z", "2024-03-31T21:30:00Z", 0},
        {"Europe/Rome", "2024-03-30T22:30:00Z", "2024-03-30T23:30:00Z", 1},
        {"Europe/Rome", "2024-03-29T12:00:00Z", "2024-04-01T12:00:00Z", 3},
        {"Europe/Rome", "2024-10-28T12:00:00Z", "2024-10-25T12:00:00Z", -3},
        {"Europe/Rome", "2024-10-26T21:00:00Z", "2024-10-27T23:30:00Z", 2},
        {"Europe/Rome", "2024-01-01T12:00:00Z", "2025-01-01T12:00:00Z", 366},
        {"America/Santiago", "2024-09-07T16:00:00Z", "2024-09-09T16:00:00Z", 2},
        {"America/Santiago", "2024-09-08T04:00:00Z", "2024-09-07T03:59:00Z", -2},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.fuso) + " " + caso.da + " " + caso.a);
        EXPECT_EQ(in(caso.fuso).giorniTra(z(caso.da), z(caso.a)), caso.giorni);
    }
}

TEST(Calendario, GiorniDellaSettimana)
{
    const Calendario roma = in("Europe/Rome");
    struct Caso {
        const char* istante;
        int giorno;
    };
    // Days run from 1 for Sunday to 7 for Saturday. In the last row it is still Sunday in UTC but
    // 00:30 on Monday in Rome.
    const Caso casi[] = {
        {"2024-03-31T10:00:00Z", 1},
        {"2024-04-01T10:00:00Z", 2},
        {"2024-04-06T10:00:00Z", 7},
        {"2024-03-31T22:30:00Z", 2},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.istante);
        EXPECT_EQ(roma.giornoSettimana(z(caso.istante)), caso.giorno);
    }
    EXPECT_EQ(Calendario::utc().giornoSettimana(z("2024-03-31T22:30:00Z")), 1);
    // The next weekday is strictly later than today and is returned as the start of that day. From
    // a Monday, even from its first instant, Monday means a week later; from Sunday at 23:59 it is
    // one minute away. Numbers outside 1 to 7 are refused.
    verifica({
        {"lunedì da un lunedì", [&] { return roma.prossimoGiornoSettimana(z("2024-04-01T08:00:00Z"), 2); },
         opz("2024-04-07T22:00:00Z")},
        {"lunedì dall'inizio di un lunedì", [&] { return roma.prossimoGiornoSettimana(z("2024-03-31T22:00:00Z"), 2); },
         opz("2024-04-07T22:00:00Z")},
        {"lunedì da una domenica sera", [&] { return roma.prossimoGiornoSettimana(z("2024-03-31T21:59:00Z"), 2); },
         opz("2024-03-31T22:00:00Z")},
        {"sabato attraverso il salto", [&] { return roma.prossimoGiornoSettimana(z("2024-03-27T12:00:00Z"), 7); },
         opz("2024-03-29T23:00:00Z")},
        {"giorno 0", [&] { return roma.prossimoGiornoSettimana(z("2024-04-01T08:00:00Z"), 0); }, std::nullopt},
        {"giorno 8", [&] { return roma.prossimoGiornoSettimana(z("2024-04-01T08:00:00Z"), 8); }, std::nullopt},
    });
}

TEST(Calendario, ComponentiEGiorniNelFuso)
{
    const QDateTime istante = z("2024-03-30T23:30:05Z");
    // The fields run from year to second, with the weekday last. The extra parentheses keep the
    // macro from splitting the braces at their commas.
    EXPECT_EQ(in("Europe/Rome").componenti(istante), (Componenti{2024, 3, 31, 0, 30, 5, 1}));
    EXPECT_EQ(Calendario::utc().componenti(istante), (Componenti{2024, 3, 30, 23, 30, 5, 7}));
    // At 14 hours from UTC it is already the afternoon of the 31st.
    EXPECT_EQ(in("Pacific/Kiritimati").componenti(istante), (Componenti{2024, 3, 31, 13, 30, 5, 1}));

    // 31 March in Rome runs from 23:00Z on the 30th up to 22:00Z on the 31st. One second before
    // that start is another day, and in UTC the same pair falls on two dates.
    EXPECT_TRUE(in("Europe/Rome").stessoGiorno(istante, z("2024-03-31T21:59:59Z")));
    EXPECT_FALSE(in("Europe/Rome").stessoGiorno(istante, z("2024-03-30T22:59:59Z")));
    EXPECT_FALSE(Calendario::utc().stessoGiorno(istante, z("2024-03-31T21:59:59Z")));
    // Two invalid instants are equal as values but share no day.
    EXPECT_FALSE(in("Europe/Rome").stessoGiorno(QDateTime(), QDateTime()));
}

TEST(Calendario, UguaglianzaPerFuso)
{
    EXPECT_EQ(in("Europe/Rome"), in("Europe/Rome"));
    // Rome and Paris keep the same hours today, so equality must look at the zone and not at its
    // present offset.
    EXPECT_FALSE(in("Europe/Rome") == in("Europe/Paris"));
    // An invalid zone falls back to UTC instead of making an unusable calendar.
    EXPECT_EQ(Calendario(QTimeZone()), Calendario::utc());
    EXPECT_EQ(Calendario::utc().fuso(), QTimeZone::utc());
}

class CalendarioCorrente : public ::testing::Test {
protected:
    // TZ belongs to the whole process, so it is put back for the tests that follow, even after a
    // failed assertion. tzset() makes the C library read it again.
    void TearDown() override
    {
        qputenv("TZ", prima);
        tzset();
    }
    // Read when the fixture is built, before the test body changes the variable.
    const QByteArray prima = qgetenv("TZ");
};

TEST_F(CalendarioCorrente, SegueIlCambioDiFuso)
{
    const QDateTime istante = z("2024-07-01T12:00:00Z");
    struct Caso {
        const char* tz;
        const char* id;
        int ora;
    };
    // The leading colon is a POSIX way to name a zone file; the identifier must come out without
    // it.
    const Caso casi[] = {
        {"Asia/Tokyo", "Asia/Tokyo", 21},
        {"America/Mexico_City", "America/Mexico_City", 6},
        {":Europe/Rome", "Europe/Rome", 14},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.tz);
        qputenv("TZ", caso.tz);
        tzset();
        // Asked again after each change of TZ: a calendar remembered from the previous turn would
        // give the wrong zone and hour.
        const Calendario calendario = Calendario::corrente();
        EXPECT_EQ(calendario.fuso().id(), QByteArray(caso.id));
        EXPECT_EQ(calendario.componenti(istante).ora, caso.ora);
    }
}

// Calendars are shared across threads: concurrent work must give what one thread gets.
TEST(Calendario, UsoDaPiuThread)
{
    const Calendario calendari[] = {in("Europe/Rome"), in("America/Santiago")};
    // 2000 instants five hours apart cover about 416 days, so the work meets clock changes in both
    // zones and hits most days several times.
    const auto giri = [&](const Calendario& c) {
        std::vector<QDateTime> inizi;
        for (int i = 0; i < 2000; ++i)
            inizi.push_back(c.inizioGiorno(z("2024-01-01T12:00:00Z").addSecs(qint64(i) * 5 * 3600)));
        return inizi;
    };
    // Worked out on this thread before the others start, as the reference for them all.
    const std::vector<QDateTime> attesi[] = {giri(calendari[0]), giri(calendari[1])};
    std::vector<std::thread> thread;
    // Not vector<bool>: its packed bits are one word, which eight threads would race on.
    std::vector<int> uguali(8);
    // Four threads for each zone. The index is captured by value because the loop goes on changing
    // it while the threads run.
    for (int t = 0; t < 8; ++t)
        thread.emplace_back([&, t] {
            // Copied inside the thread, so copying the shared calendar is tested under concurrency
            // as well.
            const Calendario copia = calendari[t % 2];
            // Each thread writes its own element of a vector already at full size, so no lock is
            // needed.
            uguali[t] = giri(copia) == attesi[t % 2];
        });
    // All threads must be joined before uguali is read, and before their destructors run, which
    // would otherwise end the program.
    for (auto& t : thread)
        t.join();
    EXPECT_EQ(uguali, std::vector<int>(8, 1));
}
