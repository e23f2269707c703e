#include "Zelbrani/Servizi/ScorciatoiaCattura.h"
#include "Zelbrani/Viste/Impostazioni/Nota.h"
#include "Zelbrani/Viste/Impostazioni/SezioneScorciatoia.h"

#include "Supporto/TastieraX.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

// Where keys can be grabbed, an accepted choice shows the normal note, a refused one the
// refusal in orange until an accepted choice brings the normal note back.
TEST(SezioneScorciatoiaX11, LaNotaNormaleERifiutata)
{
    MemoriaInRAM memoria;
    ScorciatoiaCattura scorciatoia(
        true, [] {}, memoria);
    ASSERT_NE(scorciatoia.registrata(), nullptr);
    SezioneScorciatoia sezione(scorciatoia);
    const auto* nota = sezione.findChild<Nota*>(QStringLiteral("notaScorciatoia"));
    EXPECT_EQ(nota->text(), "Funziona anche con la finestra chiusa e non chiede permessi.");
    EXPECT_FALSE(nota->avviso());

    TastieraX altro;
    const std::uint16_t maiuscoleAlt = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_1;
    ASSERT_TRUE(altro.afferra(TastieraX::spazio, maiuscoleAlt | XCB_MOD_MASK_2));
    auto* scelta = sezione.findChild<QComboBox*>(QStringLiteral("sceltaScorciatoia"));
    scelta->setCurrentIndex(2);
    emit scelta->activated(2);
    EXPECT_TRUE(nota->avviso());
    EXPECT_EQ(nota->text(), *scorciatoia.problema());

    scelta->setCurrentIndex(0);
    emit scelta->activated(0);
    EXPECT_EQ(nota->text(), "Funziona anche con la finestra chiusa e non chiede permessi.");
    EXPECT_FALSE(nota->avviso());
}

} // namespace
