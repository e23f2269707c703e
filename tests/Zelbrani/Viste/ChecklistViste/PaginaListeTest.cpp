/*
 * Drives the lists page through its real widgets in a window that is shown and active. A test
 * first puts kits in the store, then calls mostra() to build the page over them, acts on children
 * found by object name, and compares both the widgets and the kits themselves. The fixture holds
 * the window and a pointer to the page, and the finder methods depend on that pointer, so they
 * come after mostra(). The last test builds the whole main window instead, to follow the page's
 * action in and out of the toolbar.
 */
#include "Zelbrani/Viste/ChecklistViste/PaginaListe.h"

#include "Supporto/DatiDiProva.h"
#include "Supporto/Disegnato.h"
#include "Zelbrani/ModelliVista/OrologioMinuti.h"
#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Viste/ChecklistViste/CampoCrescente.h"
#include "Zelbrani/Viste/ChecklistViste/RigaVoceKit.h"
#include "Zelbrani/Viste/FinestraPrincipale.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The window owns the page, and pagina only points at it: null until mostra() has run, and the
// finders below dereference it. As members of the derived class, window and page are destroyed
// before the inherited data they were built on.
class VistaListe : public DatiDiProva {
protected:
    // The look is shared by the whole application, so each test starts by setting it to light,
    // whatever an earlier one left.
    VistaListe() { AspettoApplicazione::applica(Aspetto::chiaro); }

    PaginaListe& mostra()
    {
        finestra.resize(760, 520);
        auto* colonna = new QVBoxLayout(&finestra);
        colonna->setContentsMargins(0, 0, 0, 0);
        pagina = new PaginaListe(dati, &finestra);
        colonna->addWidget(pagina);
        finestra.show();
        finestra.activateWindow();
        // Focus and key presses need an active window. This is an EXPECT because a gtest ASSERT
        // can be used only in a function that returns void.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&finestra));
        return *pagina;
    }

    QAction* azioneNuovo() const { return pagina->findChild<QAction*>("azioneNuovoKit"); }
    QListWidget* elenco() const { return pagina->findChild<QListWidget*>("elencoKit"); }
    // Filters out the rows that are not visible, since findChildren returns hidden ones too. A row
    // counts as visible only when its ancestors are shown as well, so the window must be up.
    QList<RigaVoceKit*> voci() const
    {
        QList<RigaVoceKit*> visibili;
        for (auto* r : pagina->findChildren<RigaVoceKit*>())
            if (r->isVisible())
                visibili.append(r);
        return visibili;
    }
    // Reads the texts from the kit and not from the widgets, so a comparison proves that an edit
    // reached the data.
    QStringList testi(const Kit& kit) const
    {
        QStringList t;
        for (const auto& v : kit.voci())
            t.append(v.testo);
        return t;
    }

    QWidget finestra;
    PaginaListe* pagina = nullptr;
};

TEST_F(VistaListe, OgniParteSiVede)
{
    // The ampersand here and the tags in the next name would change if a widget took them for a
    // shortcut mark or for rich text; the checks below want them exactly as typed.
    const auto valigia = kit("Valigia & borse", {"Spazzolino", "Passaporto", "Caricatore"});
    kit("<b>Trasloco</b>", {});
    auto& p = mostra();
    for (const char* parte : {"elencoKit", "nomeKit", "menuKitCorrente", "vociKit", "rigaNuovaVoce"})
        EXPECT_TRUE(disegnato(p, parte));
    // The empty state is a widget that exists even when there are kits; it is hidden, not absent.
    EXPECT_FALSE(p.findChild<QWidget*>("vuotoKit")->isVisible());
    EXPECT_EQ(elenco()->width(), 230);
    EXPECT_EQ(elenco()->count(), 2);
    EXPECT_EQ(elenco()->item(1)->text(), "<b>Trasloco</b>");
    // The test has selected nothing: the page itself must pick the first kit and show its name and
    // entries.
    EXPECT_TRUE(elenco()->item(0)->isSelected());
    EXPECT_EQ(p.findChild<QLabel*>("nomeKit")->text(), "Valigia & borse");
    EXPECT_EQ(p.findChild<QLabel*>("nomeKit")->textFormat(), Qt::PlainText);
    EXPECT_EQ(voci().size(), 3);
    // The accessible name carries the entry's text, so that the remove buttons of different rows
    // can be told apart without seeing them.
    EXPECT_EQ(voci()[0]->findChild<QToolButton*>("togliVoce")->accessibleName(), "Togli «Spazzolino»");
    EXPECT_EQ(p.windowTitle(), "Liste");
    EXPECT_EQ(valigia->voci().size(), 3u);
    conservaImmagine(p, "paginaListe");
}

