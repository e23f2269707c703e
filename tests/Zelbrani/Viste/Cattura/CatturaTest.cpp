/*
 * Runs the capture panel from typing to closing: Return saves the phrase as an item to sort, rows
 * proposed for that item appear, and the add button turns them into tasks. The tests wait for no
 * real division of the phrase; they hand rows to the sorter with `imposta`, under the id of the
 * item just saved. Closing is not immediate, so they wait with `finche` until `pannello()` gives
 * null. Counts are compared with the one taken at the start, as the sample store is not emptied.
 */
#include "Zelbrani/Viste/Cattura/Cattura.h"

#include "Supporto/Disegnato.h"
#include "Supporto/Finche.h"
#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Viste/DaSmistare/CampiRiga.h"
#include "Zelbrani/Viste/DaSmistare/EtichettaSimbolo.h"
#include "ZelbraniKit/AI/Smistatore.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class SoloProva : public DivisoreFrasi {
public:
    QCoro::Task<std::vector<PezzoFrase>> dividi(QString frase, std::vector<ProgettoNoto>, QDateTime,
                                                std::shared_ptr<linguaggio::Annullamento>) override
    {
        // Gives the phrase back whole, as a single piece with its other three values empty, so no
        // language model is asked.
        co_return std::vector<PezzoFrase>{{frase, std::nullopt, std::nullopt, std::nullopt}};
    }
};

// The real capture panel hosting the real form, over the sample store.
class PannelloProva : public ::testing::Test {
protected:
    // The sorter is replaced before the panel opens, so the form is built with the test's own
    // already in place.
    PannelloProva()
    {
        AspettoApplicazione::applica(Aspetto::chiaro);
        dati.smistatore = Smistatore::crea(std::make_shared<SoloProva>(), [this] { return motivo; });
        finestrella.apri(false);
        QCoreApplication::processEvents();
    }

