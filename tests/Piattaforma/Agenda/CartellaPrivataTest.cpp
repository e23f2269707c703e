/*
 * Checks that the agenda's folder is closed to other users, first through the shared cases run on
 * preparaCartellaPrivata, then through the constructor of BancaFile.
 */
#include "Supporto/CasiCartellaPrivata.h"

#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/CartellaPrivata.h"
#include "Piattaforma/Agenda/Errore.h"

TEST(CartellaPrivataAgenda, OgniCaso)
{
    casiCartellaPrivata::verifica(agenda::preparaCartellaPrivata);
}

// The file backend's folder holds the layer's settings, the CalDAV password among them.
TEST(CartellaPrivataAgenda, LaBancaSuFileStringeLaSuaCartellaERifiutaUnLink)
{
    QTemporaryDir base;
    const QString cartella = base.filePath("Zelbrani");
    casiCartellaPrivata::cartella(cartella, 0755);
    // Constructing the temporary is enough to narrow an existing folder from 0755 to 0700.
    agenda::BancaFile(cartella + "/Agenda.sqlite");
    EXPECT_EQ(casiCartellaPrivata::modo(cartella), mode_t(0700));

    casiCartellaPrivata::cartella(base.filePath("altrove"), 0755);
    ASSERT_TRUE(QFile::link(base.filePath("altrove"), base.filePath("collegata")));
    // The refusal must come before anything is touched: the link's target gets no database and
    // keeps its mode.
    EXPECT_THROW(agenda::BancaFile(base.filePath("collegata/Agenda.sqlite")), agenda::Errore);
    EXPECT_FALSE(QFile::exists(base.filePath("altrove/Agenda.sqlite")));
    EXPECT_EQ(casiCartellaPrivata::modo(base.filePath("altrove")), mode_t(0755));
}
