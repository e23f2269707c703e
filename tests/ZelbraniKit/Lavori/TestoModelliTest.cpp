#include "ZelbraniKit/Lavori/ModelloLavoro.h"

#include <gtest/gtest.h>

namespace {

// The stored text of the user's templates, byte for byte: keys in the order of the
// fields, no "ancora" without an anchor, texts escaped as JSON.
TEST(TestoModelli, ChiaviNellOrdineDeiCampi)
{
    const struct {
        std::vector<ModelloLavoro> modelli;
        const char* atteso;
    } casi[] = {
        {{}, "[]"},
        {{{"A1", "Mio", {}}}, R"([{"id":"A1","nome":"Mio","passi":[]}])"},
        {{{"A1", "Mio", {PassoModello("Selezione", std::nullopt, 0)}}},
         R"([{"id":"A1","nome":"Mio","passi":[{"titolo":"Selezione","giorni":0,"fattura":false}]}])"},
        {{{"A1", "Mio", {PassoModello("Fattura inviata", DataChiave::consegna, -3, true)}}},
         R"([{"id":"A1","nome":"Mio","passi":[{"titolo":"Fattura inviata","ancora":"consegna","giorni":-3,"fattura":true}]}])"},
        {{{"A1", "a\"b\\c\nè", {PassoModello("x", DataChiave::riprese, 2)}}, {"B2", "Due", {}}},
         "[{\"id\":\"A1\",\"nome\":\"a\\\"b\\\\c\\nè\",\"passi\":[{\"titolo\":\"x\",\"ancora\":\"riprese\",\"giorni\":"
         "2,"
         "\"fattura\":false}]},{\"id\":\"B2\",\"nome\":\"Due\",\"passi\":[]}]"},
    };
    for (const auto& c : casi) {
        const QByteArray testo = ModelloLavoro::codifica(c.modelli);
        EXPECT_EQ(testo, QByteArray(c.atteso));
        EXPECT_EQ(ModelloLavoro::decodifica(testo), c.modelli) << c.atteso;
    }
}

} // namespace
