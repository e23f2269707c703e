/*
 * Checks the two orderings in OrdiniProgetto. Waiting tasks go by date, then by title, with
 * undated ones at the bottom; done tasks go from the most recent back, again with undated ones
 * last. Ties keep the order of entry in both. The waiting order is driven by a table of cases that
 * give the expected result as input positions, and the done order by one mixed list.
 */
#include "Zelbrani/ModelliVista/OrdiniProgetto.h"

#include "ZelbraniKit/Modello/Compito.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

const QDateTime base = QDateTime(QDate(2026, 3, 1), QTime(9, 0), QTimeZone("Europe/Rome")).toUTC();

// Only title and date vary between the tasks. Each gets a fresh id, which is how the test tells
// apart tasks with equal titles. The values are positional, so they must follow the order
// CompitoVista expects.
CompitoVista inAttesa(const QString& titolo, std::optional<QDateTime> dal)
{
    return CompitoVista{QUuid::createUuid(),
                        titolo,
                        QUuid::createUuid(),
                        0,
                        std::nullopt,
                        false,
                        base,
                        0,
                        {},
                        std::nullopt,
                        dal,
                        {},
                        {},
                        std::nullopt,
                        0,
                        {},
                        0,
                        0};
}

struct Attesa {
    QString titolo;
    // Milliseconds from base; no value means a task without a date.
    std::optional<qint64> ms;
};

struct CasoAttesa {
    const char* nome;
    std::vector<Attesa> dati;
    // Input positions in the order expected on output: {1, 0} means that the second entry comes
    // out first.
    std::vector<int> ordine;
    // GoogleTest finds this by argument lookup and prints the case's name instead of its raw
    // bytes.
    friend void PrintTo(const CasoAttesa& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

class OrdineInAttesa : public ::testing::TestWithParam<CasoAttesa> { };

TEST_P(OrdineInAttesa, ComeLaPaginaLiMostra)
{
    const CasoAttesa& caso = GetParam();
    std::vector<CompitoVista> entrata;
    for (const Attesa& a : caso.dati)
        entrata.push_back(inAttesa(a.titolo, a.ms ? std::optional(base.addMSecs(*a.ms)) : std::nullopt));
    const auto uscita = OrdiniProgetto::inAttesa(entrata);
    // Fatal on purpose: the loop indexes both lists by the same i.
    ASSERT_EQ(uscita.size(), caso.ordine.size()) << caso.nome;
    for (std::size_t i = 0; i < uscita.size(); ++i)
        EXPECT_EQ(uscita[i].id, entrata[caso.ordine[i]].id) << caso.nome << " posto " << i;
}

const qint64 giorno = 24 * 3600 * 1000;

// Titles count only at exactly equal dates and compare by Unicode scalar value, so "Zeta" (Z is
// U+005A) precedes "apple" (a is U+0061). Composed and decomposed accents are equal, and è sorts
// as U+00E8, after z; taken as e plus an accent it would come before.
INSTANTIATE_TEST_SUITE_P(
    Casi, OrdineInAttesa,
    ::testing::Values(CasoAttesa{"vuoto", {}, {}},
                      CasoAttesa{"prima la data, qualunque titolo", {{"a", 2 * giorno + 3600000}, {"z", 0}}, {1, 0}},
                      CasoAttesa{"stesso istante: maiuscola prima", {{"apple", 0}, {"Zeta", 0}}, {1, 0}},
                      CasoAttesa{"un secondo di distanza: il titolo non conta", {{"a", 1000}, {"b", 0}}, {1, 0}},
                      CasoAttesa{"un millesimo di distanza", {{"a", 1}, {"b", 0}}, {1, 0}},
                      CasoAttesa{"accento composto o scomposto: uguali, ordine d'entrata",
                                 {{QString::fromUtf8("caff\u00e8"), 0}, {QString::fromUtf8("caffe\u0300"), 0}},
                                 {0, 1}},
                      CasoAttesa{"accento scomposto prima, ordine d'entrata",
                                 {{QString::fromUtf8("caffe\u0300"), 0}, {QString::fromUtf8("caff\u00e8"), 0}},
                                 {0, 1}},
                      CasoAttesa{
                          "lettere accentate dopo ogni ASCII", {{QString::fromUtf8("\u00e8"), 0}, {"z", 0}}, {1, 0}},
                      // U+1F600 is D83D DE00 in UTF-16, which would sort before U+FF5E as code units.
                      CasoAttesa{"oltre U+FFFF: per valore scalare",
                                 {{QString::fromUtf8("\U0001F600"), 0}, {QString::fromUtf8("\uFF5E"), 0}},
                                 {1, 0}},
                      CasoAttesa{"prefisso prima", {{"abc", 0}, {"ab", 0}}, {1, 0}},
                      CasoAttesa{"senza data in fondo", {{"a", std::nullopt}, {"b", 5 * giorno}}, {1, 0}},
                      CasoAttesa{"titoli uguali: stabile", {{"x", 0}, {"x", 0}, {"x", 0}}, {0, 1, 2}}));

std::shared_ptr<const Compito> fatto(std::optional<QDateTime> quando)
{
    auto c = std::make_shared<Compito>();
    c->fatto = true;
    c->fattoIl = quando;
    return c;
}

TEST(OrdineFatti, PiuRecentePrimaSenzaDataInFondoNellOrdineDEntrata)
{
    const auto senzaA = fatto(std::nullopt);
    const auto ieri = fatto(base.addDays(-1));
    const auto senzaB = fatto(std::nullopt);
    const auto oggi = fatto(base);
    const auto oggiBis = fatto(base);
    const auto dopoUnMillesimo = fatto(base.addMSecs(1));
    // The input mixes the groups so that stability shows: oggi and oggiBis share an instant and
    // keep their order, as do the two undated tasks, while one millisecond is enough to go first.
    const auto uscita = OrdiniProgetto::fatti({senzaA, ieri, senzaB, oggi, oggiBis, dopoUnMillesimo});
    const std::vector<std::shared_ptr<const Compito>> atteso{dopoUnMillesimo, oggi, oggiBis, ieri, senzaA, senzaB};
    // The pointers are compared, not the contents; oggi and oggiBis hold equal values and would
    // otherwise be interchangeable.
    EXPECT_EQ(uscita, atteso);
    EXPECT_TRUE(OrdiniProgetto::fatti({}).empty());
}

} // namespace
