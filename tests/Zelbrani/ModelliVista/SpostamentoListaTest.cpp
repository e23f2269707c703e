/*
 * Checks spostaInLista, which gathers the items at the given indexes and puts them, in list order,
 * at a gap counted before the move.
 */
#include "Zelbrani/ModelliVista/SpostamentoLista.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

struct Caso {
    QList<int> origini;
    qsizetype destinazione;
    QString atteso;
};

QString sposta(const QString& lettere, const QList<int>& origini, qsizetype destinazione)
{
    QList<QChar> lista(lettere.cbegin(), lettere.cend());
    const QList<QChar> esito = spostaInLista(lista, origini, destinazione);
    return QString(esito.constData(), esito.size());
}

TEST(SpostamentoLista, LaDestinazioneSiContaNellOrdineDiPrima)
{
    // Taking 1 and 3 to gap 5 leaves "ace" and appends "bd". Origins may come unsorted or
    // repeated: {3, 1} acts as {1, 3} and {1, 1} as {1}. Origins outside the list are ignored,
    // while a destination outside it is clamped to the nearest end.
    const Caso casi[] = {
        {{0}, 0, "abcde"},    {{0}, 1, "abcde"},    {{0}, 2, "bacde"},
        {{0}, 5, "bcdea"},    {{4}, 0, "eabcd"},    {{2}, 4, "abdce"},
        {{3}, 1, "adbce"},    {{1, 3}, 0, "bdace"}, {{1, 3}, 5, "acebd"},
        {{3, 1}, 2, "abdce"}, {{0, 4}, 2, "baecd"}, {{1, 1}, 4, "acdbe"},
        {{7}, 0, "abcde"},    {{-1}, 2, "abcde"},   {{0}, 99, "bcdea"},
        {{4}, -3, "eabcd"},   {{}, 2, "abcde"},     {{0, 1, 2, 3, 4}, 3, "abcde"},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(sposta("abcde", c.origini, c.destinazione), c.atteso)
            << "da " << ::testing::PrintToString(c.origini) << " a " << c.destinazione;
    }
    EXPECT_TRUE(spostaInLista(QList<int>{}, {0}, 0).isEmpty());
}

} // namespace