    // A closed panel goes at the next turn of the loop: before the data side does.
    ~PannelloProva() override
    {
        // Waits for the sorter to finish before the members it works with are destroyed. `guardia`
        // is declared after `fermo` and so goes first, which ends the connection while the flag it
        // writes to still exists. The deletions still queued are then delivered by hand, as no
        // turn of the loop is sure to follow.
        bool fermo = false;
        QObject guardia;
        QCoro::connect(dati.smistatore->finito(), &guardia, [&] { fermo = true; });
        finche([&] { return fermo; });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Null once the panel has closed and gone. `forma` allows for that, while `trova`, `campo` and
    // `scrivi` need an open panel.
    QWidget* pannello() const { return finestrella.pannello(); }
    Cattura* forma() const { return pannello() ? pannello()->findChild<Cattura*>("moduloCattura") : nullptr; }
    template <class T>
    T* trova(const char* nome) const
    {
        return pannello()->findChild<T*>(nome);
    }
    QPlainTextEdit* campo() const { return trova<QPlainTextEdit>("testoCattura"); }

    void scrivi(const QString& testo)
    {
        campo()->setFocus();
        QTest::keyClicks(campo(), testo);
    }

    std::size_t voci() { return dati.archivio->daSmistare().size(); }

    // Members are destroyed in reverse order, so the panel's owner goes before `dati`, and `dati`
    // before the temporary folder whose path it was given.
    QTemporaryDir cartella;
    Dati dati{{"kolva", "--dati-prova"}, Dati::Ambiente{cartella.path(), {}, {}, nullptr, nullptr}};
    std::optional<QString> motivo;
    FinestrellaCattura finestrella{dati, [] {}, Cattura::modulo()};
};

TEST_F(PannelloProva, InvioNelCampoSalvaEAllarga)
{
    ASSERT_TRUE(forma());
    EXPECT_EQ(forma()->width(), 480);
    const std::size_t prima = voci();
    scrivi("Mandare l'album");
    QTest::keyClick(campo(), Qt::Key_Return);
    EXPECT_EQ(voci(), prima + 1);
    // Once the item is saved the form moves from writing to proposing: it widens from 480 to 760,
    // the panel widens with it, and the phrase is shown in a label in place of the field.
    EXPECT_TRUE(forma()->modello().voce());
    EXPECT_EQ(forma()->width(), 760);
    EXPECT_EQ(pannello()->width(), 760);
    EXPECT_EQ(trova<QLabel>("fraseCattura")->text(), "Mandare l'album");
    EXPECT_TRUE(trova<QLabel>("fraseCattura")->isVisible());
    EXPECT_FALSE(campo()->isVisible());
}

TEST_F(PannelloProva, IlCampoCresceDaTreAOttoRighe)
{
    const std::size_t prima = voci();
    const int tre = campo()->height();
    scrivi("a");
    // One typed line and twelve more make 13, well past eight, so the extra line further down must
    // leave the height as it is.
    for (int i = 0; i < 12; ++i)
        campo()->appendPlainText("riga");
    QCoreApplication::processEvents();
    const int otto = campo()->height();
    EXPECT_GT(otto, tre);
    campo()->appendPlainText("ancora");
    EXPECT_EQ(campo()->height(), otto);
    // Lines put in as text, without pressing Return, save nothing.
    EXPECT_EQ(voci(), prima);
}

// Esc in the field and the panel's close button both ask the form, which puts the text aside.
struct ModoDiChiudere {
    const char* nome;
    // A plain function pointer takes only lambdas without captures, so both widgets are passed in
    // and each case uses the one it needs.
    void (*chiudi)(QPlainTextEdit* campo, QWidget* pannello);
    // GoogleTest finds this by argument lookup and prints the case's name instead of the bytes of
    // the struct.
    friend void PrintTo(const ModoDiChiudere& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

// The fixture already derives from `Test`, so the parameter is added through the interface alone.
class PannelloChiuso : public PannelloProva, public ::testing::WithParamInterface<ModoDiChiudere> { };

TEST_P(PannelloChiuso, MetteDaParteEChiude)
{
    const std::size_t prima = voci();
    scrivi("Chiamare Anna");
    GetParam().chiudi(campo(), pannello());
    ASSERT_TRUE(finche([&] { return !pannello(); }));
    EXPECT_EQ(voci(), prima + 1);
}

INSTANTIATE_TEST_SUITE_P(
    PannelloProva, PannelloChiuso,
    ::testing::Values(
        ModoDiChiudere{"esc", [](QPlainTextEdit* campo, QWidget*) { QTest::keyClick(campo, Qt::Key_Escape); }},
        ModoDiChiudere{"pulsanteDiChiusura", [](QPlainTextEdit*, QWidget* pannello) { pannello->close(); }}),
    [](const ::testing::TestParamInfo<ModoDiChiudere>& caso) { return caso.param.nome; });

TEST_F(PannelloProva, DueSalvataggiFallitiCopianoNegliAppunti)
{
    // A known text on the clipboard, to tell whether the first failure leaves it alone.
    QGuiApplication::clipboard()->setText("vecchio");
    scrivi(" Chiamare Anna ");
    // One failure for each attempt to close. After Esc the panel stays, with its warning, and the
    // clipboard is untouched; after the second attempt the panel goes and the text is on the
    // clipboard, without the spaces around it.
    dati.archivio->contesto().fallisciSalvataggi(2);
    QTest::keyClick(campo(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    ASSERT_TRUE(pannello());
    auto* problema = trova<EtichettaSimbolo>("problemaCattura");
    EXPECT_TRUE(problema->isVisible());
    EXPECT_EQ(problema->testo(), ChiusuraFrase::avvisoChiusura());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "vecchio");
    pannello()->close();
    ASSERT_TRUE(finche([&] { return !pannello(); }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Chiamare Anna");
}

TEST_F(PannelloProva, InvioAltroveSoloColPulsanteAttivo)
{
    auto progetto = dati.archivio->progettiAttivi().front();
    scrivi("Album");
    QTest::keyClick(campo(), Qt::Key_Return);
    const auto voce = forma()->modello().voce();
    // The only proposed row has no project, and that keeps the add button disabled.
    dati.smistatore->imposta({{"Album", std::nullopt, std::nullopt, false, ""}}, voce->id);
    QCoreApplication::processEvents();
    auto* titolo = trova<QLineEdit>("titoloRiga");
    ASSERT_TRUE(titolo);
    EXPECT_TRUE(titolo->isVisible());
    auto* aggiungi = trova<QPushButton>("aggiungi");
    EXPECT_FALSE(aggiungi->isEnabled());
    titolo->setFocus();
    // Return in the title must respect the disabled button: the item stays unsorted and the panel
    // open.
    QTest::keyClick(titolo, Qt::Key_Return);
    EXPECT_FALSE(voce->smistata);
    ASSERT_TRUE(pannello());
    // `riga` is a copy, so setting its project changes nothing until `impostaRiga` hands it back
    // to the model. The button is then enabled, and the same key that did nothing before adds the
    // task and closes the panel.
    auto riga = forma()->modello().righe().front();
    riga.progettoID = progetto->id;
    forma()->modello().impostaRiga(riga);
    EXPECT_TRUE(aggiungi->isEnabled());
    EXPECT_EQ(aggiungi->text(), "Aggiungi 1 task");
    QTest::keyClick(titolo, Qt::Key_Return);
    EXPECT_TRUE(voce->smistata);
    ASSERT_TRUE(finche([&] { return !pannello(); }));
}

TEST_F(PannelloProva, OgniSezioneDellaScritturaSiVede)
{
    for (const char* nome : {"titoloCattura"}) {
        auto* etichetta = trova<QLabel>(nome);
        ASSERT_TRUE(etichetta);
        EXPECT_TRUE(etichetta->isVisible());
        // Being visible says only that the widget is shown, so what it draws is checked too.
        EXPECT_TRUE(disegnato(*etichetta));
    }
    EXPECT_TRUE(campo()->isVisible());
    EXPECT_TRUE(disegnato(*campo()));
    auto* nota = trova<EtichettaSimbolo>("notaCattura");
    EXPECT_TRUE(nota->isVisible());
    EXPECT_FALSE(nota->testo().isEmpty());
    EXPECT_TRUE(disegnato(*nota));
    auto* detta = trova<QToolButton>("detta");
    EXPECT_TRUE(detta->isVisible());
    EXPECT_TRUE(disegnato(*detta));
    for (const char* nome : {"annulla", "parcheggia", "dividi"}) {
        auto* pulsante = trova<QPushButton>(nome);
        ASSERT_TRUE(pulsante) << nome;
        EXPECT_TRUE(pulsante->isVisible()) << nome;
        EXPECT_TRUE(disegnato(*pulsante)) << nome;
    }
    // The field is still empty, so there is nothing to divide, and the add button belongs to the
    // proposal that comes later.
    EXPECT_FALSE(trova<QPushButton>("dividi")->isEnabled());
    EXPECT_FALSE(trova<QPushButton>("aggiungi")->isVisible());
}

TEST_F(PannelloProva, LaDettaturaMostraLAiutoSenzaImpostazioni)
{
    auto* aiuto = trova<QWidget>("aiutoDettatura");
    EXPECT_FALSE(aiuto->isVisible());
    trova<QToolButton>("detta")->click();
    // The help may appear some turns of the loop after the click, hence the wait.
    ASSERT_TRUE(finche([&] { return aiuto->isVisible(); }));
    // Asking for dictation must leave the focus in the field; either the widget's own flag or the
    // application's focus object will do as proof.
    EXPECT_TRUE(campo()->hasFocus() || QGuiApplication::focusObject() == campo());
    EXPECT_FALSE(trova<QPushButton>("apriImpostazioniDettatura")->isVisible());
    EXPECT_TRUE(disegnato(*aiuto));
    trova<QPushButton>("chiudiAiutoDettatura")->click();
    EXPECT_FALSE(aiuto->isVisible());
}

TEST_F(PannelloProva, LeRigheProposteSiVedono)
{
    scrivi("Album e fattura");
    QTest::keyClick(campo(), Qt::Key_Return);
    const auto voce = forma()->modello().voce();
    // The waiting part shows from the save until rows for this item's id arrive, and then gives
    // way to the proposal.
    EXPECT_TRUE(trova<QWidget>("attesaCattura")->isVisible());
    dati.smistatore->imposta({{"Album", std::nullopt, std::nullopt, false, "una nota & <b>"},
                              {"Fattura", std::nullopt, std::nullopt, false, ""}},
                             voce->id);
    QCoreApplication::processEvents();
    EXPECT_FALSE(trova<QWidget>("attesaCattura")->isVisible());
    auto* proposta = trova<QWidget>("propostaCattura");
    EXPECT_TRUE(proposta->isVisible());
    EXPECT_TRUE(disegnato(*proposta));
    const auto campi = pannello()->findChildren<CampiRiga*>();
    ASSERT_EQ(campi.size(), 2);
    auto* nota = campi[0]->findChild<QLabel*>("notaRiga");
    EXPECT_TRUE(nota->isVisible());
    // The note must reach the label as it was written: `text()` returns the string that was set,
    // so an escaped ampersand or tag would fail here.
    EXPECT_EQ(nota->text(), "una nota & <b>");
    // Each row has its note label, but an empty note keeps it hidden.
    EXPECT_FALSE(campi[1]->findChild<QLabel*>("notaRiga")->isVisible());
    EXPECT_EQ(trova<QPushButton>("aggiungi")->text(), "Aggiungi 2 task");
}

} // namespace
