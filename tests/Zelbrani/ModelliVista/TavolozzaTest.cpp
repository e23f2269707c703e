/*
 * Checks the fixed palette of project colours: its order and names, the choice of the first colour
 * no project uses, and the lookup of a name from a hex value. Both lookups ignore case but not
 * surrounding spaces.
 */
#include "Zelbrani/ModelliVista/Tavolozza.h"

#include "ZelbraniKit/Modello/Progetto.h"

#include <gtest/gtest.h>

namespace {

// Makes one project per colour with only coloreHex set, the field these cases vary.
std::vector<std::shared_ptr<Progetto>> colorati(const QStringList& colori)
{
    std::vector<std::shared_ptr<Progetto>> progetti;
    for (const auto& colore : colori) {
        auto p = std::make_shared<Progetto>();
        p->coloreHex = colore;
        progetti.push_back(p);
    }
    return progetti;
}

} // namespace

TEST(Tavolozza, NoveColoriInOrdineConINomi)
{
    const auto& colori = Tavolozza::colori();
    ASSERT_EQ(colori.size(), 9u);
    EXPECT_EQ(colori.front().nome, "Blu");
    EXPECT_EQ(colori.front().hex, "#2F7DE1");
    EXPECT_EQ(colori.back().nome, "Turchese");
    EXPECT_EQ(colori.back().hex, "#16A2B8");
    // Built once: the same list at each call.
    EXPECT_EQ(&Tavolozza::colori(), &colori);
}

TEST(Tavolozza, PrimoLibero)
{
    QStringList tutti;
    for (const auto& colore : Tavolozza::colori())
        tutti.append(colore.hex);
    struct Caso {
        const char* nome;
        QStringList usati;
        QString atteso;
    };
    // The answer is the first palette entry not in use, in palette order. When all nine are taken
    // it starts again from the first; with the first eight taken, mid(0, 8), only the ninth is
    // left.
    const std::vector<Caso> casi{
        {"nessun progetto", {}, "#2F7DE1"},
        {"le maiuscole non contano", {"#2f7de1", "#2E9D57"}, "#7B4FD6"},
        {"gli spazi attorno non usano il colore", {" #2F7DE1", "#2F7DE1 "}, "#2F7DE1"},
        {"colori fuori tavolozza non tolgono nulla", {"#123456", "#FFFFFF", "rosso"}, "#2F7DE1"},
        {"tutti usati", tutti + QStringList{"#000000"}, "#2F7DE1"},
        {"tutti tranne l'ultimo", tutti.mid(0, 8), "#16A2B8"},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(Tavolozza::primoLibero(colorati(caso.usati)), caso.atteso) << caso.nome;
}

TEST(Tavolozza, NomeSenzaBadareAlleMaiuscole)
{
    EXPECT_EQ(Tavolozza::nome("#2e9d57"), "Verde");
    EXPECT_EQ(Tavolozza::nome("#D65A8F"), "Rosa");
    // A colour outside the palette, a leading space or an empty string gives no name rather than a
    // nearby one.
    EXPECT_EQ(Tavolozza::nome("#123456"), std::nullopt);
    EXPECT_EQ(Tavolozza::nome(" #2E9D57"), std::nullopt);
    EXPECT_EQ(Tavolozza::nome(""), std::nullopt);
}
