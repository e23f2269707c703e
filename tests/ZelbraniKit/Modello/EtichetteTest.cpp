/*
 * One table of seven colours drives the check of order, number, raw text and both names, and a
 * second test feeds in texts that resemble a raw value but must not be read as one. The table is
 * shared at file level and is paired by index with the enum's own list.
 */
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Modello/ColoreEtichetta.h"

#include <gtest/gtest.h>

namespace {

struct CasoColore {
    ColoreEtichetta colore;
    const char* raw;
    const char* italiano;
    const char* inglese;
};

// Row order matters: it fixes both the order of casi() and the expected numbers.
const CasoColore colori[] = {
    {ColoreEtichetta::rosso, "rosso", "Rosso", "Red"},
    {ColoreEtichetta::arancione, "arancione", "Arancione", "Orange"},
    {ColoreEtichetta::giallo, "giallo", "Giallo", "Yellow"},
    {ColoreEtichetta::verde, "verde", "Verde", "Green"},
    {ColoreEtichetta::blu, "blu", "Blu", "Blue"},
    {ColoreEtichetta::viola, "viola", "Viola", "Purple"},
    {ColoreEtichetta::grigio, "grigio", "Grigio", "Grey"},
};

TEST(ColoreEtichetta, CasiInOrdineConNomeENumero)
{
    const Bundle inglese(LinguaModelli::inglese);
    const bool processoInglese = Bundle::lingua().scelta() == LinguaModelli::inglese;
    const auto tutti = casi<ColoreEtichetta>();
    ASSERT_EQ(tutti.size(), std::size(colori));
    for (std::size_t i = 0; i < tutti.size(); ++i) {
        const CasoColore& caso = colori[i];
        EXPECT_EQ(tutti[i], caso.colore) << caso.raw;
        // Numbers start at one, so rosso at index 0 is 1 and grigio at index 6 is 7.
        EXPECT_EQ(numero(caso.colore), int(i) + 1) << caso.raw;
        EXPECT_EQ(raw(caso.colore), caso.raw);
        EXPECT_EQ(daRaw<ColoreEtichetta>(caso.raw), caso.colore);
        EXPECT_EQ(nome(caso.colore), processoInglese ? caso.inglese : caso.italiano);
        EXPECT_EQ(inglese.testo(caso.italiano), caso.inglese);
    }
}

TEST(ColoreEtichetta, UnTestoDiversoDalRawNonEUnColore)
{
    // The rejected texts include a different case, stray spaces, the English name and another
    // grammatical form, so display names cannot stand in for the raw text.
    for (const char* testo : {"Rosso", "ROSSO", "", " rosso", "rosso ", "red", "grigia"})
        EXPECT_EQ(daRaw<ColoreEtichetta>(QString::fromUtf8(testo)), std::nullopt) << testo;
}

} // namespace
