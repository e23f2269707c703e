/*
 * Drives the big task card in two settings, inside the modal sheet opened over a window and as a
 * bare widget on a fake timer, and checks what reaches the store and what stays on screen. The
 * tests find widgets by object name, type into them with simulated keys and compare the fields
 * with the task. Title and note are saved late, so most tests turn on what triggers a waiting
 * save: the timer, Return, closing, or a window being destroyed. Tests on the bare card must call
 * apri() first, since scheda, attesa and the titolo() and nota() lookups depend on it.
 */
#include "Zelbrani/Viste/SchedaGrande/SchedaGrande.h"

#include "Supporto/AttesaFinta.h"
#include "Supporto/DatiDiProva.h"
#include "Supporto/Disegnato.h"
#include "Zelbrani/ModelliVista/OrologioMinuti.h"
#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Viste/ChecklistViste/CampoCrescente.h"
#include "Zelbrani/Viste/DettaglioProgetto/PannelloCompito.h"
#include "Zelbrani/Viste/FinestraPrincipale.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

// Members are destroyed in reverse order, so the card and the window go before the base's data
// that they hold on to.
class VistaScheda : public DatiDiProva {
protected:
    VistaScheda()
    {
        AspettoApplicazione::applica(Aspetto::chiaro);
        // The markup in the title is deliberate test data: window title and field must both show
        // the tags as plain characters.
        c = compito("Preventivo <b>Rossi</b>", TipoLavoro::foto);
        c->nota = "Da chiedere";
        // The note was set straight on the object, so it is written to the store here, before any
        // test counts saves or rolls one back.
        dati.archivio->scritto();
        dati.archivio->aggiungiRighe(c->id, {"Listino", "Contratto"});
    }

    // The sheet's life is tied to its window and to its own closing, so callers that go on after a
    // close hold it in a QPointer.
    QDialog* apriFoglio()
    {
        finestra.resize(1100, 800);
        finestra.show();
        return SchedaGrande::inFoglio(
            &finestra, dati, navigazione, c->id, [this] { ++chiusure; }, [this] { ++congedi; });
    }

    SchedaGrande& apri()
    {
        auto finta = std::make_unique<AttesaFinta>();
        // The raw pointer is taken before the move empties finta. The card then owns the timer, so
        // attesa is valid only while scheda lives.
        attesa = finta.get();
        scheda = std::make_unique<SchedaGrande>(
            dati, navigazione, c->id, [this] { ++chiusure; }, std::move(finta));
        scheda->resize(940, 660);
        scheda->show();
        scheda->activateWindow();
        // Keyboard focus works only in an active window, and several tests depend on which field
        // has it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(scheda.get()));
        return *scheda;
    }

    CampoCrescente* titolo() const { return scheda->findChild<CampoCrescente*>("titoloScheda"); }
    QPlainTextEdit* nota() const { return scheda->findChild<QPlainTextEdit*>("notaScheda"); }

    std::shared_ptr<Compito> c;
    QMainWindow finestra;
    AttesaFinta* attesa = nullptr;
    std::unique_ptr<SchedaGrande> scheda;
    // chiusure counts the close requests and congedi the sheet's own leaving. The callbacks only
    // count, so a request by itself closes nothing.
    int chiusure = 0;
    int congedi = 0;
};

TEST_F(VistaScheda, NelFoglioOgniParteSiVede)
{
    // The work mark is drawn only with the photo and video tools on, so they are switched on
    // before the sheet opens.
    dati.vista->impostaStrumentiFotoVideo(true);
    QPointer<QDialog> foglio = apriFoglio();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(foglio));
    EXPECT_EQ(foglio->objectName(), "schedaGrande");
    EXPECT_EQ(foglio->size(), QSize(940, 660));
    EXPECT_EQ(foglio->windowModality(), Qt::WindowModal);
    EXPECT_EQ(foglio->windowTitle(), "Preventivo <b>Rossi</b>");
    for (const char* parte :
         {"titoloScheda", "segnoLavoro", "progettoScheda", "notaScheda", "sezioneChecklist", "righeChecklist"})
        EXPECT_TRUE(disegnato(*foglio, parte));
    auto* pannello = foglio->findChild<PannelloCompito*>("pannelloCompito");
    ASSERT_NE(pannello, nullptr);
    EXPECT_TRUE(pannello->isVisible());
    EXPECT_EQ(pannello->width(), 340);
    EXPECT_EQ(pannello->compito(), c->id);
    EXPECT_GE(foglio->findChild<QPlainTextEdit*>("notaScheda")->height(), 220);
    EXPECT_EQ(foglio->findChild<CampoCrescente*>("titoloScheda")->testo(), "Preventivo <b>Rossi</b>");
    EXPECT_EQ(foglio->findChild<QLabel*>("progettoScheda")->text(), "Prova & co");
    conservaImmagine(*foglio, "schedaGrande");
    foglio->reject();
    EXPECT_EQ(congedi, 1);
}