TEST_F(VistaListe, SenzaKitLoStatoVuotoEIlSuoPulsanteApreIlNome)
{
    auto& p = mostra();
    for (const char* parte : {"vuotoKit", "vuotoTitolo", "vuotoDescrizione", "vuotoNuovo"})
        EXPECT_TRUE(disegnato(p, parte));
    EXPECT_FALSE(p.findChild<QWidget*>("dettaglioKit")->isVisible());
    EXPECT_EQ(p.findChild<QLabel*>("vuotoTitolo")->text(), "Ancora nessuna lista");
    conservaImmagine(p, "paginaListeVuota");

    // Two ways in, the empty state's button and the action, must open the same question. They are
    // wrapped in std::function because two lambdas have different types and could not share one
    // list.
    for (auto apri : {std::function<void()>([&] { p.findChild<QPushButton*>("vuotoNuovo")->click(); }),
                      std::function<void()>([&] { azioneNuovo()->trigger(); })}) {
        apri();
        auto* domanda = finestra.findChild<QDialog*>("domandaNomeKit");
        ASSERT_NE(domanda, nullptr);
        EXPECT_EQ(domanda->findChild<QLabel*>("titoloAzione")->text(), "Nuova lista");
        EXPECT_EQ(domanda->findChild<QLineEdit*>("nome")->text(), "");
        EXPECT_FALSE(domanda->findChild<QPushButton*>("ok")->isEnabled());
        // Three spaces count as no name, so the button stays off just as with an empty field.
        domanda->findChild<QLineEdit*>("nome")->setText("   ");
        EXPECT_FALSE(domanda->findChild<QPushButton*>("ok")->isEnabled());
        domanda->reject();
        // Runs the pending deletions now; a rejected dialog still waiting for its own would be
        // found again by name in the second round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(p.modello().azione().has_value());
    }
}

TEST_F(VistaListe, UnKitNuovoDiventaCorrenteEUltimo)
{
    kit("Valigia", {});
    auto& p = mostra();
    azioneNuovo()->trigger();
    auto* domanda = finestra.findChild<QDialog*>("domandaNomeKit");
    // Spaces at the ends are dropped and the inner run of three becomes one: "  Kit   mare " is
    // stored as "Kit mare".
    domanda->findChild<QLineEdit*>("nome")->setText("  Kit   mare ");
    domanda->findChild<QPushButton*>("ok")->click();
    ASSERT_EQ(elenco()->count(), 2);
    EXPECT_EQ(elenco()->item(1)->text(), "Kit mare");
    EXPECT_TRUE(elenco()->item(1)->isSelected());
    EXPECT_EQ(p.findChild<QLabel*>("nomeKit")->text(), "Kit mare");
}

TEST_F(VistaListe, EliminareDalMenuChiedePrimaEIlKitSparitoNonSiElimina)
{
    kit("Valigia", {});
    const auto mare = kit("Mare", {});
    auto& p = mostra();
    elenco()->item(1)->setSelected(true);
    EXPECT_EQ(p.findChild<QLabel*>("nomeKit")->text(), "Mare");
    auto* menu = p.findChild<QToolButton*>("menuKitCorrente")->menu();
    // Emitted by hand, so that whatever prepares the entries on opening runs without a popup on
    // the screen.
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 4);
    EXPECT_EQ(menu->actions()[3]->text(), "Elimina la lista…");
    menu->actions()[3]->trigger();
    auto* domanda = finestra.findChild<QMessageBox*>("confermaEliminaKit");
    ASSERT_NE(domanda, nullptr);
    EXPECT_EQ(domanda->text(), "Eliminare «Mare»?");
    // The kit goes away by another route while the question is still open; its text follows at
    // once and is left without a name.
    dati.archivio->eliminaKit(mare);
    EXPECT_EQ(domanda->text(), "Eliminare «»?");
    // Counting restarts after the removal, so a save made by the removal itself is not included:
    // confirming for a kit already gone must save nothing.
    salvataggi = 0;
    domanda->findChild<QPushButton*>("elimina")->click();
    EXPECT_EQ(salvataggi, 0);
    EXPECT_EQ(elenco()->count(), 1);
    EXPECT_EQ(p.findChild<QLabel*>("nomeKit")->text(), "Valigia");
}

TEST_F(VistaListe, LeRigheIncollateEntranoNelKitCorrente)
{
    const auto valigia = kit("Valigia", {"Spazzolino"});
    mostra();
    auto* campo = pagina->findChild<CampoCrescente*>("nuovaVoce");
    campo->setFocus();
    // Three lines: the blank one is dropped and the last is trimmed and its inner spaces reduced,
    // so one entry becomes three. No Return is needed.
    QApplication::clipboard()->setText("Crema\n \n  Occhiali   da sole");
    QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(testi(*valigia), (QStringList{"Spazzolino", "Crema", "Occhiali da sole"}));
    EXPECT_EQ(campo->testo(), "");
    EXPECT_EQ(voci().size(), 3);
}

