/*
 * Tests that Archivio::seLetto turns a persistence error into an empty or false result and lets
 * the other exceptions tried here through.
 */
#include "ZelbraniKit/Modello/Archivio.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

const persistenza::Errore illeggibile(persistenza::Errore::Tipo::lettura, "disk I/O error");

TEST(SeLetto, UnaLetturaFallitaENessunaLeAltreProseguono)
{
    EXPECT_EQ(Archivio::seLetto([] { return std::vector{1, 2}; }), std::optional(std::vector{1, 2}));
    EXPECT_EQ(Archivio::seLetto([]() -> std::vector<int> { throw illeggibile; }), std::nullopt);
    // An empty reading is a reading, not a failure.
    EXPECT_EQ(Archivio::seLetto([] { return std::vector<int>{}; }), std::optional(std::vector<int>{}));

    int visti = 0;
    // A callable returning nothing yields a plain success flag instead of an optional value.
    EXPECT_TRUE(Archivio::seLetto([&] { ++visti; }));
    EXPECT_FALSE(Archivio::seLetto([&] {
        ++visti;
        throw illeggibile;
    }));
    EXPECT_EQ(visti, 2);

    // Swallowing these would disguise a programming error or exhausted memory as a failed read.
    EXPECT_THROW(Archivio::seLetto([]() -> int { throw std::runtime_error("altro"); }), std::runtime_error);
    EXPECT_THROW(Archivio::seLetto([] { throw std::bad_alloc(); }), std::bad_alloc);
}

} // namespace