TEST_F(VistaScheda, SenzaStrumentiNessunSegnoDelLavoro)
{
    apri();
    EXPECT_FALSE(scheda->findChild<QWidget*>("postoSegno")->isVisible());
    // The switch is made with the card already open: the mark must appear without opening it
    // again.
    dati.vista->impostaStrumentiFotoVideo(true);
    EXPECT_TRUE(disegnato(*scheda, "segnoLavoro"));
}

TEST_F(VistaScheda, ScrivereSalvaUnaVoltaAllaFineEInvioSalvaSubitoIlTitolo)
{
    apri();
    titolo()->setFocus();
    QTest::keyClicks(titolo(), " nuovo");
    // Reset after the six keystrokes, so the count below holds only what the expired wait does:
    // one save for the whole word.
    salvataggi = 0;
    attesa->scadi();
    EXPECT_EQ(salvataggi, 1);
    EXPECT_EQ(c->titolo, "Preventivo <b>Rossi</b> nuovo");

    nota()->setFocus();
    // Without this the typed text would land at the start of the note, before "Da chiedere".
    nota()->moveCursor(QTextCursor::End);
    QTest::keyClicks(nota(), " subito");
    titolo()->setFocus();
    QTest::keyClicks(titolo(), "!");
    // Return saves the title without the timer expiring. The note keeps waiting, even though it
    // has lost the focus, until scadi() below.
    QTest::keyClick(titolo(), Qt::Key_Return);
    EXPECT_EQ(c->titolo, "Preventivo <b>Rossi</b> nuovo!");
    EXPECT_EQ(c->nota, "Da chiedere");
    EXPECT_EQ(titolo()->testo(), "Preventivo <b>Rossi</b> nuovo!") << "Return breaks no line";
    attesa->scadi();
    EXPECT_EQ(c->nota, "Da chiedere subito");
}

TEST_F(VistaScheda, UnNomeCambiatoAltroveNonSovrascriveIlCampoColFuoco)
{
    apri();
    titolo()->setFocus();
    QTest::keyClicks(titolo(), "?");
    // The title changes in the store while the field has the focus and an unsaved "?". The field
    // must keep what the user typed.
    dati.archivio->modifica(c, QString("Dal menu"), nullptr, SceltaScadenza::lascia(), std::nullopt, std::nullopt);
    EXPECT_EQ(titolo()->testo(), "Preventivo <b>Rossi</b>?");
    // With the focus moved to the note, the next change from outside does replace the title
    // field's text.
    nota()->setFocus();
    dati.archivio->modifica(c, QString("Dal pannello"), nullptr, SceltaScadenza::lascia(), std::nullopt, std::nullopt);
    EXPECT_EQ(titolo()->testo(), "Dal pannello");
}

TEST_F(VistaScheda, ChiudereIlFoglioSalvaQuelloCheAspetta)
{
    QPointer<QDialog> foglio = apriFoglio();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(foglio));
    auto* campo = foglio->findChild<QPlainTextEdit*>("notaScheda");
    campo->setPlainText("Scritta in fretta");
    // No timer is made to expire here: closing the sheet must itself write the waiting note.
    foglio->reject();
    EXPECT_EQ(c->nota, "Scritta in fretta");
}

