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

// A save reads the watch's pending events and leaves their delivery to the event loop;
// the folder goes before that runs. The delivery must tell it gone: a writer told only
// of the write would make the folder again and watch it while nobody saved.
TEST_F(ScrittoreTest, unaConsegnaInCodaNonRifaLaCartellaSparita)
{
    creaContenitore();
    const auto p = progetto("Studio");
    salva();
    const int prima = sorveglianze();
    scrittore->avvia(archivio);
    for (const auto& [nome, togli] : modiDiSparire) {
        SCOPED_TRACE(nome);
        spunta(QUuid::createUuid(), adesso);
        compito(nome, p);
        salva();
        ASSERT_TRUE(togli(scrittore->cartella()));
        EXPECT_TRUE(finche([&] { return sorveglianze() == prima; })) << "the old watch is closed";
        EXPECT_FALSE(QFileInfo::exists(scrittore->cartella())) << "only a save makes the folder again";

        compito(QString(nome) + " dopo", p);
        salva();
        EXPECT_EQ(sorveglianze(), prima + 1);
    }
}

} // namespace
