#include "Supporto/DatiConAccount.h"
#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Viste/Impostazioni/Nota.h"
#include "Zelbrani/Viste/Impostazioni/SezioneIPhone.h"

#include <QPushButton>

namespace {

class SezioneConAccount : public ::testing::Test, public DatiConAccount {
protected:
    SezioneConAccount() { AspettoApplicazione::applica(Aspetto::chiaro); }
    void TearDown() override { chiudi(dati); }
};

} // namespace

// The phone section's button moves Kolva's lists and calendar into the account in one step,
// says so, and is off once nothing is left to move.
TEST_F(SezioneConAccount, IlPulsanteDelTelefonoSpostaTuttoNellAccount)
{
    avvia();
    if (HasFatalFailure())
        return;
    SezioneIPhone sezione(*dati);
    sezione.show();
    auto* sposta = sezione.findChild<QPushButton*>("spostaNellAccount");
    auto* esito = sezione.findChild<Nota*>("esitoSpostamento");
    ASSERT_TRUE(sposta && esito);
    EXPECT_EQ(sposta->text(), "Sposta tutto nell'account");
    EXPECT_TRUE(sposta->isEnabled());
    EXPECT_FALSE(esito->isVisible());

    sposta->click();
    EXPECT_FALSE(sposta->isEnabled());
    EXPECT_EQ(esito->text(), "Spostamento nell'account CalDAV in corso…");
    ASSERT_TRUE(spostamentoFinito());
    EXPECT_EQ(esito->text(),
              "Gli elenchi e il calendario di Kolva ora sono nell'account CalDAV: arrivano sul telefono.");
    EXPECT_TRUE(esito->isVisible());
    EXPECT_FALSE(sposta->isEnabled()) << "nothing left to move";
    EXPECT_EQ(locali(), 0);
    for (const QString& nome : nostri)
        EXPECT_FALSE(sulTelefono(nome).isEmpty()) << nome.toStdString();
}
