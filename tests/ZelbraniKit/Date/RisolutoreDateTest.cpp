/*
 * Feeds Italian phrases to RisolutoreDate and checks the day and the optional time it reads from
 * them. Most tests are tables of phrase, current moment and expected result, run by one helper
 * that resolves each phrase in Rome's calendar. Later tests call the steps on their own: Easter,
 * text folding, dates without a year and the last day of a month. Days are compared as text in
 * Rome's time, so a result must be that day's midnight there.
 */
#include "ZelbraniKit/Date/RisolutoreDate.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

const QTimeZone roma("Europe/Rome");

// Cannot say which pass of a repeated hour is meant; the tests on 25 October 2026 therefore build
// their instants in UTC.
QDateTime aRoma(int anno, int mese, int giorno, int ora = 0, int minuto = 0)
{
    return QDateTime(QDate(anno, mese, giorno), QTime(ora, minuto), roma);
}

// Readable in failure messages: the instant as Rome's wall clock with its offset.
std::string testo(const std::optional<QDateTime>& istante)
{
    return istante ? istante->toTimeZone(roma).toString(Qt::ISODate).toStdString() : "nessuna";
}

// Seconds are not shown, so times compared through this text agree to the minute only.
std::string testo(const std::optional<QTime>& ora)
{
    return ora ? ora->toString(u"HH:mm").toStdString() : "nessuna";
}

// Leaving ora out is a check too: the phrase must then give a day with no time.
struct Caso {
    QString frase;
    QDateTime oggi;
    std::optional<QDate> giorno; // none: the phrase must give no date
    std::optional<QTime> ora = std::nullopt;
};

// Must stay below roma, which aRoma reads: globals in one file are initialized in order of
// definition.
const QDateTime mercoledi = aRoma(2026, 3, 11, 10); // Wednesday 11 March 2026, 10:00

void verifica(const std::vector<Caso>& casi)
{
    const Calendario calendario(roma);
    for (const Caso& c : casi) {
        SCOPED_TRACE("«" + c.frase.toStdString() + "» at " + testo(c.oggi));
        // The moment is passed in UTC, so the current day has to come from the calendar. Midnight
        // of 26 December in Rome is still 23:00 on the 25th in UTC, yet "natale" must then mean
        // next year.
        const auto risolta = RisolutoreDate::risolvi(c.frase, c.oggi.toUTC(), calendario);
        if (!c.giorno) {
            // The streamed text is evaluated only when the check fails, which is when there is a
            // value to read.
            EXPECT_FALSE(risolta) << testo(risolta->giorno);
            continue;
        }
        ASSERT_TRUE(risolta);
        EXPECT_EQ(testo(risolta->giorno), testo(QDateTime(*c.giorno, QTime(0, 0), roma)));
        EXPECT_EQ(testo(risolta->ora), testo(c.ora));
    }
}

TEST(RisolutoreDate, OraDelGiorno)
{
    // The time is taken out first and the rest must be a complete day phrase, so a word left over,
    // as in "entro le 18", refuses everything. Midnight, "alle 0", is a real time and differs from
    // having none.
    verifica({
        {"domani alle 9", mercoledi, QDate(2026, 3, 12), QTime(9, 0)},
        {"domani alle ore 9.30", mercoledi, QDate(2026, 3, 12), QTime(9, 30)},
        {"domani ore 9:30", mercoledi, QDate(2026, 3, 12), QTime(9, 30)},
        {"alle 09:05 domani", mercoledi, QDate(2026, 3, 12), QTime(9, 5)},
        {"venerdì alle 23:59", mercoledi, QDate(2026, 3, 13), QTime(23, 59)},
        {"Natale alle 0", mercoledi, QDate(2026, 12, 25), QTime(0, 0)},
        // A time with a day is kept even when that moment has passed.
        {"oggi alle 8", mercoledi, QDate(2026, 3, 11), QTime(8, 0)},
        // One-digit minutes are no minutes: the day rules see the leftover ".3".
        {"domani alle 9.3", mercoledi, std::nullopt},
        {"domani alle 24", mercoledi, std::nullopt},
        {"domani alle 9.75", mercoledi, std::nullopt},
        {"domani alle 123", mercoledi, std::nullopt},
        {"domani valle 9", mercoledi, std::nullopt},
        {"domani entro le 18", mercoledi, std::nullopt},
    });
}

