#include "Zelbrani/Viste/FinestraPrincipale.h"

#include "Supporto/AmbienteDati.h"
#include "Zelbrani/Viste/Cruscotto.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

class FinestraPrincipaleProva : public ::testing::Test, public AmbienteDati {};

TEST_F(FinestraPrincipaleProva, TitoloEAvviso)
{
    Dati vero({"kolva"}, ambiente());
    FinestraPrincipale senza(vero);
    EXPECT_EQ(senza.objectName(), "principale");
    EXPECT_EQ(senza.size(), QSize(980, 680));
    EXPECT_EQ(senza.windowTitle(), "Tembrix Kolva");
    auto* avviso = senza.findChild<QLabel*>("avvisoArchivio");
    EXPECT_FALSE(avviso->isVisibleTo(&senza));

    vero.impostaProblemaArchivio("Archivio in memoria & <b>altro</b>");
    EXPECT_TRUE(avviso->isVisibleTo(&senza)) << "the notice follows the data side";
    EXPECT_EQ(avviso->text(), "Archivio in memoria & <b>altro</b>");
    EXPECT_EQ(avviso->textFormat(), Qt::PlainText);

    Dati prova({"kolva", "--dati-prova"}, ambiente());
    FinestraPrincipale con(prova);
    EXPECT_EQ(con.windowTitle(), "Tembrix Kolva — PROVA · dati di esempio");
    EXPECT_TRUE(con.findChild<QLabel*>("avvisoArchivio")->isVisibleTo(&con));
}

TEST(Cruscotto, TitoloDellaFinestra)
{
    EXPECT_EQ(Cruscotto::titoloFinestra(true), "Tembrix Kolva — PROVA · dati di esempio");
    EXPECT_EQ(Cruscotto::titoloFinestra(false), "Tembrix Kolva");
}

} // namespace
