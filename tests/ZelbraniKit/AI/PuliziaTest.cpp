/*
 * Tests the text rules that tidy a model's answer, from single strings up to whole lists. Folding
 * reduces text to a comparable key, the word functions break a title into significant stems, and
 * ripulisci drops repeated pieces and renumbers the links between those that remain. The last two
 * tests settle which project a choice means: nominato asks whether the sentence mentions it,
 * Proposte::progetto which id it stands for.
 */
#include "StampaProva.h"
#include "ZelbraniKit/AI/ChiavePiegata.h"
#include "ZelbraniKit/AI/DivisoreApple.h"
#include "ZelbraniKit/AI/Proposte.h"

#include <gtest/gtest.h>

namespace {

using Pezzi = std::vector<PezzoFrase>;
const std::nullopt_t _ = std::nullopt;

PezzoFrase pezzo(const char* titolo, std::optional<qint64> primaDi = std::nullopt,
                 std::optional<QString> tempo = std::nullopt)
{
    return {titolo, std::nullopt, std::move(tempo), primaDi};
}

TEST(ChiavePiegata, foldsCaseAccentsAndWhiteSpace)
{
    // White space includes the no-break space and the em space, and runs shrink to one blank. A
    // letter followed by a combining accent folds like the precomposed one. Punctuation survives,
    // so "prima, però" and "prima però" have different keys, which matters to ripulisci below.
    const struct {
        QString testo;
        QString chiave;
    } casi[] = {
        {"  Però  PRIMA ", "pero prima"},
        {"", ""},
        {" \t\n\u2003", ""},
        {"Città\u00A0 di\r\nCASTELLO", "citta di castello"},
        {"E\u0301 ÀÈÌÒÙ", "e aeiou"},
        {"Straße", "strasse"},
        {"prima, però", "prima, pero"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        EXPECT_EQ(chiavePiegata(c.testo), c.chiave);
    }
}

TEST(ParoleTitolo, keepLongWordsCutToFiveWithoutStopWords)
{
    EXPECT_EQ(DivisoreApple::parole(chiavePiegata("l'etichetta, 2 volte!")), "l etichetta 2 volte");
    EXPECT_EQ(DivisoreApple::parole("--"), "");
    // Words are cut to five letters, so "commercialista" becomes "comme", yet "pacco" and "pacchi"
    // still differ as "pacco" and "pacch". Three letters are enough to be kept, as with "lui";
    // "te" is too short and "per" is a stop word, so "per te" leaves nothing.
    const struct {
        const char* titolo;
        QSet<QString> parole;
    } casi[] = {
        {"Chiamare il commercialista per l'IVA", {"chiam", "comme", "iva"}},
        {"per te", {}},
        {"per lui", {"lui"}},
        {"Della delle DEI gli con", {}},
        {"Spedire pacco, spedire PACCHI", {"spedi", "pacco", "pacch"}},
        {"Città più", {"citta", "piu"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.titolo);
        EXPECT_EQ(DivisoreApple::paroleTitolo(c.titolo), c.parole);
    }
}

// Near duplicates are judged by shared words against all distinct words of both titles. Two of
// four and three of five are too few, while four of six is enough, and so is the two of three in
// "Pagare la bolletta" beside "Pagare la bolletta della luce".
TEST(Ripulisci, dropsRepeatsAndRemapsLinks)
{
    // Links are renumbered after removals: with piece 2 gone, a link to 3 becomes 2. A link to a
    // removed piece is dropped, not moved to the copy that stayed. The time words "prima" or
    // "prima però" become a link to the kept piece before, unless a link was already given; the
    // words are cleared either way, even on the first piece, which has nothing before it.
    const struct {
        const char* caso;
        Pezzi pezzi;
        // Near duplicates go only while the list is longer than this: three pieces with a count of
        // 2 lose one, with 3 they lose none. Exact repeats go regardless.
        qint64 quanti;
        Pezzi attesi;
    } casi[] = {
        {"nothing", {}, 1, {}},
        {"exact duplicate and the link to it",
         {pezzo("Chiamare Luca"), pezzo("chiamare  luca "), pezzo("Scrivere", 1)},
         6,
         {pezzo("Chiamare Luca"), pezzo("Scrivere")}},
        {"only the first empty title", {pezzo(""), pezzo(" "), pezzo("a")}, 6, {pezzo(""), pezzo("a")}},
        {"near duplicate while over the count",
         {pezzo("Spedire il pacco"), pezzo("Stampare l'etichetta"), pezzo("Spedire pacco")},
         2,
         {pezzo("Spedire il pacco"), pezzo("Stampare l'etichetta")}},
        {"no near duplicates within the count",
         {pezzo("Spedire il pacco"), pezzo("Stampare l'etichetta"), pezzo("Spedire pacco")},
         3,
         {pezzo("Spedire il pacco"), pezzo("Stampare l'etichetta"), pezzo("Spedire pacco")}},
        {"count of one: contained words",
         {pezzo("Pagare la bolletta"), pezzo("Pagare la bolletta della luce")},
         1,
         {pezzo("Pagare la bolletta")}},
        {"count of one: unrelated titles stay",
         {pezzo("Pagare la bolletta"), pezzo("Chiamare Luca")},
         0,
         {pezzo("Pagare la bolletta"), pezzo("Chiamare Luca")}},
        {"two of four shared",
         {pezzo("alfaa betaa gamma"), pezzo("alfaa betaa delta")},
         1,
         {pezzo("alfaa betaa gamma"), pezzo("alfaa betaa delta")}},
        {"three of five shared",
         {pezzo("alfaa betaa gamma delta"), pezzo("alfaa betaa gamma epsil")},
         1,
         {pezzo("alfaa betaa gamma delta"), pezzo("alfaa betaa gamma epsil")}},
        {"four of six shared",
         {pezzo("alfaa betaa gamma delta epsil"), pezzo("alfaa betaa gamma delta zetaa")},
         1,
         {pezzo("alfaa betaa gamma delta epsil")}},
        {"stop words never match", {pezzo("per te"), pezzo("per te ora")}, 1, {pezzo("per te"), pezzo("per te ora")}},
        {"the later duplicate goes, links follow",
         {pezzo("Lavare l'auto", 3), pezzo("Comprare il sapone"), pezzo("Comprare sapone"), pezzo("Asciugare l'auto")},
         1,
         {pezzo("Lavare l'auto", 2), pezzo("Comprare il sapone"), pezzo("Asciugare l'auto")}},
        {"prima as time words links to the kept piece before",
         {pezzo("Spedire il pacco"), pezzo("Spedire il pacco"), pezzo("Stampare l'etichetta", _, "Prima però")},
         6,
         {pezzo("Spedire il pacco"), pezzo("Stampare l'etichetta", 0)}},
        {"prima without a piece before, and a link already given",
         {pezzo("Stampare", _, " PRIMA "), pezzo("Spedire"), pezzo("Pesare", 0, "però prima")},
         6,
         {pezzo("Stampare"), pezzo("Spedire"), pezzo("Pesare", 0)}},
        {"prima with a comma stays time words",
         {pezzo("a"), pezzo("b", _, "prima, però")},
         6,
         {pezzo("a"), pezzo("b", _, "prima, però")}},
        {"a link to itself", {pezzo("a"), pezzo("a"), pezzo("b", 2)}, 6, {pezzo("a"), pezzo("b", 1)}},
        {"links out of range",
         {pezzo("a", -1), pezzo("b", 3), pezzo("c", 1000)},
         6,
         {pezzo("a"), pezzo("b"), pezzo("c")}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(DivisoreApple::ripulisci(c.pezzi, c.quanti), c.attesi);
    }
}

TEST(Nominato, onlyWholeWordsOfANameOrAbbreviation)
{
    const std::vector<ProgettoNoto> progetti{{QUuid::createUuid(), "Casa Nuova", {"CN"}},
                                             {QUuid::createUuid(), "Bar Sport", {}},
                                             {QUuid::createUuid(), "Città", {}}};
    // The choice may be spelled one way and the sentence another: "casa nuova" is named by "CN".
    // Whole words are needed, so "cnr" does not name CN. The word "casa" alone is enough for Casa
    // Nuova, but "bar" alone is not enough for Bar Sport.
    const struct {
        const char* scelta;
        const char* frase;
        bool nominato;
    } casi[] = {
        {"Casa Nuova", "per casa nuova comprare il divano", true},
        {"CN", "cn: comprare il divano", true},
        {"Casa Nuova", "casa: comprare il divano", true},
        {"casa nuova", "CN comprare il divano", true},
        {"Casa Nuova", "casanuova comprare il divano", false},
        {"Casa Nuova", "per la cnr", false},
        {"Bar Sport", "al bar comprare il caffè", false},
        {"Bar Sport", "al BAR-SPORT comprare il caffè", true},
        {"Città", "in citta!", true},
        {"Casa Nuova", "", false},
        {"nessuno", "casa nuova", false},
        {"Altro", "altro", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.scelta) + " / " + c.frase);
        EXPECT_EQ(DivisoreApple::nominato(c.scelta, c.frase, progetti), c.nominato);
    }
}

TEST(ProgettoDiUnaScelta, namesBeforeAbbreviations)
{
    const QUuid alfa = QUuid::createUuid(), al = QUuid::createUuid(), beta = QUuid::createUuid();
    // "al" fits all three projects: as abbreviation of the first, name of the second and
    // abbreviation of the third. The second must win, so names across the whole list come before
    // abbreviations.
    const std::vector<ProgettoNoto> progetti{{alfa, "Alfa", {"AL"}}, {al, "AL", {}}, {beta, "Beta", {"B", "al"}}};
    const struct {
        std::optional<QString> scelta;
        std::optional<QUuid> progetto;
    } casi[] = {
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {" nessuno ", std::nullopt},
        {"NESSUNO", std::nullopt},
        {"alfa", alfa},
        {"  ALFA ", alfa},
        {"al", al},
        {"b", beta},
        {"Gamma", std::nullopt},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.scelta.value_or("(none)").toStdString());
        EXPECT_EQ(Proposte::progetto(c.scelta, progetti), c.progetto);
    }
}

} // namespace
