/*
 * Shows the archive notice strip on top of the account fixture, waits for the notice, and presses
 * its second button. It then checks both sides of the move: nothing left locally, and the lists
 * with their content present on the phone side.
 */
#include "Supporto/DatiConAccount.h"
#include "Zelbrani/Viste/Cruscotto/AvvisiArchivio.h"

#include <QLabel>
#include <QPushButton>

namespace {

using StrisciaConAccount = DatiConAccount;

} // namespace

// Lists made before the account: the notice names «Scadenze» too, and its second button moves
// them all, items included, into the account; then the notice goes.
TEST_F(StrisciaConAccount, IlSecondoPulsanteSpostaTuttoNellAccountELAvvisoSeNeVa)
{
    avvia();
    // A fatal assertion inside avvia() ends just that function. Without this return the test would
    // go on and dereference dati after a failed start.
    if (HasFatalFailure())
        return;
    AvvisiArchivio striscia(*dati);
    striscia.show();
    ASSERT_TRUE(finche([&] { return striscia.findChild<QWidget*>("rigaAvvisoIPhone")->isVisible(); }));
    const QString avviso = striscia.findChild<QLabel*>("avvisoRigheIPhone")->text();
    for (const QString& nome : nostri)
        EXPECT_TRUE(avviso.contains(QStringLiteral("«") + nome + QStringLiteral("»"))) << avviso.toStdString();
    EXPECT_EQ(striscia.findChild<QPushButton*>("rimedioAvvisoIPhone")->text(), "Apri Elenchi");
    auto* sposta = striscia.findChild<QPushButton*>("secondoAvvisoIPhone");
    ASSERT_TRUE(sposta && sposta->isVisible());
    EXPECT_EQ(sposta->text(), "Sposta tutto nell'account");

    sposta->click();
    // Checked straight after the click, before waiting, while the move is still under way.
    EXPECT_FALSE(sposta->isEnabled()) << "one move at a time";
    ASSERT_TRUE(spostamentoFinito());
    EXPECT_EQ(locali(), 0);
    ASSERT_TRUE(finche([&] { return !striscia.findChild<QWidget*>("rigaAvvisoIPhone")->isVisible(); }))
        << "the notice goes once nothing is left outside";
    for (const QString& nome : nostri)
        EXPECT_FALSE(sulTelefono(nome).isEmpty()) << nome.toStdString();
    // Looks inside the calendar, since an empty one with the right name would not prove that its
    // items moved.
    EXPECT_TRUE(sulTelefono(nostri[2]).contains(scadenza.toUtf8())) << "the deadline went with its calendar";
}
