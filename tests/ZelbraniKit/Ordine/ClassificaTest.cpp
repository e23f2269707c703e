/*
 * Tests moving one item within an order that also holds items hidden from the screen. Orders are
 * written as short strings, which ordine() turns into identifiers and visibili() into the set of
 * those on screen. Both go through id(), so equal letters compare as equal identifiers.
 */
#include "ZelbraniKit/Ordine/Classifica.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

// Single letters stand for identifiers; capitals are on screen, small letters hidden.
QUuid id(char lettera)
{
    // Static, so a letter keeps its random identifier across calls; otherwise the expected order
    // could never equal the result.
    static QHash<char, QUuid> ids;
    if (!ids.contains(lettera))
        ids.insert(lettera, QUuid::createUuid());
    return ids.value(lettera);
}

std::vector<QUuid> ordine(const char* lettere)
{
    std::vector<QUuid> fuori;
    for (const char* c = lettere; *c; ++c)
        fuori.push_back(id(*c));
    return fuori;
}

QSet<QUuid> visibili(const char* lettere)
{
    QSet<QUuid> fuori;
    for (const char* c = lettere; *c; ++c)
        if (QChar::fromLatin1(*c).isUpper())
            fuori.insert(id(*c));
    return fuori;
}

} // namespace

// Moves are measured against visible neighbours, and the rest keep their relative order. In AxByC,
// C going up lands just before B, giving AxCBy; A going down lands just after B, giving xBAyC. The
// top is the place of the first visible item, so B in xAB gives xBA with x still first. A hidden
// item, or one already at the end it is heading for, changes nothing.
TEST(Classifica, SpostaTraIVisibili)
{
    struct Caso {
        char chi;
        Direzione direzione;
        const char* prima;
        const char* dopo;
    };
    const Caso casi[] = {
        {'C', Direzione::su, "AxByC", "AxCBy"},
        {'A', Direzione::giu, "AxByC", "xBAyC"},
        {'C', Direzione::inCima, "AxByC", "CAxBy"},
        {'B', Direzione::su, "AxByC", "BAxyC"},
        {'B', Direzione::giu, "AxByC", "AxyCB"},
        {'A', Direzione::su, "AxByC", "AxByC"},
        {'A', Direzione::inCima, "AxByC", "AxByC"},
        {'C', Direzione::giu, "AxByC", "AxByC"},
        {'x', Direzione::su, "AxByC", "AxByC"},
        {'x', Direzione::inCima, "AxByC", "AxByC"},
        {'B', Direzione::inCima, "xAB", "xBA"},
        {'A', Direzione::su, "xAB", "xAB"},
        {'A', Direzione::giu, "ABx", "BAx"},
        {'B', Direzione::giu, "ABx", "ABx"},
        {'A', Direzione::giu, "A", "A"},
        {'A', Direzione::su, "", ""},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(1, caso.chi) + " in " + caso.prima + ", direzione "
                     + std::to_string(int(caso.direzione)));
        EXPECT_EQ(Classifica::sposta(id(caso.chi), caso.direzione, ordine(caso.prima), visibili(caso.prima)),
                  ordine(caso.dopo));
    }
}

// On screen but missing from the order: nothing to move.
TEST(Classifica, VisibileFuoriDallOrdine)
{
    auto schermo = visibili("AB");
    schermo.insert(id('Z'));
    EXPECT_EQ(Classifica::sposta(id('Z'), Direzione::inCima, ordine("AB"), schermo), ordine("AB"));
}
