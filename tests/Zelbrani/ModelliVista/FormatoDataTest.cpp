/*
 * Checks how deadlines and times are worded: near days by name, farther ones by date, headings,
 * 24-hour times, reminder stamps and the colour of a deadline. The present moment and the calendar
 * are passed in, so results depend neither on the clock nor on the zone of the machine. Day
 * wording and deadline colour share the same limit, six calendar days ahead. The last test covers
 * the origin labels and the choice of a project's short name.
 */
#include "Zelbrani/ModelliVista/FormatoData.h"

#include "ZelbraniKit/Modello/Progetto.h"

#include <gtest/gtest.h>

namespace {

// Made at first use: the calendar needs statics of its own.
const Calendario& roma()
{
    static const Calendario calendario{QTimeZone("Europe/Rome")};
    return calendario;
}

// A wall time in Rome.
QDateTime aRoma(int anno, int mese, int giorno, int ora = 12, int minuto = 0)
{
    // The result is dereferenced at once, so the arguments must name a date and time that exist in
    // Rome.
    return *roma().data(anno, mese, giorno, ora, minuto);
}

struct CasoGiorno {
    const char* nome;
    QDateTime adesso;
    QDateTime data;
    const char* italiano;
    const char* inglese;
};

} // namespace

TEST(FormatoData, GiornoSecondoLaDistanza)
{
    const QDateTime venerdi = aRoma(2026, 3, 13, 10, 0);
    // From Friday 13 March, yesterday, today and tomorrow have words, and days 2 to 6 ahead give
    // weekday and number ("dom 15" to "gio 19"). Day 7 would repeat today's weekday, so it becomes
    // "20 mar"; two days back is already a plain date. Another year adds the year. The three words
    // stay Italian with en_GB, as the locale changes only weekday and month names. In the last
    // case just 23 hours 40 minutes pass, yet two midnights are crossed, so the answer is "lun 30"
    // and not "domani".
    const std::vector<CasoGiorno> casi{
        {"piu tardi oggi", venerdi, aRoma(2026, 3, 13, 23, 59), "oggi", "oggi"},
        {"mezzanotte di oggi", venerdi, aRoma(2026, 3, 13, 0, 0), "oggi", "oggi"},
        {"ieri sera tardi", venerdi, aRoma(2026, 3, 12, 23, 59), "ieri", "ieri"},
        {"domani presto", venerdi, aRoma(2026, 3, 14, 0, 1), "domani", "domani"},
        {"fra due giorni", venerdi, aRoma(2026, 3, 15), "dom 15", "Sun 15"},
        {"fra sei giorni", venerdi, aRoma(2026, 3, 19), "gio 19", "Thu 19"},
        {"fra sette giorni", venerdi, aRoma(2026, 3, 20), "20 mar", "20 Mar"},
        {"due giorni fa", venerdi, aRoma(2026, 3, 11), "11 mar", "11 Mar"},
        {"lontano nello stesso anno", venerdi, aRoma(2026, 12, 31), "31 dic", "31 Dec"},
        {"anno dopo", venerdi, aRoma(2027, 1, 5), "5 gen 2027", "5 Jan 2027"},
        {"anno prima", venerdi, aRoma(2025, 12, 30), "30 dic 2025", "30 Dec 2025"},
        // 29 March has 23 hours: days are counted on the calendar, not in 24-hour blocks.
        {"sopra il cambio d'ora", aRoma(2026, 3, 29, 0, 30), aRoma(2026, 3, 30, 0, 10), "domani", "domani"},
        {"due giorni oltre il cambio", aRoma(2026, 3, 28, 23, 30), aRoma(2026, 3, 30, 0, 10), "lun 30", "Mon 30"},
    };
    for (const auto& caso : casi) {
        EXPECT_EQ(FormatoData::giorno(caso.data, caso.adesso, roma(), "it_IT"), QString::fromUtf8(caso.italiano))
            << caso.nome;
        EXPECT_EQ(FormatoData::giorno(caso.data, caso.adesso, roma(), "en_GB"), QString::fromUtf8(caso.inglese))
            << caso.nome;
    }
}

