/*
 * Exercises the checklist section of one task inside a shown, active window. Tests prepare the
 * task through the store and the navigation, build the section with mostra(), then type, paste,
 * click and drag, and check the task object as well as the widgets. Rows that come from linked
 * kits and the task's own rows stand in the same column but behave differently, since only the
 * task's own can be renamed or deleted. Rows removed from the task may outlive the change as
 * widgets until deferred deletions run, which matters wherever rows are counted.
 */
#include "Zelbrani/Viste/ChecklistViste/SezioneChecklist.h"

#include "Supporto/DatiDiProva.h"
#include "Supporto/Disegnato.h"
#include "Supporto/Finche.h"
#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Viste/ChecklistViste/CampoCrescente.h"
#include "Zelbrani/Viste/ChecklistViste/RigaDellaChecklist.h"
#include "Zelbrani/Viste/ChecklistViste/RigheRiordinabili.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The window owns the section; sezione is null until mostra() has run, and campo() and righe()
// dereference it.
class VistaChecklist : public DatiDiProva {
protected:
    VistaChecklist() { AspettoApplicazione::applica(Aspetto::chiaro); }

    SezioneChecklist& mostra(const std::shared_ptr<Compito>& c)
    {
        finestra.resize(560, 520);
        auto* colonna = new QVBoxLayout(&finestra);
        // The section is given the task's id, not the object, while the tests go on reading their
        // own pointer; the two must lead to the same task for the checks to hold.
        sezione = new SezioneChecklist(dati, navigazione, c->id, &finestra);
        colonna->addWidget(sezione);
        // The stretch takes the spare height, so the section is not spread over the whole 520
        // pixels of the window.
        colonna->addStretch(1);
        finestra.show();
        finestra.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&finestra));
        return *sezione;
    }

    CampoCrescente* campo() const { return sezione->findChild<CampoCrescente*>("nuovaRiga"); }
    // Unfiltered: hidden rows and rows waiting to be deleted are included, so a count after a
    // removal is right only once deferred deletions have been sent.
    QList<RigaDellaChecklist*> righe() const { return sezione->findChildren<RigaDellaChecklist*>(); }

    static QStringList testi(const Compito& c)
    {
        QStringList t;
        for (const auto& r : c.checklist())
            t.append(r.testo);
        return t;
    }

    QWidget finestra;
    SezioneChecklist* sezione = nullptr;
};

TEST_F(VistaChecklist, OgniParteSiVede)
{
    dati.vista->impostaStrumentiFotoVideo(true);
    const auto c = compito("Attrezzatura");
    // The two linked kits hold four entries, but "Batterie" and "batterie" differ only in case and
    // make one row. With the task's own row that gives four: Batterie, Eliche, Cavalletto, Scheda
    // di riserva. One is ticked, hence "1 di 4"; "Inverno" is not linked and adds nothing.
    navigazione.collegaKit(c->id, kit("Drone", {"Batterie", "Eliche"}));
    navigazione.collegaKit(c->id, kit("Foto & video", {"batterie", "Cavalletto"}));
    kit("Inverno", {"Guanti"});
    dati.archivio->aggiungiRighe(c->id, {"Scheda di riserva"});
    dati.archivio->spuntaRiga(c->id, c->checklist().back().id, true);
    auto& s = mostra(c);
    for (const char* parte :
         {"intestazioneChecklist", "sceltaKit", "chipScelta", "righeChecklist", "rigaNuova", "menuKit", "salvaCome"})
        EXPECT_TRUE(disegnato(s, parte));
    EXPECT_FALSE(s.findChild<QWidget*>("piedeChecklist")->isVisible());
    EXPECT_EQ(s.findChild<QLabel*>("intestazioneChecklist")->text(), "Checklist · 1 di 4");
    conservaImmagine(s, "sezioneChecklist");
}

TEST_F(VistaChecklist, SenzaRigheIlPiedeMaNienteSalvaCome)
{
    auto& s = mostra(compito("Valigia"));
    EXPECT_TRUE(disegnato(s, "piedeChecklist"));
    EXPECT_TRUE(disegnato(s, "rigaNuova"));
    EXPECT_TRUE(disegnato(s, "menuKit"));
    // With no rows there is nothing to save as a kit, so this button is hidden while the field for
    // a new row stays.
    EXPECT_FALSE(s.findChild<QWidget*>("salvaCome")->isVisible());
    EXPECT_FALSE(s.findChild<QWidget*>("sceltaKit")->isVisible());
    EXPECT_FALSE(s.findChild<QWidget*>("righeChecklist")->isVisible());
    conservaImmagine(s, "sezioneChecklistVuota");
}

