/*
 * Drives the import sheet through its phases with a scripted importer in place of a real one.
 * chiamate() supplies the callbacks, the model moves from loading to choice to done as their
 * coroutines finish, and the tests wait for a phase with finche() before they look at the page
 * that belongs to it. The flag trattieni holds an import in flight, which makes the state in
 * between observable. Importa is tested alone where only its content matters, and inside
 * FoglioImporta where closing matters.
 */
#include "Zelbrani/Viste/Importa/Importa.h"

#include "Supporto/Disegnato.h"
#include "Supporto/Finche.h"
#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Viste/DaSmistare/EtichettaSimbolo.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoroTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

namespace {

class FoglioProva : public ::testing::Test {
protected:
    FoglioProva() { AspettoApplicazione::applica(Aspetto::chiaro); }

    // Two lists; the import of either waits while `trattieni` holds.
    ChiamateImportatore chiamate()
    {
        // The order follows the fields of ChiamateImportatore: access, lists, preview, import into
        // an existing project, import into a new one. The first list title carries "&" and markup
        // on purpose, to show that the widgets display it literally.
        return {
            []() -> QCoro::Task<bool> { co_return true; },
            [] {
                return QList<ElencoPromemoria>{{"L1", "Casa & <b>spesa</b>"}, {"L2", "Lavoro"}};
            },
            [](QString) -> QCoro::Task<AnteprimaImportazione> {
                co_return AnteprimaImportazione{2, 1, 0, {"Latte", "Pane"}};
            },
            [this](QString, std::shared_ptr<Progetto>) -> QCoro::Task<int> {
                // The flag is read again through this on each turn, so clearing it in the test
                // releases an import already running. The 1 ms sleep hands control back to the
                // event loop; a plain loop would freeze the test.
                while (trattieni)
                    co_await QCoro::sleepFor(std::chrono::milliseconds(1));
                co_return 2;
            },
            [this](QString, QString, QString) -> QCoro::Task<EsitoImportaNuovo> {
                while (trattieni)
                    co_await QCoro::sleepFor(std::chrono::milliseconds(1));
                co_return EsitoImportaNuovo{nullptr, 2};
            },
        };
    }

