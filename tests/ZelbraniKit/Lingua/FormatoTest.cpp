/*
 * Checks formatta against a table of formats, arguments and expected texts: placeholders are
 * filled in a single pass, and those without a matching argument stay as they were written.
 */
#include "ZelbraniKit/Lingua/Formato.h"

#include <gtest/gtest.h>

namespace {

struct CasoFormato {
    const char* formato;
    // An initializer list does not own its elements. They live as long as the array below because
    // the cases are built in place there; a copy that outlived that array would dangle.
    std::initializer_list<Argomento> argomenti;
    const char* atteso;
};

TEST(Formato, RiempieISegnapostoInUnaSolaPassata)
{
    // An inserted "%@" is not filled again, so "%@ poi %@" gives "%@ poi fine". Numbered positions
    // start at 1 and do not advance the plain ones: "%2$@ %@" with a and b gives "b a".
    const CasoFormato casi[] = {
        {"«%@»", {QStringLiteral("Casa")}, "«Casa»"},
        {"posto numero %lld", {qint64(11)}, "posto numero 11"},
        {"%lld e %lld", {qint64(-3), qint64(0)}, "-3 e 0"},
        {"%@ poi %@", {QStringLiteral("%@"), QStringLiteral("fine")}, "%@ poi fine"},
        {"«%@»", {QStringLiteral("%1 %lld %%")}, "«%1 %lld %%»"},
        {"%@: %lld", {QStringLiteral("Lavori"), qint64(9000000000)}, "Lavori: 9000000000"},
        {"100%% di %@", {QStringLiteral("tutto")}, "100% di tutto"},
        {"manca %@ e %@", {QStringLiteral("uno")}, "manca uno e %@"},
        {"un % solo e %d", {QStringLiteral("x")}, "un % solo e %d"},
        {"", {QStringLiteral("x")}, ""},
        {"%@", {QString()}, ""},
        {"fine %", {}, "fine %"},
        {"%2$@ prima di %1$@", {QStringLiteral("uno"), QStringLiteral("due")}, "due prima di uno"},
        {"%1$lld e %1$lld", {qint64(7)}, "7 e 7"},
        {"%3$@", {QStringLiteral("uno")}, "%3$@"},
        {"%0$@", {QStringLiteral("uno")}, "%0$@"},
        {"%2$@ %@", {QStringLiteral("a"), QStringLiteral("b")}, "b a"},
        {"50%@", {QStringLiteral("x")}, "50x"},
        {"%12", {QStringLiteral("x")}, "%12"},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(formatta(QString::fromUtf8(caso.formato), caso.argomenti), QString::fromUtf8(caso.atteso))
            << caso.formato;
}

} // namespace