TEST(FormatoData, TitoloConLaSolaInizialeMaiuscola)
{
    // Italian day and month names are lower case, so the first letter is raised and "marzo" is
    // left alone; the English month keeps its own capital.
    EXPECT_EQ(FormatoData::titolo(aRoma(2026, 3, 13), roma(), "it_IT"), "Venerdì 13 marzo");
    EXPECT_EQ(FormatoData::titolo(aRoma(2026, 3, 13), roma(), "en_GB"), "Friday, 13 March");
}

TEST(FormatoData, OraSempreSuVentiquattroOre)
{
    // 20:05 UTC is 21:05 in Rome: the calendar's zone, never the process's.
    const QDateTime sera(QDate(2026, 3, 13), QTime(20, 5), Qt::UTC);
    // There is no locale argument, so no locale can bring in a 12-hour clock; hours below ten keep
    // their leading zero.
    EXPECT_EQ(FormatoData::ora(sera, roma()), "21:05");
    EXPECT_EQ(FormatoData::ora(aRoma(2026, 3, 13, 7, 3), roma()), "07:03");
    EXPECT_EQ(FormatoData::ora(sera, Calendario::utc()), "20:05");
}

TEST(FormatoData, PromemoriaConGiornoEMeseADueCifre)
{
    const QDateTime primoFebbraio = aRoma(2026, 2, 1, 9, 30);
    // The flag adds the time. Day before month is fixed even for en_US: "01/02" is 1 February, and
    // only the weekday name follows the locale.
    EXPECT_EQ(FormatoData::promemoria(primoFebbraio, false, roma(), "it_IT"), "dom 01/02");
    EXPECT_EQ(FormatoData::promemoria(primoFebbraio, true, roma(), "it_IT"), "dom 01/02 09:30");
    EXPECT_EQ(FormatoData::promemoria(primoFebbraio, true, roma(), "en_US"), "Sun 01/02 09:30");
}

TEST(FormatoData, ColoreDellaScadenza)
{
    const QDateTime adesso = aRoma(2026, 3, 13, 10, 0);
    // The flag says whether the time of day counts. With it, one minute late is already red
    // although the day is still today; without it, a deadline of today is orange and one of
    // yesterday red.
    EXPECT_EQ(coloreScadenza(aRoma(2026, 3, 13, 12, 0), false, adesso, roma()), RuoloColore::arancione);
    EXPECT_EQ(coloreScadenza(adesso.addSecs(-60), true, adesso, roma()), RuoloColore::rosso);
    EXPECT_EQ(coloreScadenza(aRoma(2026, 3, 12, 12, 0), false, adesso, roma()), RuoloColore::rosso);
    // These two deadlines are one hour apart, but the first falls six days ahead and the second
    // seven, which is where the orange ends.
    EXPECT_EQ(coloreScadenza(aRoma(2026, 3, 19, 23, 0), true, adesso, roma()), RuoloColore::arancione);
    EXPECT_EQ(coloreScadenza(aRoma(2026, 3, 20, 0, 0), true, adesso, roma()), RuoloColore::secondario);
    EXPECT_EQ(coloreScadenza(std::nullopt, false, adesso, roma()), RuoloColore::secondario);
}

TEST(FormatoData, ProvenienzaENomeCorto)
{
    EXPECT_EQ(descrizione(Provenienza::mac), "dal computer");
    EXPECT_EQ(descrizione(Provenienza::iphone), "dal telefono");
    EXPECT_EQ(descrizione(Provenienza::promemoria), "da Promemoria");

    Progetto p;
    p.nome = "Catalogo primavera";
    EXPECT_EQ(nomeCorto(p), "Catalogo primavera");
    // Empty and blank entries are skipped and the first one with real text wins. It comes back
    // untrimmed, with its spaces, and the full name is used only when there is nothing to pick.
    p.abbreviazioni = {"", "  \t", " cat ", "cp"};
    EXPECT_EQ(nomeCorto(p), " cat ");
}