    QTemporaryDir cartella;
    // cartella is declared first because its path is needed here, and so the directory is removed
    // only after Dati is gone. A sheet built straight from this Dati finds no importer; the other
    // tests hand in chiamate() instead.
    Dati dati{{"kolva", "--dati-prova"}, Dati::Ambiente{cartella.path(), {}, {}, nullptr, nullptr}};
    bool trattieni = false;
};

TEST_F(FoglioProva, SenzaImportatoreSoloIlTestoEChiudi)
{
    QWidget finestra;
    finestra.show();
    QPointer<FoglioImporta> foglio = new FoglioImporta(dati, &finestra);
    foglio->open();
    QCoreApplication::processEvents();
    EXPECT_EQ(foglio->width(), 640);
    EXPECT_GE(foglio->height(), 260);
    auto* spento = foglio->findChild<QWidget*>("importaSpento");
    ASSERT_TRUE(spento);
    EXPECT_TRUE(spento->isVisible());
    EXPECT_TRUE(disegnato(*spento));
    for (const char* nome : {"importaCaricamento", "importaScelta", "importaFatto"})
        EXPECT_FALSE(foglio->findChild<QWidget*>(nome)->isVisible()) << nome;
    auto* chiudi = spento->findChild<QPushButton*>("chiudi");
    EXPECT_TRUE(chiudi->isDefault());
    // Return goes to the sheet and not to the button, so it closes only because chiudi is the
    // default button.
    QTest::keyClick(foglio, Qt::Key_Return);
    // Accepts both outcomes of closing, a hidden sheet or a deleted one, which the QPointer
    // reports as null.
    ASSERT_TRUE(finche([&] { return !foglio || !foglio->isVisible(); }));
}

TEST_F(FoglioProva, LeRigheSiSpuntanoESiImporta)
{
    Importa foglio(chiamate(), *dati.archivio, {});
    foglio.resize(640, 400);
    foglio.show();
    ASSERT_TRUE(finche([&] { return foglio.modello().fase() == ModelloImporta::Fase::scelta; }));
    auto* scelta = foglio.findChild<QWidget*>("importaScelta");
    EXPECT_TRUE(scelta->isVisible());
    EXPECT_TRUE(disegnato(*scelta));
    auto* elenco = foglio.findChild<QScrollArea*>("elenchiImportabili");
    EXPECT_GE(elenco->height(), 180);
    EXPECT_LE(elenco->height(), 360);
    const auto spunte = foglio.findChildren<QCheckBox*>("spunta");
    ASSERT_EQ(spunte.size(), 2);
    // A checkbox takes a single "&" as a mnemonic marker, so the title's "&" must be doubled to
    // show once. The line edit below has no mnemonics and keeps the title unchanged.
    EXPECT_EQ(spunte[0]->text(), "Casa && <b>spesa</b>");
    auto* importa = foglio.findChild<QPushButton*>("importaElenchi");
    EXPECT_FALSE(importa->isEnabled());
    EXPECT_EQ(foglio.findChild<QLabel*>("riepilogo")->text(), "Nessun elenco spuntato.");
    EXPECT_FALSE(foglio.findChildren<QComboBox*>("destinazione")[0]->isVisible());
    spunte[0]->click();
    // The button waits for the preview, which arrives from a coroutine after the tick: its 2 new
    // and 1 already imported tasks fill the description.
    ASSERT_TRUE(finche([&] { return importa->isEnabled(); }));
    auto* descrizione = foglio.findChildren<QLabel*>("descrizione")[0];
    EXPECT_TRUE(descrizione->isVisible());
    EXPECT_EQ(descrizione->text(), "2 task da importare · 1 già importati, restano fuori");
    EXPECT_TRUE(foglio.findChildren<QComboBox*>("destinazione")[0]->isVisible());
    EXPECT_EQ(foglio.findChildren<QLineEdit*>("nomeNuovo")[0]->text(), "Casa & <b>spesa</b>");
    EXPECT_EQ(foglio.findChild<QLabel*>("riepilogo")->text(), "Entreranno 2 task da 1 elenco.");

    // Must be set before the click, or the import could finish before the disabled page and
    // "Importo…" are checked.
    trattieni = true;
    importa->click();
    EXPECT_FALSE(scelta->isEnabled());
    EXPECT_EQ(foglio.findChild<QLabel*>("riepilogo")->text(), "Importo…");
    trattieni = false;
    ASSERT_TRUE(finche([&] { return foglio.modello().fase() == ModelloImporta::Fase::fatto; }));
    auto* fatto = foglio.findChild<QWidget*>("importaFatto");
    EXPECT_TRUE(fatto->isVisible());
    EXPECT_TRUE(disegnato(*fatto));
    const auto righe = fatto->findChildren<EtichettaSimbolo*>("risultato");
    ASSERT_EQ(righe.size(), 1);
    EXPECT_EQ(righe[0]->testo(), "«Casa & <b>spesa</b>» → Casa & <b>spesa</b>: 2 task importati.");
    EXPECT_EQ(righe[0]->simbolo(), "checkmark.circle");
}

// With nothing to tick the sheet says so once, without a summary of ticks.
TEST_F(FoglioProva, SenzaElenchiNessunRiepilogo)
{
    ChiamateImportatore vuote = chiamate();
    // Only the list callback is replaced; access is still granted, so the model reaches the choice
    // phase with nothing to choose.
    vuote.elenchiImportabili = [] { return QList<ElencoPromemoria>{}; };
    Importa foglio(vuote, *dati.archivio, {});
    foglio.resize(640, 400);
    foglio.show();
    ASSERT_TRUE(finche([&] { return foglio.modello().fase() == ModelloImporta::Fase::scelta; }));
    EXPECT_TRUE(foglio.findChild<QLabel*>("nessunElenco")->isVisible());
    EXPECT_FALSE(foglio.findChild<QLabel*>("riepilogo")->isVisible());
}

TEST_F(FoglioProva, DuranteLImportazioneIlFoglioNonSiChiude)
{
    QWidget finestra;
    finestra.show();
    auto* foglio = new FoglioImporta(
        chiamate(), *dati.archivio, [] {}, &finestra);
    QPointer<FoglioImporta> guardia(foglio);
    foglio->open();
    ModelloImporta& modello = foglio->contenuto()->modello();
    ASSERT_TRUE(finche([&] { return modello.fase() == ModelloImporta::Fase::scelta; }));
    // Ticks through the model and not the checkbox, since this test is about closing the sheet.
    modello.spunta("L2", true);
    ASSERT_TRUE(finche([&] { return modello.pronto(); }));
    trattieni = true;
    modello.importa();
    // Escape and close() are separate ways out, and both must be refused while the import runs.
    // guardia then shows that the sheet was not deleted, before the raw pointer is used again.
    QTest::keyClick(foglio, Qt::Key_Escape);
    foglio->close();
    QCoreApplication::processEvents();
    ASSERT_TRUE(guardia);
    EXPECT_TRUE(foglio->isVisible());
    trattieni = false;
    ASSERT_TRUE(finche([&] { return modello.fase() == ModelloImporta::Fase::fatto; }));
    QTest::keyClick(foglio, Qt::Key_Escape);
    // guardia is tested first so that the raw pointer is not followed once the sheet has been
    // deleted.
    ASSERT_TRUE(finche([&] { return !guardia || !foglio->isVisible(); }));
}

TEST_F(FoglioProva, SenzaPermessoSiApreLaPaginaDegliAccessi)
{
    int aperture = 0;
    auto base = chiamate();
    base.chiediAccesso = []() -> QCoro::Task<bool> { co_return false; };
    // The second callback is the one behind apriImpostazioni; the counter shows that one click
    // calls it once.
    Importa foglio(base, *dati.archivio, {[] {}, [&] { ++aperture; }});
    foglio.show();
    ASSERT_TRUE(finche([&] { return foglio.modello().fase() == ModelloImporta::Fase::senzaPermesso; }));
    auto* pagina = foglio.findChild<QWidget*>("importaSenzaPermesso");
    EXPECT_TRUE(pagina->isVisible());
    EXPECT_TRUE(disegnato(*pagina));
    pagina->findChild<QPushButton*>("apriImpostazioni")->click();
    EXPECT_EQ(aperture, 1);
}

} // namespace