TEST_F(VistaChecklist, UnIncollaDiPiuRigheLeAggiungeSubitoESvuotaIlCampo)
{
    const auto c = compito("Valigia");
    mostra(c);
    campo()->setFocus();
    // Four lines, the second empty: three rows come out, trimmed and in the order pasted, without
    // a Return.
    QApplication::clipboard()->setText("Spazzolino\n\n  Caricatore  \nPassaporto");
    QTest::keyClick(campo(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(testi(*c), (QStringList{"Spazzolino", "Caricatore", "Passaporto"}));
    EXPECT_EQ(campo()->testo(), "");
    EXPECT_TRUE(campo()->hasFocus());
    EXPECT_EQ(righe().size(), 3);
}

TEST_F(VistaChecklist, InvioConSoliSpaziNonAggiungeESvuota)
{
    const auto c = compito("Valigia");
    mostra(c);
    campo()->setFocus();
    QTest::keyClicks(campo(), "   ");
    // Taken after the typing, so the comparison measures only what Return does.
    const int prima = salvataggi;
    QTest::keyClick(campo(), Qt::Key_Return);
    EXPECT_EQ(salvataggi, prima);
    EXPECT_EQ(campo()->testo(), "");
    QTest::keyClicks(campo(), "Crema");
    QTest::keyClick(campo(), Qt::Key_Return);
    EXPECT_EQ(testi(*c), QStringList{"Crema"});
    EXPECT_EQ(campo()->testo(), "");
    EXPECT_TRUE(campo()->hasFocus());
}

TEST_F(VistaChecklist, SenzaArchivioIlCampoSiSvuotaLoStesso)
{
    const auto c = compito("Valigia");
    mostra(c);
    // Only the navigation's pointer is dropped, and only after the section is built. Sending must
    // cope with null: nothing is added, yet the field is emptied.
    navigazione.archivio = nullptr;
    campo()->setFocus();
    QTest::keyClicks(campo(), "Crema");
    QTest::keyClick(campo(), Qt::Key_Return);
    EXPECT_EQ(campo()->testo(), "");
    EXPECT_TRUE(c->checklist().empty());
}

TEST_F(VistaChecklist, LeRigheDeiKitNonHannoCampoNeCancella)
{
    const auto c = compito("Attrezzatura");
    navigazione.collegaKit(c->id, kit("Drone", {"Batterie"}));
    dati.archivio->aggiungiRighe(c->id, {"Mia"});
    mostra(c);
    const auto tutte = righe();
    // The row from the kit comes first and the task's own second. In the kit's row the field and
    // the button are not created at all, so the lookup gives null and not a hidden widget.
    ASSERT_EQ(tutte.size(), 2);
    EXPECT_EQ(tutte[0]->findChild<QLineEdit*>("testoRiga"), nullptr);
    EXPECT_EQ(tutte[0]->findChild<QToolButton*>("eliminaRiga"), nullptr);
    EXPECT_NE(tutte[1]->findChild<QLineEdit*>("testoRiga"), nullptr);
    EXPECT_NE(tutte[1]->findChild<QToolButton*>("eliminaRiga"), nullptr);
}

TEST_F(VistaChecklist, RinominareAVuotoRimetteIlTestoEIlCampoRestaAlSuoPosto)
{
    const auto c = compito("Valigia");
    dati.archivio->aggiungiRighe(c->id, {"Spazzolino", "Crema"});
    mostra(c);
    // Both pointers are used again after the rename, which works only because a row that stays
    // keeps its widget. Were it replaced, a field being edited would lose its focus and cursor.
    auto* riga = righe()[0];
    auto* testo = riga->findChild<QLineEdit*>("testoRiga");
    testo->setText("   ");
    QTest::keyClick(testo, Qt::Key_Return);
    EXPECT_EQ(testo->text(), "Spazzolino");
    testo->setText(" Spazzolino   nuovo ");
    QTest::keyClick(testo, Qt::Key_Return);
    EXPECT_EQ(testi(*c), (QStringList{"Spazzolino nuovo", "Crema"}));
    EXPECT_EQ(righe()[0], riga) << "a row kept keeps its widget";
    EXPECT_EQ(testo->text(), "Spazzolino nuovo");
}

TEST_F(VistaChecklist, SpuntaEToglieDallaRiga)
{
    const auto c = compito("Valigia");
    dati.archivio->aggiungiRighe(c->id, {"Spazzolino"});
    mostra(c);
    // The only row is ticked, so the whole task becomes done, and the navigation remembers the
    // tick as recent.
    righe()[0]->findChild<QToolButton*>("spuntaRiga")->click();
    EXPECT_TRUE(c->fatto);
    EXPECT_TRUE(navigazione.spuntaRecente().has_value());
    EXPECT_EQ(sezione->findChild<QLabel*>("intestazioneChecklist")->text(), "Checklist · 1 di 1");
    righe()[0]->findChild<QToolButton*>("eliminaRiga")->click();
    EXPECT_TRUE(c->checklist().empty());
    // righe() also lists rows whose deletion is only posted, so they must be deleted before the
    // count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(righe().isEmpty());
}

TEST_F(VistaChecklist, ChipEVoceDelMenuSegnanoIlKitCollegatoEPremerliLoStacca)
{
    dati.vista->impostaStrumentiFotoVideo(true);
    const auto drone = kit("Drone & Co", {"Batterie"});
    const auto c = compito("gear");
    mostra(c);
    // Looks the chip up afresh on each call, since linking or unlinking may replace the button; a
    // pointer kept across a click could be out of date.
    auto chip = [&]() -> QPushButton* {
        for (auto* b : sezione->findChildren<QPushButton*>("chipKit"))
            if (b->isVisible())
                return b;
        return nullptr;
    };
    ASSERT_NE(chip(), nullptr);
    // In a button's text a single ampersand marks a shortcut key, so "Drone & Co" is written with
    // two to show one.
    EXPECT_EQ(chip()->text(), "Drone && Co");
    chip()->click();
    EXPECT_EQ(c->kitCollegati(), std::vector<QUuid>{drone->id});
    EXPECT_EQ(chip()->text(), "✓ Drone && Co");

    auto* menu = sezione->findChild<QMenu*>("vociKit");
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), "✓ Drone && Co");
    // The entry is a toggle like the chip: the chip made the link, the menu undoes it, and the
    // chip must lose its tick as well.
    menu->actions()[0]->trigger();
    EXPECT_TRUE(c->kitCollegati().empty());
    EXPECT_EQ(chip()->text(), "Drone && Co");
}