TEST(RisolutoreDate, OraSenzaGiornoValeSoloOggiSeAncoraAvanti)
{
    // A time alone must be strictly ahead: at 10:00 "ore 10:01" is today but "alle 10" is nothing.
    // In "prima ore 9" the leftover word is no day, so the phrase fails although nine is still to
    // come.
    verifica({
        {"alle 15", mercoledi, QDate(2026, 3, 11), QTime(15, 0)},
        {"ore 10:01", mercoledi, QDate(2026, 3, 11), QTime(10, 1)},
        {"alle 10", mercoledi, std::nullopt},
        {"alle 15", aRoma(2026, 3, 11, 15), std::nullopt},
        {"alle 15", aRoma(2026, 3, 11, 16), std::nullopt},
        {"prima ore 9", aRoma(2026, 3, 11, 7), std::nullopt},
    });
}

TEST(RisolutoreDate, OraSaltataOripetutaDalCambioDOra)
{
    // Rome: 29 March 2026 02:00 → 03:00; 25 October 2026 03:00 → 02:00.
    const QDateTime primaDelSalto = aRoma(2026, 3, 29, 1, 30);
    const QDateTime primaPassata = QDateTime(QDate(2026, 10, 25), QTime(0, 45), QTimeZone::utc()); // 02:45 CEST
    const QDateTime secondaPassata = QDateTime(QDate(2026, 10, 25), QTime(1, 15), QTimeZone::utc()); // 02:15 CET
    // A skipped 2.30 is still ahead at 01:30 and is returned as written. When the hour repeats the
    // first pass decides: at 02:15 CET the second 2:30 is yet to come, but the answer is none.
    // Days are counted on the calendar: 24 hours after 23:30 on 28 March is already 00:30 on the
    // 30th, while "domani" must be the 29th.
    verifica({
        {"alle 2.30", primaDelSalto, QDate(2026, 3, 29), QTime(2, 30)},
        {"alle 2.30", aRoma(2026, 3, 29, 3), std::nullopt},
        {"alle 3", primaDelSalto, QDate(2026, 3, 29), QTime(3, 0)},
        {"alle 2.30", QDateTime(QDate(2026, 10, 25), QTime(0, 15), QTimeZone::utc()), QDate(2026, 10, 25),
         QTime(2, 30)},
        {"alle 2.30", primaPassata, std::nullopt},
        {"alle 2.30", secondaPassata, std::nullopt},
        {"domani", aRoma(2026, 3, 28, 23, 30), QDate(2026, 3, 29)},
        {"domani", aRoma(2026, 3, 29, 12), QDate(2026, 3, 30)},
        {"dopodomani", aRoma(2026, 3, 28, 0, 10), QDate(2026, 3, 30)},
        {"tra 2 giorni", aRoma(2026, 10, 24, 23, 50), QDate(2026, 10, 26)},
        {"domani alle 2:30", aRoma(2026, 3, 28, 9), QDate(2026, 3, 29), QTime(2, 30)},
    });
}

TEST(RisolutoreDate, Feste)
{
    // A holiday holds through its own day, then moves to the next year. With "prima di" it is the
    // eve that must not be past: on 25 December 2026 the answer is 24 December 2027. That prefix
    // works with holidays, not with weekdays or "domani".
    verifica({
        {"natale", mercoledi, QDate(2026, 12, 25)},
        {"Natale", aRoma(2026, 12, 25, 23), QDate(2026, 12, 25)},
        {"natale", aRoma(2026, 12, 26), QDate(2027, 12, 25)},
        {"prima di natale", aRoma(2026, 12, 24, 18), QDate(2026, 12, 24)},
        {"prima di natale", aRoma(2026, 12, 25, 8), QDate(2027, 12, 24)},
        {"entro Capodanno", aRoma(2026, 1, 1, 9), QDate(2026, 1, 1)},
        {"capodanno", aRoma(2026, 1, 2), QDate(2027, 1, 1)},
        {"prima di capodanno", aRoma(2026, 1, 2), QDate(2026, 12, 31)},
        {"pasqua", mercoledi, QDate(2026, 4, 5)},
        {"prima di Pasqua", mercoledi, QDate(2026, 4, 4)},
        {"pasqua", aRoma(2026, 4, 6), QDate(2027, 3, 28)},
        {"prima di lunedì", mercoledi, std::nullopt},
        {"prima di domani", mercoledi, std::nullopt},
        {"prima", mercoledi, std::nullopt},
        {"natale prossimo", mercoledi, std::nullopt},
    });
}

