#include "Zelbrani/Viste/FinestraPrincipale.h"

#include <QLabel>
#include <gtest/gtest.h>

TEST(FinestraPrincipale, TitoloEAvviso)
{
    FinestraPrincipale senza;
    EXPECT_EQ(senza.windowTitle(), "Tembrix Kolva");
    EXPECT_FALSE(senza.findChild<QLabel*>("avvisoArchivio")->isVisibleTo(&senza));

    FinestraPrincipale con("Archivio in memoria");
    auto* avviso = con.findChild<QLabel*>("avvisoArchivio");
    EXPECT_TRUE(avviso->isVisibleTo(&con));
    EXPECT_EQ(avviso->text(), "Archivio in memoria");
}