TEST_F(VistaScheda, AncheLaFinestraCheSeNeVaSalvaQuelloCheAspetta)
{
    // A window of the test's own, so that it can be destroyed halfway while the store is still
    // there to be checked.
    auto principale = std::make_unique<QMainWindow>();
    principale->show();
    auto* foglio = SchedaGrande::inFoglio(
        principale.get(), dati, navigazione, c->id, [] {}, [] {});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(foglio));
    foglio->findChild<QPlainTextEdit*>("notaScheda")->setPlainText("Prima di uscire");
    // Destroying the window takes the sheet with it without a reject(), so the waiting text has to
    // be written during destruction.
    principale.reset();
    EXPECT_EQ(c->nota, "Prima di uscire");
}

TEST_F(VistaScheda, UnTaskCancellatoMostraTaskCancellatoEChiudiLoChiude)
{
    apri();
    titolo()->setFocus();
    QTest::keyClicks(titolo(), " e poi");
    dati.archivio->cancella(c->id);
    EXPECT_TRUE(scheda->mostraCancellato());
    EXPECT_TRUE(disegnato(*scheda, "compitoCancellato"));
    EXPECT_EQ(scheda->findChild<QLabel*>("testoCancellato")->text(), "Task cancellato");
    conservaImmagine(*scheda, "schedaCancellata");
    // Reset after the deletion, so that only a late save of " e poi" would count. Neither the
    // timer nor hiding the card may write to the deleted task.
    salvataggi = 0;
    attesa->scadi();
    EXPECT_EQ(salvataggi, 0);
    // The callback only counts, so the card stays open after Escape and the button can be tried on
    // it too.
    QTest::keyClick(scheda.get(), Qt::Key_Escape);
    EXPECT_EQ(chiusure, 1);
    scheda->findChild<QPushButton*>("chiudiScheda")->click();
    EXPECT_EQ(chiusure, 2);
    scheda->hide();
    EXPECT_EQ(salvataggi, 0);
}

TEST_F(VistaScheda, UnSalvataggioFallitoTieneIlTesto)
{
    apri();
    titolo()->setFocus();
    QTest::keyClicks(titolo(), " bis");
    // Set after the typing, so the save that fails is the one the timer starts: the task goes back
    // to its old title while the field keeps " bis".
    dati.archivio->contesto().fallisciSalvataggi();
    attesa->scadi();
    EXPECT_EQ(c->titolo, "Preventivo <b>Rossi</b>");
    EXPECT_EQ(titolo()->testo(), "Preventivo <b>Rossi</b> bis");
    EXPECT_TRUE(disegnato(*scheda, "righeChecklist")) << "the checklist draws again after the rollback";
}

// The main window opens the card for the task the navigation names, and Escape on a task gone
// closes it and clears the request.
TEST_F(VistaScheda, LaFinestraApreLaSchedaEDaCancellatoEscLaChiude)
{
    QSettings impostazioni{cartella.filePath("kolva.conf"), QSettings::IniFormat};
    OrologioMinuti orologio{[] { return QDateTime::currentDateTimeUtc(); }};
    new FinestraPrincipale(dati, navigazione, finestra, impostazioni, orologio);
    finestra.resize(1100, 800);
    finestra.show();
    navigazione.impostaSchedaAperta(c->id);
    QCoreApplication::processEvents();
    QPointer<QDialog> foglio = finestra.findChild<QDialog*>("schedaGrande");
    ASSERT_TRUE(foglio);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(foglio));
    auto* carta = foglio->findChild<SchedaGrande*>();
    ASSERT_NE(carta, nullptr);
    EXPECT_EQ(carta->modello().compitoID(), c->id);
    dati.archivio->cancella(c->id);
    EXPECT_TRUE(carta->mostraCancellato());
    // Keys go to the widget with the focus, as they would from a real keyboard, or to the sheet
    // itself if none has it.
    QTest::keyClick(foglio->focusWidget() ? foglio->focusWidget() : foglio.data(), Qt::Key_Escape);
    EXPECT_FALSE(navigazione.schedaAperta().has_value());
    // Deferred deletions normally wait for the event loop, so they are carried out here for the
    // QPointer to turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(foglio.isNull());
}

} // namespace