TEST(RisolutoreDate, GiorniDellaSettimanaEWeekend)
{
    const QDateTime venerdi = aRoma(2026, 3, 13, 9);
    const QDateTime sabato = aRoma(2026, 3, 14, 9);
    const QDateTime domenica = aRoma(2026, 3, 15, 9);
    // A weekday is never today: "mercoledì" said on Wednesday the 11th is the 18th. A weekend
    // under way does count, so Sunday gives that same Sunday, and "prossimo" then skips to the
    // next Saturday. In midweek "prossimo" changes nothing.
    verifica({
        {"venerdì", mercoledi, QDate(2026, 3, 13)},
        {"entro venerdi", mercoledi, QDate(2026, 3, 13)},
        {"mercoledì", mercoledi, QDate(2026, 3, 18)},
        {"domenica", mercoledi, QDate(2026, 3, 15)},
        {"martedì", mercoledi, QDate(2026, 3, 17)},
        {"venerdì", venerdi, QDate(2026, 3, 20)},
        {"sabato", domenica, QDate(2026, 3, 21)},
        {"venerdì prossimo", mercoledi, std::nullopt},
        {"prossimo venerdì", mercoledi, std::nullopt},
        {"weekend", mercoledi, QDate(2026, 3, 14)},
        {"il prossimo fine settimana", mercoledi, QDate(2026, 3, 14)},
        {"weekend", sabato, QDate(2026, 3, 14)},
        {"questo weekend", domenica, QDate(2026, 3, 15)},
        {"prossimo weekend", sabato, QDate(2026, 3, 21)},
        {"prossimo weekend", domenica, QDate(2026, 3, 21)},
        {"fine settimana prossima", domenica, QDate(2026, 3, 21)},
        {"weekend lungo", mercoledi, std::nullopt},
    });
}

TEST(RisolutoreDate, GiorniRelativi)
{
    // Next week means its Monday: from Sunday the 15th that is the 16th, from Monday the 16th the
    // 23rd. The limit of 3650 days applies to the value, not to the digits: 521 weeks are 3647
    // days and pass, 522 are 3654 and fail, and twenty digits worth 3 are accepted.
    verifica({
        {"oggi", mercoledi, QDate(2026, 3, 11)},
        {"domani", mercoledi, QDate(2026, 3, 12)},
        {"dopodomani", mercoledi, QDate(2026, 3, 13)},
        {"la settimana prossima", mercoledi, QDate(2026, 3, 16)},
        {"prossima settimana", aRoma(2026, 3, 16, 8), QDate(2026, 3, 23)},
        {"settimana prossima", aRoma(2026, 3, 15, 8), QDate(2026, 3, 16)},
        {"tra due settimane", mercoledi, QDate(2026, 3, 25)},
        {"fra 3 giorni", mercoledi, QDate(2026, 3, 14)},
        {"tra un giorno", mercoledi, QDate(2026, 3, 12)},
        {"tra dieci giorni", mercoledi, QDate(2026, 3, 21)},
        {"tra 0 giorni", mercoledi, QDate(2026, 3, 11)},
        {"tra 3650 giorni", mercoledi, QDate(2036, 3, 8)},
        {"tra 521 settimane", mercoledi, QDate(2036, 3, 5)},
        {"tra 00000000000000000003 giorni", mercoledi, QDate(2026, 3, 14)},
        {"fra 3651 giorni", mercoledi, std::nullopt},
        {"tra 522 settimane", mercoledi, std::nullopt},
        {"tra 99999999999999999999 giorni", mercoledi, std::nullopt},
        {"tra molti giorni", mercoledi, std::nullopt},
        {"tra 2 mesi", mercoledi, std::nullopt},
        {"tra  2  giorni", mercoledi, QDate(2026, 3, 13)},
    });
}

