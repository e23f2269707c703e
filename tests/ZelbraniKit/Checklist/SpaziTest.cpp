/*
 * Puts one character at a time through the checklist cleaner and the invoice-name check, and
 * expects both to treat it as a separator exactly when the table marks it as white space.
 */
#include "ZelbraniKit/Checklist/Checklist.h"
#include "ZelbraniKit/Lavori/Fattura.h"

#include <gtest/gtest.h>

namespace {

struct Carattere {
    char16_t codice;
    bool spazio;
};

// Unicode's White_Space characters, and look-alikes that are not white space.
const Carattere caratteri[] = {
    {u'\t', true},     {u'\n', true},      {u'\v', true},      {u'\f', true},      {u'\r', true},
    {u' ', true},      {u'\u0085', true},  {u'\u00A0', true},  {u'\u1680', true},  {u'\u2000', true},
    {u'\u200A', true}, {u'\u2028', true},  {u'\u2029', true},  {u'\u202F', true},  {u'\u205F', true},
    {u'\u3000', true}, {u'\u180E', false}, {u'\u200B', false}, {u'\uFEFF', false}, {u'\u001C', false},
};

} // namespace

TEST(Checklist, SoloGliSpaziBianchiDiUnicodeSeparanoLeParole)
{
    for (const auto& [codice, spazio] : caratteri) {
        SCOPED_TRACE(int(codice));
        const QChar c(codice);
        // The character stands first, doubled in the middle and last, so one string covers
        // trimming and collapsing; a look-alike must leave the text as it was.
        const QString testo = QString(c) + "Porta" + c + c + "le" + c;
        const QString atteso = spazio ? QStringLiteral("Porta le") : testo;
        EXPECT_EQ(Checklist::pulisci(testo), atteso);
        EXPECT_EQ(NomiFattura::eNomeDiFattura(QStringLiteral("Fattura") + c + "inviata"), spazio);
    }
}
