/*
 * Exercises the Settings sections for the photo and video tools, the project view and the clean-up
 * of done tasks, checking that what the user does reaches the stored preferences and the notes
 * shown. The tests stand on the SezioniProva fixture; ModelliProva adds three templates and turns
 * the tools on before the window opens. Controls are driven with clicks, keys and picker choices,
 * and the results are read from dati->vista and from the widgets. The mirror test runs on the real
 * store, because with test data there is no mirror whose passes could be counted.
 */
#include "Sezioni.h"

#include "Zelbrani/Viste/Impostazioni/RigaModello.h"
#include "Zelbrani/Viste/Impostazioni/SezioneStrumenti.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

const QString notaAccesi = "Quando aggiungi puoi scegliere Task, Foto o Video (Ctrl+1, Ctrl+2, Ctrl+3). Foto e Video "
                           "diventano lavori con date di riprese e consegna e fasi da un modello. Spegnendo, i lavori "
                           "restano progetti normali e non perdi niente.";
const QString notaSpenti =
    "Quando aggiungi potrai scegliere Task, Foto o Video. Foto e Video diventano lavori con date "
    "di riprese e consegna e fasi da un modello. Spento, Kolva è il task manager di sempre.";

TEST_F(SezioniProva, GliStrumentiMostranoLeAltreRigheSoloSeAccesi)
{
    apri(diProva());
    auto* interruttore = trova<QCheckBox>("strumentiFotoVideo");
    auto* altre = trova("altreRigheStrumenti");
    const struct {
        bool accesi;
        QString nota;
    } casi[] = {{false, notaSpenti}, {true, notaAccesi}, {false, notaSpenti}};
    // The toggle is clicked only when it differs from the row, so the first row checks the
    // starting state untouched and the other two check a change each way.
    for (const auto& c : casi) {
        if (interruttore->isChecked() != c.accesi)
            interruttore->click();
        EXPECT_EQ(dati->vista->strumentiFotoVideo(), c.accesi);
        EXPECT_EQ(nota("notaStrumenti"), c.nota);
        EXPECT_EQ(altre->isVisible(), c.accesi);
    }
    // The table ends with the tools off; they go on again so that the reminder picker and the
    // template notes can be seen.
    interruttore->click();
    auto* sollecito = trova<QComboBox>("sollecitoPagamenti");
    ASSERT_EQ(sollecito->count(), 6);
    EXPECT_EQ(sollecito->itemText(0), "dopo 14 giorni");
    EXPECT_EQ(sollecito->currentText(), "dopo 30 giorni") << "nothing stored";
    // The last of six rows stores a number of days, 90, and not the row's index.
    scegli(sollecito, 5);
    EXPECT_EQ(dati->vista->sollecitoPagamenti(), 90);
    EXPECT_TRUE(trova("notaModelli")->isVisible()) << "no own templates";
    EXPECT_TRUE(trova("notaSollecito")->isVisible());
    // Runs whatever the clicks may have queued, which has to go through with no scadenze object
    // there.
    QCoreApplication::processEvents();
    EXPECT_FALSE(dati->scadenze) << "with test data there is no mirror to ask";
}

TEST_F(SezioniProva, GliStrumentiChiedonoUnPassoDelloSpecchioAOgniCambio)
{
    Dati& d = vera();
    ASSERT_TRUE(d.scadenze);
    int passi = 0;
    // A clock that counts its readings. A pass reads it once, so passi counts passes, as the
    // expected 1 and then 2 below rely on.
    d.scadenze->orologio = [&passi] {
        ++passi;
        return QDateTime(QDate(2026, 3, 13), QTime(9, 0), Qt::UTC);
    };
    apri(d);
    QTest::qWait(200); // the start-up's own passes, bridge and sharing included
    // Passes from the start-up are dropped here, so what is counted afterwards comes from the
    // toggle alone.
    passi = 0;
    auto* interruttore = trova<QCheckBox>("strumentiFotoVideo");
    interruttore->click();
    // Still 0 right after the click: the request is queued, and the pass needs processEvents() to
    // run.
    EXPECT_EQ(passi, 0) << "the pass runs from the main loop";
    QCoreApplication::processEvents();
    EXPECT_EQ(passi, 1);
    interruttore->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(passi, 2);
    EXPECT_FALSE(d.vista->strumentiFotoVideo());
}