TEST(RisolutoreDate, MesiEFineMese)
{
    // A bare month stands for its last day, so the current month still counts: "marzo" on 11 March
    // is the 31st, and only from April does it move to 2027.
    verifica({
        {"fine mese", aRoma(2024, 2, 10), QDate(2024, 2, 29)},
        {"entro fine mese", aRoma(2026, 2, 10), QDate(2026, 2, 28)},
        {"fine mese", aRoma(2026, 2, 28, 23), QDate(2026, 2, 28)},
        {"fine mese", aRoma(2026, 3, 31, 12), QDate(2026, 3, 31)},
        {"marzo", aRoma(2026, 4, 15), QDate(2027, 3, 31)},
        {"marzo", mercoledi, QDate(2026, 3, 31)},
        {"entro aprile", mercoledi, QDate(2026, 4, 30)},
        {"febbraio", mercoledi, QDate(2027, 2, 28)},
        {"febbraio", aRoma(2028, 1, 10), QDate(2028, 2, 29)},
        {"dicembre", mercoledi, QDate(2026, 12, 31)},
        {"fine del mese", mercoledi, QDate(2026, 3, 31)},
        {"fine mese prossimo", mercoledi, std::nullopt},
        {"mar", mercoledi, std::nullopt},
    });
}

TEST(RisolutoreDate, DateScritte)
{
    // A written year is obeyed even when past; without one the next such date is taken, today
    // included. Two-digit years are read only in the slash form. "il 30" looks at this month and
    // the next: on 31 January the 30th has gone and February has none, so there is no date, while
    // "il 31" in April reaches 31 May.
    verifica({
        {"15 marzo 2020", mercoledi, QDate(2020, 3, 15)},
        {"15 marzo", aRoma(2026, 3, 15, 18), QDate(2026, 3, 15)},
        {"10 marzo", mercoledi, QDate(2027, 3, 10)},
        {"entro il 15 aprile", mercoledi, QDate(2026, 4, 15)},
        {"l'11 aprile", mercoledi, QDate(2026, 4, 11)},
        {"29 febbraio", mercoledi, QDate(2028, 2, 29)},
        {"29 febbraio 2024", mercoledi, QDate(2024, 2, 29)},
        {"29 febbraio 2026", mercoledi, std::nullopt},
        {"31 aprile", mercoledi, std::nullopt},
        {"32 marzo", mercoledi, std::nullopt},
        {"0 marzo", mercoledi, std::nullopt},
        {"15 mar", mercoledi, std::nullopt},
        {"15 marzo 26", mercoledi, std::nullopt},
        {"15/3/26", mercoledi, QDate(2026, 3, 15)},
        {"15/3", mercoledi, QDate(2026, 3, 15)},
        {"10/3", mercoledi, QDate(2027, 3, 10)},
        {"1/1/2030", mercoledi, QDate(2030, 1, 1)},
        {"29/2", aRoma(2026, 3, 1), QDate(2028, 2, 29)},
        {"29/2/24", mercoledi, QDate(2024, 2, 29)},
        {"29/2/2026", mercoledi, std::nullopt},
        {"31/4", mercoledi, std::nullopt},
        {"13/13", mercoledi, std::nullopt},
        {"15/3/026", mercoledi, std::nullopt},
        {"15.3", mercoledi, std::nullopt},
        {"il 15", mercoledi, QDate(2026, 3, 15)},
        {"il 11", mercoledi, QDate(2026, 3, 11)},
        {"entro il 10", mercoledi, QDate(2026, 4, 10)},
        {"il 31", aRoma(2026, 4, 10), QDate(2026, 5, 31)},
        {"il 30", aRoma(2026, 1, 31), std::nullopt},
        {"il 29", aRoma(2026, 2, 10), QDate(2026, 3, 29)},
        {"il 29", aRoma(2028, 2, 10), QDate(2028, 2, 29)},
        {"il 31", aRoma(2026, 12, 31, 20), QDate(2026, 12, 31)},
        {"il 5", aRoma(2026, 12, 20), QDate(2027, 1, 5)},
        {"il 0", mercoledi, std::nullopt},
        {"15", mercoledi, std::nullopt},
    });
}

