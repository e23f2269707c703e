#include "Supporto/DatiConAccount.h"
#include "Zelbrani/Viste/Impostazioni/Nota.h"
#include "Zelbrani/Viste/Impostazioni/SezioneIPhone.h"

#include <QPushButton>

namespace {

using SezioneConAccount = DatiConAccount;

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

// A project's mirror list moved with the others: the project follows it into the account and
// sharing finds nothing amiss.
TEST_F(SezioneConAccount, IlProgettoSegueIlSuoElencoNellAccount)
{
    avvia(true);
    if (HasFatalFailure())
        return;
    const QString prima = progetto->elencoCondivisoID;
    SezioneIPhone sezione(*dati);
    sezione.findChild<QPushButton*>("spostaNellAccount")->click();
    ASSERT_TRUE(spostamentoFinito());
    EXPECT_NE(progetto->elencoCondivisoID, prima) << dati->spostamento->esito().toStdString();
    const QList<agenda::Elenco> elenchi = file->elenchi();
    const auto nuovo = std::find_if(elenchi.begin(), elenchi.end(),
                                    [&](const agenda::Elenco& e) { return e.id == progetto->elencoCondivisoID; });
    ASSERT_NE(nuovo, elenchi.end());
    EXPECT_EQ(nuovo->sorgente, QLatin1String(agenda::BancaFile::idAccount));
    EXPECT_TRUE(progetto->specchio());
    const auto allinea = [this]() -> QCoro::Task<bool> {
        co_await dati->condivisione->allinea();
        co_return true;
    };
    ASSERT_TRUE(prova::aspetta(allinea()));
    EXPECT_EQ(dati->condivisione->problema(), std::nullopt);
    EXPECT_FALSE(sulTelefono(nuovo->titolo).isEmpty());
}