// Makes a template whose steps are named by index: 3 gives "Fase 0", "Fase 1" and "Fase 2", and 0
// gives a template with no steps.
ModelloLavoro modello(const char* id, const char* nome, int passi)
{
    ModelloLavoro m{QString::fromLatin1(id), QString::fromUtf8(nome), {}};
    for (int i = 0; i < passi; ++i)
        m.passi.push_back(PassoModello{QStringLiteral("Fase %1").arg(i), std::nullopt, 0, false});
    return m;
}

class ModelliProva : public SezioniProva {
protected:
    void SetUp() override
    {
        // The preferences are set before apri(), so the window is built with the rows already
        // there. The step counts 1, 3 and 0 cover the singular, the plural and the empty template.
        diProva().vista->impostaModelliMiei(
            {modello("a", "Matrimonio", 1), modello("b", "Ritratto", 3), modello("c", "Vuoto", 0)});
        dati->vista->impostaStrumentiFotoVideo(true);
        apri(*dati);
    }
    // Looked up at each call, because saving or deleting a template can replace the row widgets
    // and a kept pointer could dangle. The tests use the index as the template's place in the
    // list.
    QList<RigaModello*> righe() const { return finestra->findChildren<RigaModello*>(); }
    // Reads the stored names and not the fields, so text typed but not saved does not appear here.
    std::vector<QString> nomi() const
    {
        std::vector<QString> n;
        for (const ModelloLavoro& m : dati->vista->modelliMiei())
            n.push_back(m.nome);
        return n;
    }
};

TEST_F(ModelliProva, UnaRigaPerModelloConIPassi)
{
    ASSERT_EQ(righe().size(), 3);
    EXPECT_FALSE(trova("notaModelli")->isVisible());
    // Only one step takes the singular; zero is worded as a plural.
    const char* passi[] = {"1 passo", "3 passi", "0 passi"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(righe()[i]->findChild<QLabel*>(QStringLiteral("passiModello"))->text(), passi[i]);
        auto* cestino = righe()[i]->findChild<QToolButton*>(QStringLiteral("eliminaModello"));
        EXPECT_EQ(cestino->property("icona").toString(), "trash");
        EXPECT_EQ(cestino->toolTip(), "Elimina il modello");
    }
    EXPECT_EQ(righe()[0]->findChild<QToolButton*>(QStringLiteral("eliminaModello"))->accessibleName(),
              "Elimina il modello «Matrimonio»");
}

TEST_F(ModelliProva, IlNomeSiSalvaConInvioTagliato)
{
    auto* campo = righe()[0]->findChild<QLineEdit*>(QStringLiteral("nomeModello"));
    EXPECT_EQ(campo->text(), "Matrimonio");
    // Spaces at both ends and a newline, all of which must be gone from the stored name, while the
    // spaces between the words stay.
    campo->setText(QStringLiteral("  Nozze in villa \n"));
    EXPECT_EQ(nomi()[0], "Matrimonio") << "nothing stored without Return";
    QTest::keyClick(campo, Qt::Key_Return);
    EXPECT_EQ(nomi()[0], "Nozze in villa");
    // Found again after the save, since the row that held the earlier field may have been rebuilt.
    campo = righe()[0]->findChild<QLineEdit*>(QStringLiteral("nomeModello"));
    EXPECT_EQ(campo->text(), "Nozze in villa") << "the field takes the stored name";
    EXPECT_EQ(righe()[0]->findChild<QToolButton*>(QStringLiteral("eliminaModello"))->accessibleName(),
              "Elimina il modello «Nozze in villa»");

    // Trimmed, this is empty, so the old name stays stored and the field is not put back to it.
    campo->setText(QStringLiteral("   "));
    QTest::keyClick(campo, Qt::Key_Return);
    EXPECT_EQ(nomi()[0], "Nozze in villa") << "a blank name changes nothing";
    EXPECT_EQ(campo->text(), "   ") << "the field keeps what was typed";
    // Trimmed, this equals the stored name. The spaces left in the field show that nothing was
    // saved, as a save would have put the stored name there.
    campo->setText(QStringLiteral(" Nozze in villa "));
    QTest::keyClick(campo, Qt::Key_Return);
    EXPECT_EQ(campo->text(), " Nozze in villa ") << "the same name trimmed stores nothing";
}