TEST_F(VistaListe, UnaVoceSvuotataEInviataTornaComEra)
{
    const auto valigia = kit("Valigia", {"Spazzolino"});
    mostra();
    auto* campo = voci()[0]->findChild<QLineEdit*>("testoVoce");
    // Emptying the text is not a way to delete: Return puts the stored text back, and removal
    // takes the button pressed below.
    campo->setText("  ");
    QTest::keyClick(campo, Qt::Key_Return);
    EXPECT_EQ(campo->text(), "Spazzolino");
    voci()[0]->findChild<QToolButton*>("togliVoce")->click();
    EXPECT_TRUE(valigia->voci().empty());
}

TEST_F(VistaListe, TogliereLaSceltaMostraESegnaIlPrimo)
{
    kit("Valigia", {});
    kit("Mare", {});
    auto& p = mostra();
    elenco()->item(1)->setSelected(true);
    // With no selection left the page must fall back to the first kit in both places, the marked
    // row and the detail, and not stay on "Mare".
    elenco()->clearSelection();
    EXPECT_TRUE(elenco()->item(0)->isSelected());
    EXPECT_EQ(p.findChild<QLabel*>("nomeKit")->text(), "Valigia");
}

TEST_F(VistaListe, IlTestoNelCampoRestaCambiandoKitEVaAlCorrente)
{
    const auto valigia = kit("Valigia", {});
    const auto mare = kit("Mare", {});
    mostra();
    auto* campo = pagina->findChild<CampoCrescente*>("nuovaVoce");
    campo->setFocus();
    QTest::keyClicks(campo, "Telo");
    // The kit changes between typing and Return. The text stays in the field and goes to the kit
    // that is current when it is sent, so "Telo" lands in "Mare" and "Valigia" stays empty.
    elenco()->item(1)->setSelected(true);
    EXPECT_EQ(campo->testo(), "Telo");
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_Return);
    EXPECT_TRUE(valigia->voci().empty());
    EXPECT_EQ(testi(*mare), QStringList{"Telo"});
}

TEST_F(VistaListe, LeParoleSeguonoLInterruttoreSubito)
{
    mostra();
    EXPECT_EQ(azioneNuovo()->text(), "Nuova lista…");
    // Switched while the page is already on screen, so the words must change in place, with no
    // rebuilding of the page and no events processed in between.
    dati.vista->impostaStrumentiFotoVideo(true);
    EXPECT_EQ(azioneNuovo()->text(), "Nuovo kit…");
    EXPECT_EQ(azioneNuovo()->toolTip(), "Crea un kit nuovo");
    EXPECT_EQ(pagina->windowTitle(), "Kit attrezzatura");
    EXPECT_EQ(pagina->findChild<QLabel*>("vuotoTitolo")->text(), "Ancora nessun kit");
}

TEST_F(VistaListe, IFondiDelleVociSeguonoIlCambioDiAspetto)
{
    kit("Valigia", {"Spazzolino"});
    auto& p = mostra();
    AspettoApplicazione::applica(Aspetto::scuro);
    // Same widget for both switches. The expected colour is read from the application palette
    // after each one, so a background that kept its first colour, or followed only one change,
    // fails.
    const QWidget* fondoVoci = p.findChild<QScrollArea*>("scorrimentoVoci")->widget();
    EXPECT_EQ(fondoVoci->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(p.findChild<QWidget*>("rigaNuovaVoce")->palette().color(QPalette::Window),
              Tema::colore(Materiale::regolare));
    AspettoApplicazione::applica(Aspetto::chiaro);
    EXPECT_EQ(fondoVoci->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Base));
}

// The page on the main window's stack lends its button to the toolbar while it shows.
TEST_F(DatiDiProva, LaPaginaDelleListeNellaFinestraPrestaIlSuoPulsante)
{
    QMainWindow finestra;
    QSettings impostazioni{cartella.filePath("kolva.conf"), QSettings::IniFormat};
    OrologioMinuti orologio{[] { return QDateTime::currentDateTimeUtc(); }};
    new FinestraPrincipale(dati, navigazione, finestra, impostazioni, orologio);
    finestra.resize(980, 680);
    finestra.show();
    navigazione.impostaPercorso({Navigazione::Pagina::liste()});
    QCoreApplication::processEvents();
    auto* pagina = finestra.findChild<QStackedWidget*>("pilaPagine")->currentWidget();
    ASSERT_NE(qobject_cast<PaginaListe*>(pagina), nullptr);
    auto* barra = finestra.findChild<QToolBar*>("barraPrincipale");
    // The action is a child of the page and the toolbar only borrows it, so the checks look for
    // this very pointer among the toolbar's actions.
    auto* azione = pagina->findChild<QAction*>("azioneNuovoKit");
    EXPECT_TRUE(barra->actions().contains(azione));
    EXPECT_TRUE(barra->widgetForAction(azione)->isVisible());
    // An empty path leaves the page, and no events are processed before the check: the action must
    // be gone from the toolbar as soon as the call returns.
    navigazione.impostaPercorso({});
    EXPECT_FALSE(barra->actions().contains(azione));
}

} // namespace
