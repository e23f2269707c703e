#include "ScrittoreDiProva.h"

namespace {

// The folder goes away and a save comes before the event loop has told the watch:
// the save makes the folder again and must watch the new one, not keep the old watch.
TEST_F(ScrittoreTest, unSalvataggioSubitoDopoLaSparizioneSorvegliaLaNuovaCartella)
{
    creaContenitore();
    const auto p = progetto("Studio");
    salva();
    const int prima = sorveglianze();
    scrittore->avvia(archivio);
    for (const auto& [nome, togli] : modiDiSparire) {
        SCOPED_TRACE(nome);
        ASSERT_TRUE(togli(scrittore->cartella()));
        const auto c = compito(nome, p);
        salva();
        EXPECT_TRUE(QFile::exists(fileIstantanea()));
        EXPECT_EQ(sorveglianze(), prima + 1) << "one watch, on the new folder";
        spunta(c->id, adesso);
        EXPECT_TRUE(finche([&] { return c->fatto; })) << "a tick in the new folder is taken";
        EXPECT_EQ(sorveglianze(), prima + 1);
    }
}

} // namespace
