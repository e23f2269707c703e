/*
 * Builds the main window without showing it, once on ordinary data and once with --dati-prova, and
 * checks that the title and the archive notice follow the Dati it was given.
 */
#include "Zelbrani/Viste/FinestraZelbrani.h"

#include "Supporto/AmbienteDati.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "Zelbrani/Viste/Cruscotto/Cruscotto.h"
#include "Zelbrani/Viste/FinestraPrincipale.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

class FinestraZelbraniProva : public ::testing::Test, public AmbienteDati { };

TEST_F(FinestraZelbraniProva, TitoloAvvisoEContenuto)
{
    // One Navigazione serves both windows, while the inner block destroys the first Dati and its
    // window before the second pair is built.
    Navigazione navigazione;
    {
        Dati vero({"kolva"}, ambiente());
        FinestraZelbrani senza(vero, navigazione);
        EXPECT_EQ(senza.objectName(), "principale");
        EXPECT_EQ(senza.size(), QSize(980, 680));
        EXPECT_EQ(senza.windowTitle(), "Tembrix Kolva");
        EXPECT_EQ(senza.centralWidget(), senza.contenuto());
        // The window is never shown, so isVisible() would be false in either case; isVisibleTo()
        // asks whether the label would appear along with its window.
        EXPECT_FALSE(senza.findChild<QLabel*>("avvisoArchivio")->isVisibleTo(&senza));
    }

    Dati prova({"kolva", "--dati-prova"}, ambiente());
    FinestraZelbrani con(prova, navigazione);
    EXPECT_EQ(con.windowTitle(), "Tembrix Kolva — PROVA · dati di esempio");
    auto* avviso = con.findChild<QLabel*>("avvisoArchivio");
    EXPECT_TRUE(avviso->isVisibleTo(&con));
    prova.impostaProblemaArchivio("Archivio in memoria & <b>altro</b>");
    QCoreApplication::processEvents();
    EXPECT_EQ(avviso->text(), "Archivio in memoria & <b>altro</b>") << "the notice follows the data side";
    EXPECT_EQ(avviso->textFormat(), Qt::PlainText);
}

TEST(Cruscotto, TitoloDellaFinestra)
{
    EXPECT_EQ(Cruscotto::titoloFinestra(true), "Tembrix Kolva — PROVA · dati di esempio");
    EXPECT_EQ(Cruscotto::titoloFinestra(false), "Tembrix Kolva");
}

} // namespace
