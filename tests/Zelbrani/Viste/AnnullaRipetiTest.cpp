/*
 * Drives the undo and redo actions that `AnnullaRipeti` adds to a window with a text field and a
 * button, and checks that a focused field takes them for its own typing before the window's
 * manager gets its turn.
 */
#include "Zelbrani/Viste/AnnullaRipeti.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

TEST(AnnullaRipeti, TheFocusedFieldFirstThenTheWindowsManager)
{
    QWidget finestra;
    auto* campo = new QLineEdit(&finestra);
    auto* bottone = new QPushButton("x", &finestra);
    auto* colonna = new QVBoxLayout(&finestra);
    colonna->addWidget(campo);
    colonna->addWidget(bottone);
    sistema::GestoreAnnulla gestore;
    int annullate = 0;
    int bersaglio = 0;
    gestore.registra(&bersaglio, [&] { ++annullate; });
    const auto azioni = AnnullaRipeti::aggiungi(&finestra, [&] { return &gestore; });
    EXPECT_EQ(azioni.annulla->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(azioni.ripeti->shortcut(), QKeySequence("Ctrl+Shift+Z"));
    finestra.show();
    // The actions are routed by focus, and a widget gets the keyboard focus only in an active
    // window, so the test stops here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));

    campo->setFocus();
    QTest::keyClicks(campo, "ciao");
    azioni.annulla->trigger();
    EXPECT_EQ(campo->text(), "");
    EXPECT_EQ(annullate, 0) << "the field's typing went first";
    azioni.ripeti->trigger();
    EXPECT_EQ(campo->text(), "ciao");

    bottone->setFocus();
    azioni.annulla->trigger();
    EXPECT_EQ(annullate, 1);
    EXPECT_EQ(campo->text(), "ciao");
    azioni.ripeti->trigger(); // nothing to redo: the action registered no redo
    // A null pointer must be accepted: the call only has to return.
    AnnullaRipeti::annulla(nullptr);
}
