/*
 * Checks how tasks are split into month sections and how those sections are titled. The helpers
 * build tasks whose deadlines are given in Rome time, and disposizione flattens the sections from
 * Mesi::raggruppa into strings, so one table row can check grouping, order and titles together.
 * The cases share the fixed instant adesso and the Rome calendar, so the real clock plays no part.
 * Titles follow the process language: the layout test skips itself in English, while the title
 * test switches language through the environment.
 */
#include "ZelbraniKit/Vista/Mesi.h"
#include "../Lingua/AmbienteLocale.h"
#include "ZelbraniKit/Lingua/Bundle.h"

#include <gtest/gtest.h>

namespace {

// Built on first use: the calendar reads the zone rules once the program runs.
const Calendario& calendarioDiRoma()
{
    static const Calendario roma{QTimeZone("Europe/Rome")};
    return roma;
}

// Friday 13 March 2026, 10:00 in Rome.
const QDateTime adesso = QDateTime(QDate(2026, 3, 13), QTime(9, 0), Qt::UTC);

// Takes Rome wall time and returns UTC: aRoma(2026, 4, 1, 1, 30) is 23:30 UTC on 31 March, because
// summer time is in force. The default hour of noon keeps the date the same in both zones.
QDateTime aRoma(int a, int m, int g, int h = 12, int min = 0)
{
    return QDateTime(QDate(a, m, g), QTime(h, min), QTimeZone("Europe/Rome")).toUTC();
}

// The creation date is the same for every task, so it cannot decide the order between two rows;
// only the deadline, haOra, ordine and the title differ.
CompitoVista vista(const char* titolo, std::optional<QDateTime> scadenza, bool haOra = false, int ordine = 0)
{
    return CompitoVista(QUuid::createUuid(), QString::fromUtf8(titolo), QUuid(), 0, scadenza, haOra,
                        QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC), ordine, {}, std::nullopt, std::nullopt, {},
                        {}, std::nullopt, 0, {}, 0, 0);
}

// Each section as "title: task, task".
QStringList disposizione(const std::vector<SezioneMese>& sezioni)
{
    QStringList r;
    for (const auto& s : sezioni) {
        QStringList titoli;
        for (const auto& c : s.compiti)
            titoli << c.titolo;
        r << Mesi::titolo(s.gruppo, adesso, calendarioDiRoma()) + QStringLiteral(": ")
                + titoli.join(QStringLiteral(", "));
    }
    return r;
}

TEST(Mesi, SezioniInOrdineEMaiVuote)
{
    // The stored hour counts only when haOra is true. That is why "stasera", timed at 20:00, comes
    // before "oggi", whose noon is just the default of aRoma.
    const struct {
        const char* caso;
        std::vector<CompitoVista> compiti;
        QStringList atteso;
    } casi[] = {
        {"vuoto", {}, {}},
        {"quattro sezioni",
         {vista("maggio", aRoma(2026, 5, 3)), vista("aprile prossimo", aRoma(2027, 4, 20)),
          vista("ieri", aRoma(2026, 3, 12)), vista("senza", std::nullopt)},
         {"In ritardo: ieri", "Maggio: maggio", "Aprile 2027: aprile prossimo", "Senza data: senza"}},
        {"oggi senza ora non è in ritardo, un'ora già passata sì",
         {vista("oggi", aRoma(2026, 3, 13)), vista("stamattina", aRoma(2026, 3, 13, 9, 59), true),
          vista("stasera", aRoma(2026, 3, 13, 20), true)},
         {"In ritardo: stamattina", "Marzo: stasera, oggi"}},
        {"il mese è quello di Roma, non di UTC",
         {vista("notte", aRoma(2026, 4, 1, 1, 30), true), vista("fine marzo", aRoma(2026, 3, 31, 23, 30), true)},
         {"Marzo: fine marzo", "Aprile: notte"}},
        {"l'ordine unico dentro ogni sezione",
         {vista("b", std::nullopt, false, 2), vista("tardi", aRoma(2026, 6, 30)), vista("a", std::nullopt, false, 1),
          vista("presto", aRoma(2026, 6, 2)), vista("anno scorso", aRoma(2025, 12, 31))},
         {"In ritardo: anno scorso", "Giugno: presto, tardi", "Senza data: a, b"}},
        {"gennaio prossimo dopo dicembre",
         {vista("gennaio", aRoma(2027, 1, 5)), vista("dicembre", aRoma(2026, 12, 5))},
         {"Dicembre: dicembre", "Gennaio 2027: gennaio"}},
    };
    if (Bundle::lingua().scelta() == LinguaModelli::inglese)
        GTEST_SKIP() << "section titles are checked in Italian";
    for (const auto& c : casi)
        EXPECT_EQ(disposizione(Mesi::raggruppa(c.compiti, adesso, calendarioDiRoma())), c.atteso) << c.caso;
}

TEST(Mesi, ChiaviDelleSezioni)
{
    // y falls in March, the current month, but its day is over, so it belongs to the overdue group
    // and not to March. That group comes first although x is passed first.
    const auto sezioni =
        Mesi::raggruppa({vista("x", aRoma(2027, 4, 20)), vista("y", aRoma(2026, 3, 1))}, adesso, calendarioDiRoma());
    ASSERT_EQ(sezioni.size(), 2u);
    EXPECT_EQ(sezioni[0].gruppo, GruppoMese::inRitardo());
    EXPECT_EQ(sezioni[1].gruppo, GruppoMese::diMese(2027, 4));
    EXPECT_NE(GruppoMese::diMese(2027, 4), GruppoMese::diMese(2026, 4));
    EXPECT_NE(GruppoMese::inRitardo(), GruppoMese::senzaData());
}

TEST(Mesi, TitoliNelleDueLingue)
{
    // The year is added only when it differs from the year of adesso, 2026. A month outside 1 to
    // 12 has no name and prints as its number, so month -4 of year 99999 gives "-4 99999".
    const struct {
        GruppoMese gruppo;
        const char* italiano;
        const char* inglese;
    } casi[] = {
        {GruppoMese::diMese(2026, 1), "Gennaio", "January"},
        {GruppoMese::diMese(2026, 12), "Dicembre", "December"},
        {GruppoMese::diMese(2027, 4), "Aprile 2027", "April 2027"},
        {GruppoMese::diMese(2025, 8), "Agosto 2025", "August 2025"},
        {GruppoMese::diMese(2026, 13), "13", "13"},
        {GruppoMese::diMese(2026, 0), "0", "0"},
        {GruppoMese::diMese(99999, -4), "-4 99999", "-4 99999"},
    };
    AmbienteLocale ambiente;
    // LC_ALL outranks LC_TIME, so it has to go before the value set on the next line can count.
    ambiente.imposta("LC_ALL", std::nullopt);
    ambiente.imposta("LC_TIME", "en_GB.UTF-8");
    for (const char* lingua : {"it", "en"}) {
        ambiente.imposta("LANGUAGE", QByteArray(lingua));
        const bool inglese = QByteArray(lingua) == "en";
        for (const auto& c : casi)
            EXPECT_EQ(Mesi::titolo(c.gruppo, adesso, calendarioDiRoma()),
                      QString::fromUtf8(inglese ? c.inglese : c.italiano));
    }
    const Bundle en(LinguaModelli::inglese);
    EXPECT_EQ(en.testo("In ritardo"), "Overdue");
    EXPECT_EQ(en.testo("Senza data"), "No date");
}

} // namespace