TEST_F(VistaChecklist, SalvaComeRestaSpentoFinoAUnNome)
{
    const auto c = compito("Valigia");
    dati.archivio->aggiungiRighe(c->id, {"Spazzolino"});
    mostra(c);
    sezione->findChild<QPushButton*>("salvaCome")->click();
    auto* domanda = finestra.findChild<QDialog*>("domandaSalvaCome");
    ASSERT_NE(domanda, nullptr);
    auto* salva = domanda->findChild<QPushButton*>("salva");
    auto* nome = domanda->findChild<QLineEdit*>("nomeKit");
    EXPECT_FALSE(salva->isEnabled());
    // Spaces and a tab are still no name. The name with text in it is accepted and stored trimmed,
    // " Mare " as "Mare".
    nome->setText("  \t ");
    EXPECT_FALSE(salva->isEnabled());
    nome->setText(" Mare ");
    EXPECT_TRUE(salva->isEnabled());
    salva->click();
    ASSERT_EQ(dati.archivio->kitOrdinati().size(), 1u);
    EXPECT_EQ(dati.archivio->kitOrdinati().front()->nome, "Mare");
}

TEST_F(VistaChecklist, TrascinareRiordinaTramiteLaColonnaDiRighe)
{
    const auto c = compito("Valigia");
    dati.archivio->aggiungiRighe(c->id, {"A", "B", "C"});
    mostra(c);
    auto* colonna = sezione->findChild<RigheRiordinabili*>("righeChecklist");
    const auto& viste = colonna->righe();
    // Destinations are the gaps between rows, 0 above the first to 3 below the last. Just inside
    // the top of A gives 0, the bottom edge of B gives 2, and a point 20 pixels under C is held at
    // 3.
    EXPECT_EQ(colonna->destinazioneA(viste[0]->geometry().top() + 1), 0);
    EXPECT_EQ(colonna->destinazioneA(viste[1]->geometry().bottom()), 2);
    EXPECT_EQ(colonna->destinazioneA(viste[2]->geometry().bottom() + 20), 3);
    // Stands in for the mouse drag. The gap is counted with the moved row still in place: row 0 to
    // gap 3 puts A after C, giving B, C, A.
    emit colonna->spostate({0}, 3);
    EXPECT_EQ(testi(*c), (QStringList{"B", "C", "A"}));
}

} // namespace
