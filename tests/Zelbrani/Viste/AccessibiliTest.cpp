#include "Zelbrani/Viste/Accessibili.h"

#include <QAccessible>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

QAccessibleInterface* accessibile(QObject& oggetto)
{
    return QAccessible::queryAccessibleInterface(&oggetto);
}

// Installed before any widget is made, as the program does: Qt may make and keep a widget's
// interface while it is laid out.
class InterfacceAccessibili : public ::testing::Test {
protected:
    void SetUp() override { Accessibili::installa(); }
};

} // namespace

// A combo box is read by its label; its choice is its value, never its name.
TEST_F(InterfacceAccessibili, LaSceltaHaIlNomeDellEtichettaEIlValoreScelto)
{
    QWidget finestra;
    auto* modulo = new QFormLayout(&finestra);
    auto* colore = new QComboBox;
    colore->addItems({"Rosso", "Blu"});
    modulo->addRow("&Colore", colore);
    auto* progetto = new QComboBox;
    progetto->addItem("Scegli il progetto…");
    progetto->setAccessibleName("Progetto");
    modulo->addRow(progetto);
    colore->setCurrentIndex(1);

    QAccessibleInterface* daEtichetta = accessibile(*colore);
    ASSERT_NE(daEtichetta, nullptr);
    EXPECT_EQ(daEtichetta->role(), QAccessible::ComboBox);
    EXPECT_EQ(daEtichetta->text(QAccessible::Name), "Colore");
    EXPECT_EQ(daEtichetta->text(QAccessible::Value), "Blu");
    EXPECT_EQ(accessibile(*progetto)->text(QAccessible::Name), "Progetto");
    EXPECT_EQ(accessibile(*progetto)->text(QAccessible::Value), "Scegli il progetto…");
}

// An entry that shows its keys after a tab is named by its words; the keys are its shortcut.
TEST_F(InterfacceAccessibili, LaVoceDiMenuTieneITastiFuoriDalNome)
{
    QMenu menu;
    QAction* scrivi = menu.addAction("Scrivi o detta…\tAlt+Spazio");
    QAction* apri = menu.addAction("Apri Tembrix Kolva");

    QAccessibleInterface* voce = accessibile(*scrivi);
    ASSERT_NE(voce, nullptr);
    EXPECT_EQ(voce->role(), QAccessible::MenuItem);
    EXPECT_EQ(voce->text(QAccessible::Name), "Scrivi o detta…");
    EXPECT_EQ(voce->text(QAccessible::Accelerator), "Alt+Spazio");
    EXPECT_EQ(voce->parent()->object(), &menu);
    EXPECT_EQ(voce->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{"Alt+Spazio"});
    bool premuta = false;
    QObject::connect(scrivi, &QAction::triggered, [&premuta] { premuta = true; });
    voce->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(premuta);
    // Entries without keys keep Qt's own reading.
    EXPECT_EQ(accessibile(*apri), nullptr);
}

// A window of a plain widget reads as a window, a floating panel as a dialog.
TEST_F(InterfacceAccessibili, LeFinestreHannoIlRuoloDiFinestra)
{
    QWidget impostazioni(nullptr, Qt::Window);
    impostazioni.setWindowTitle("Impostazioni");
    QWidget pannello(nullptr, Qt::Tool);
    QWidget dentro(&impostazioni);

    EXPECT_EQ(accessibile(impostazioni)->role(), QAccessible::Window);
    EXPECT_EQ(accessibile(impostazioni)->text(QAccessible::Name), "Impostazioni");
    EXPECT_EQ(accessibile(pannello)->role(), QAccessible::Dialog);
    EXPECT_EQ(accessibile(dentro)->role(), QAccessible::Client);
}

TEST_F(InterfacceAccessibili, ITestiPerLaVoceNonHannoSegniDisegnati)
{
    const std::vector<std::pair<QString, QString>> casi{
        {"＋ Scrivi o detta", "Scrivi o detta"}, {"＋ Un'altra riga", "Un'altra riga"},
        {"Vista ▸ Liste", "Vista Liste"},        {"Da smistare · 2", "Da smistare · 2"},
        {"Ctrl+Alt+Spazio", "Ctrl+Alt+Spazio"},  {"Fatto: «Prova»", "Fatto: «Prova»"},
    };
    for (const auto& [testo, atteso] : casi)
        EXPECT_EQ(Accessibili::senzaSimboli(testo), atteso) << testo.toStdString();
}