TEST(RisolutoreDate, MaiuscoleAccentiEPunteggiaturaNonContano)
{
    // Literals are split after some hex escapes because an escape swallows every hex digit that
    // follows, such as the a of "alle" or a 9.
    verifica({
        {"Lunedì", mercoledi, QDate(2026, 3, 16)},
        {"LUNEDI", mercoledi, QDate(2026, 3, 16)},
        {"LUNEDÌ", mercoledi, QDate(2026, 3, 16)},
        {QString::fromUtf8("lunedi\xCC\x80"), mercoledi, QDate(2026, 3, 16)}, // combining grave accent
        {"«Domani», alle 9!", mercoledi, QDate(2026, 3, 12), QTime(9, 0)},
        {"(entro venerdì?)", mercoledi, QDate(2026, 3, 13)},
        {"  domani\t\n alle   9  ", mercoledi, QDate(2026, 3, 12), QTime(9, 0)},
        {QString::fromUtf8("domani\xC2\xA0"
                           "alle\xE2\x80\x83"
                           "9"),
         mercoledi, QDate(2026, 3, 12), QTime(9, 0)},
        {"dopodomani.", mercoledi, QDate(2026, 3, 13)},
        {"domani: alle 9", mercoledi, std::nullopt}, // the colon is not among the ignored marks
    });
}

TEST(RisolutoreDate, FrasiSenzaData)
{
    verifica({
        {"", mercoledi, std::nullopt},
        {"   ", mercoledi, std::nullopt},
        {"boh", mercoledi, std::nullopt},
        {"stasera", mercoledi, std::nullopt},
        {"prossimo mese", mercoledi, std::nullopt},
        {"lunedì mattina", mercoledi, std::nullopt},
        {"fra poco", mercoledi, std::nullopt},
        {"entro", mercoledi, std::nullopt},
        {"ieri", mercoledi, std::nullopt},
    });
}

TEST(RisolutoreDate, TestoOstileDaNessunaDataSenzaCadere)
{
    // Numbers this long fit no integer type and must be refused, not wrapped round. The unpaired
    // surrogates sit beside phrases that would otherwise give a date, so they must spoil the
    // match.
    const QString cifre(100000, u'9');
    QString altoSpaiato = QStringLiteral("domani ");
    altoSpaiato.append(QChar(0xD800));
    QString bassoSpaiato(QChar(0xDC00));
    bassoSpaiato.append(u"alle 15");
    verifica({
        {"alle " + cifre, mercoledi, std::nullopt},
        {"tra " + cifre + " giorni", mercoledi, std::nullopt},
        {cifre + "/" + cifre, mercoledi, std::nullopt},
        {"il " + cifre, mercoledi, std::nullopt},
        {QString("a ").repeated(100000), mercoledi, std::nullopt},
        {QString::fromUtf8("\x01"
                           "domani\x7F"),
         mercoledi, std::nullopt},
        {QString::fromUtf8("domani \x01"), mercoledi, std::nullopt},
        {altoSpaiato, mercoledi, std::nullopt},
        {bassoSpaiato, mercoledi, std::nullopt},
        {QString(QChar(0xDBFF)), mercoledi, std::nullopt},
        {QString("à ").repeated(700000) + "domani", mercoledi, QDate(2026, 3, 12)},
    });
}

TEST(RisolutoreDate, UsoDaPiuThreadInsieme)
{
    const Calendario calendario(roma);
    std::vector<std::thread> thread;
    // Sized before the threads start: each writes only its own slot and the vector never moves, so
    // no lock is needed. The results are read after every join.
    std::vector<std::optional<DataRisolta>> esiti(8);
    for (std::size_t i = 0; i < esiti.size(); ++i)
        thread.emplace_back([&, i] {
            for (int volta = 0; volta < 200; ++volta)
                esiti[i] = RisolutoreDate::risolvi("Venerdì alle 9:30", mercoledi, calendario);
        });
    for (auto& t : thread)
        t.join();
    for (const auto& esito : esiti) {
        ASSERT_TRUE(esito);
        EXPECT_EQ(testo(esito->giorno), testo(aRoma(2026, 3, 13)));
        EXPECT_EQ(testo(esito->ora), "09:30");
    }
}

TEST(RisolutoreDate, Pasqua)
{
    // Includes the two ends of the Gregorian range, 22 March and 25 April.
    const struct {
        int anno, mese, giorno;
    } casi[] = {
        {2024, 3, 31}, {2025, 4, 20}, {2026, 4, 5},  {2000, 4, 23}, {2019, 4, 21},
        {1818, 3, 22}, {2285, 3, 22}, {1943, 4, 25}, {2038, 4, 25}, {1961, 4, 2},
    };
    for (const auto& c : casi)
        EXPECT_EQ(RisolutoreDate::pasqua(c.anno), std::make_pair(c.mese, c.giorno)) << c.anno;
}