TEST_F(ModelliProva, LEliminazioneSiConfermaOSiAnnulla)
{
    auto* sezione = trova<SezioneStrumenti>("sezioneStrumenti");
    righe()[1]->findChild<QToolButton*>(QStringLiteral("eliminaModello"))->click();
    // The question does not block: click() has already returned, so the test can read the box and
    // answer it.
    QMessageBox* domanda = sezione->conferma();
    ASSERT_TRUE(domanda);
    EXPECT_EQ(domanda->text(), "Eliminare il modello «Ritratto»?");
    EXPECT_EQ(domanda->informativeText(), "I lavori che lo hanno usato restano come sono.");
    // Checked before the id is read, since there may be no template waiting to be deleted.
    ASSERT_TRUE(sezione->daEliminare());
    EXPECT_EQ(sezione->daEliminare()->id, "b");
    domanda->button(QMessageBox::Cancel)->click();
    EXPECT_FALSE(sezione->daEliminare());
    EXPECT_EQ(nomi().size(), 3u);

    righe()[1]->findChild<QToolButton*>(QStringLiteral("eliminaModello"))->click();
    // reject() is what Esc does in a Qt dialog, so leaving without pressing a button must also
    // forget the template.
    sezione->conferma()->reject();
    EXPECT_FALSE(sezione->daEliminare()) << "closed any other way";
    EXPECT_EQ(nomi().size(), 3u);

    righe()[1]->findChild<QToolButton*>(QStringLiteral("eliminaModello"))->click();
    auto* elimina = sezione->conferma()->findChild<QPushButton*>(QStringLiteral("eliminaIlModello"));
    ASSERT_TRUE(elimina);
    EXPECT_EQ(elimina->text(), "Elimina il modello");
    // The button is a custom one, so it is found by name, and its role is checked because it marks
    // the choice as destructive.
    EXPECT_EQ(sezione->conferma()->buttonRole(elimina), QMessageBox::DestructiveRole);
    elimina->click();
    // Only the middle template goes, and the others keep their order.
    EXPECT_EQ(nomi(), (std::vector<QString>{"Matrimonio", "Vuoto"}));
    EXPECT_EQ(righe().size(), 2);
    EXPECT_FALSE(sezione->daEliminare());
}

TEST_F(SezioniProva, LaVistaDeiProgettiELaPulizia)
{
    apri(diProva());
    auto* perProgetto = trova<QCheckBox>("perProgetto");
    EXPECT_TRUE(perProgetto->isChecked()) << "on unless stored off";
    const struct {
        bool proprio;
        QString nota;
    } viste[] = {
        {false, "Per mese o per urgenza, colori e note valgono uguali per tutti i progetti."},
        {true,
         "Per mese o per urgenza, colori e note si scelgono progetto per progetto, dal pulsante «Vista» o dal "
         "menu Vista."},
    };
    // The toggle starts on, so the first click turns it off and the second on again; the rows of
    // viste must stay in that order.
    for (const auto& v : viste) {
        perProgetto->click();
        EXPECT_EQ(dati->vista->perProgetto(), v.proprio);
        EXPECT_EQ(nota("notaVistaProgetti"), v.nota);
    }
    auto* colore = trova<QComboBox>("modoColore");
    ASSERT_EQ(colore->count(), 4);
    EXPECT_EQ(colore->itemText(3), "Cerchio della spunta colorato");
    scegli(colore, 1);
    EXPECT_EQ(dati->vista->modoColore(), ModoColore::barra);

    auto* pulizia = trova<QComboBox>("cancellaFattiDopo");
    EXPECT_EQ(pulizia->currentText(), "1 settimana");
    // The picker starts on row 0, so "never" comes first and both choices are real changes.
    const struct {
        int riga;
        CancellaFattiDopo scelta;
        QString nota;
    } puliture[] = {
        {1, CancellaFattiDopo::mai, "I task fatti restano finché non li cancelli tu."},
        {0, CancellaFattiDopo::unaSettimana,
         "Un task spuntato si cancella da solo dopo una settimana, per sempre. I promemoria in Promemoria restano, "
         "spuntati."},
    };
    for (const auto& p : puliture) {
        scegli(pulizia, p.riga);
        EXPECT_EQ(dati->vista->cancellaFattiDopo(), p.scelta);
        EXPECT_EQ(nota("notaPulizia"), p.nota);
    }
}

} // namespace
