/*
 * Fixed tables check the raw text, display name and short label of the job labels against the enum
 * values, walking both in step. Names are checked twice: in the language the process chose, and
 * through a separate English table, so the translations are covered whatever language the tests
 * run in. A last test checks that near misses of a raw text are rejected.
 */
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Modello/DataChiave.h"
#include "ZelbraniKit/Modello/RuoloFattura.h"
#include "ZelbraniKit/Modello/TipoLavoro.h"

#include <gtest/gtest.h>

namespace {

// The text expected from the process's table, whichever language it chose.
QString nellaLinguaDelProcesso(const char* italiano, const char* inglese)
{
    // Any choice other than English expects the Italian text.
    return QString::fromUtf8(Bundle::lingua().scelta() == LinguaModelli::inglese ? inglese : italiano);
}

TEST(TipoLavoro, CasiNomiESegni)
{
    struct Caso {
        TipoLavoro tipo;
        const char* raw;
        const char* nomeIt;
        const char* nomeEn;
        const char* segnoIt;
        const char* segnoEn;
    };
    // The rows stand in the order casi() must return, because the loop pairs them by index.
    const Caso attesi[] = {
        {TipoLavoro::foto, "foto", "Foto", "Photo", "FOTO", "PHOTO"},
        {TipoLavoro::video, "video", "Video", "Video", "VIDEO", "VIDEO"},
    };
    const Bundle inglese(LinguaModelli::inglese);
    const auto tutti = casi<TipoLavoro>();
    // This must stop the test on a mismatch, since the loop indexes the table with positions taken
    // from the other list.
    ASSERT_EQ(tutti.size(), std::size(attesi));
    for (std::size_t i = 0; i < tutti.size(); ++i) {
        const Caso& caso = attesi[i];
        EXPECT_EQ(tutti[i], caso.tipo);
        EXPECT_EQ(raw(caso.tipo), caso.raw);
        EXPECT_EQ(daRaw<TipoLavoro>(caso.raw), caso.tipo);
        EXPECT_EQ(nome(caso.tipo), nellaLinguaDelProcesso(caso.nomeIt, caso.nomeEn));
        EXPECT_EQ(segno(caso.tipo), nellaLinguaDelProcesso(caso.segnoIt, caso.segnoEn));
        // The Italian text is itself the lookup key, so "Foto" must give "Photo" here even when
        // the process runs in Italian.
        EXPECT_EQ(inglese.testo(caso.nomeIt), caso.nomeEn);
        EXPECT_EQ(inglese.testo(caso.segnoIt), caso.segnoEn);
    }
}

TEST(DataChiave, NelCalendarioSempreItaliano)
{
    struct Caso {
        DataChiave data;
        const char* raw;
        const char* nomeIt;
        const char* nomeEn;
    };
    const Caso attesi[] = {
        {DataChiave::riprese, "riprese", "Riprese", "Shoot"},
        {DataChiave::consegna, "consegna", "Consegna", "Delivery"},
    };
    const Bundle inglese(LinguaModelli::inglese);
    const auto tutti = casi<DataChiave>();
    ASSERT_EQ(tutti.size(), std::size(attesi));
    for (std::size_t i = 0; i < tutti.size(); ++i) {
        const Caso& caso = attesi[i];
        EXPECT_EQ(tutti[i], caso.data);
        EXPECT_EQ(raw(caso.data), caso.raw);
        EXPECT_EQ(daRaw<DataChiave>(caso.raw), caso.data);
        EXPECT_EQ(nome(caso.data), nellaLinguaDelProcesso(caso.nomeIt, caso.nomeEn));
        // The calendar name is compared with the Italian text directly. In an English process
        // nome() gives "Shoot" for the same value, while this must still give "Riprese".
        EXPECT_EQ(nomeInCalendario(caso.data), caso.nomeIt);
        EXPECT_EQ(inglese.testo(caso.nomeIt), caso.nomeEn);
    }
}

TEST(EtichetteLavoro, SoloIlRawEsattoSiLegge)
{
    EXPECT_EQ(daRaw<RuoloFattura>("fattura"), RuoloFattura::fattura);
    EXPECT_EQ(daRaw<RuoloFattura>("pagamento"), RuoloFattura::pagamento);
    EXPECT_EQ(raw(RuoloFattura::pagamento), "pagamento");
    // Reading a raw text does not ignore case, trim spaces or accept a plural, and a mismatch
    // gives no value instead of a default.
    for (const char* testo : {"", "Fattura", "PAGAMENTO", " fattura", "fatture"})
        EXPECT_EQ(daRaw<RuoloFattura>(testo), std::nullopt) << testo;
    for (const char* testo : {"", "Foto", "VIDEO", "foto "})
        EXPECT_EQ(daRaw<TipoLavoro>(testo), std::nullopt) << testo;
    for (const char* testo : {"", "Riprese", "consegne"})
        EXPECT_EQ(daRaw<DataChiave>(testo), std::nullopt) << testo;
}

} // namespace