TEST(RisolutoreDate, Normalizza)
{
    // Case, accents and listed marks go, and runs of blanks become one space. The dot stays
    // because "9.30" needs it; the apostrophe becomes a space, so "l'11" splits in two.
    const struct {
        QString prima, dopo;
    } casi[] = {
        {"  Lunedì,  ALLE 9!! ", "lunedi alle 9"},
        {"«Perché?»", "perche"},
        {QString::fromUtf8("l\xE2\x80\x99"
                           "11 (sab.)"),
         "l 11 sab."},
        {"ÀÉÎÕÜ çñ", "aeiou cn"},
        {QString::fromUtf8("e\xCC\x81"), "e"},
        {QString::fromUtf8("a\xC2\xA0"
                           "b\xE2\x80\x83"
                           "c\nd\te"),
         "a b c d e"},
        {"STRAẞE", "strasse"},
        {"ΩMEGA", "ωmega"},
        {"9.30 \"ok\";", "9.30 ok"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(RisolutoreDate::normalizza(c.prima).toStdString(), c.dopo.toStdString());

    // Texts of millions of characters fold as a whole: a letter and the jamo that
    // composes with it stay together wherever the text is long.
    for (qsizetype prima = (1 << 20) - 3; prima <= (1 << 20) + 1; ++prima) {
        // The five lengths slide the pair of jamo across position 1048576. With 1048575 letters in
        // front, the first jamo falls just before that point and the second just after, and they
        // must still become one syllable.
        const QString lungo = QString(prima, u'x') + QChar(0x1100) + QChar(0x1161) + QString("É");
        EXPECT_EQ(RisolutoreDate::normalizza(lungo), QString(prima, u'x') + QChar(0xAC00) + u'e') << prima;
    }

    QString spaiato(QChar(0xD800));
    spaiato.append(u'X');
    EXPECT_EQ(RisolutoreDate::normalizza(spaiato), QString(QChar::ReplacementCharacter) + u'x');
}

TEST(RisolutoreDate, DataSenzaAnnoCercaNeiQuattroAnniDopo)
{
    const Calendario calendario(roma);
    const QDateTime primoMarzo = aRoma(2026, 3, 1);
    // The search starts on the given day itself: from 1 March 2026, 1/3 is today, 28/2 falls in
    // 2027 and 29/2 waits for 2028. A given year is not searched beyond, so 29/2/2026 is nothing.
    const struct {
        int giorno, mese;
        std::optional<int> anno;
        std::optional<QDateTime> attesa;
    } casi[] = {
        {29, 2, std::nullopt, aRoma(2028, 2, 29)},
        {1, 3, std::nullopt, aRoma(2026, 3, 1)},
        {28, 2, std::nullopt, aRoma(2027, 2, 28)},
        {29, 2, 2026, std::nullopt},
        {29, 2, 2024, aRoma(2024, 2, 29)},
        {30, 2, std::nullopt, std::nullopt},
        {1, 13, std::nullopt, std::nullopt},
        {0, 1, std::nullopt, std::nullopt},
        {32, 1, 2026, std::nullopt},
    };
    for (const auto& c : casi)
        EXPECT_EQ(testo(RisolutoreDate::data(c.giorno, c.mese, c.anno, primoMarzo, calendario)), testo(c.attesa))
            << c.giorno << "/" << c.mese;
}

TEST(RisolutoreDate, UltimoGiornoDelMese)
{
    const Calendario calendario(roma);
    // Midnight on 1 February 2024 in Rome is 31 January in UTC, the form passed below, so the
    // month must be read in the calendar's zone. 2100 is no leap year.
    const struct {
        QDateTime meseDi, attesa;
    } casi[] = {
        {aRoma(2024, 2, 1), aRoma(2024, 2, 29)},      {aRoma(2026, 2, 15, 13), aRoma(2026, 2, 28)},
        {aRoma(2100, 2, 3), aRoma(2100, 2, 28)},      {aRoma(2026, 12, 31, 23, 59), aRoma(2026, 12, 31)},
        {aRoma(2026, 3, 29, 12), aRoma(2026, 3, 31)}, {aRoma(2026, 10, 2), aRoma(2026, 10, 31)},
    };
    for (const auto& c : casi)
        EXPECT_EQ(testo(RisolutoreDate::ultimoGiorno(c.meseDi.toUTC(), calendario)), testo(c.attesa));
}

} // namespace
