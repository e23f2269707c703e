/*
 * Checks the panel that edits one task: when each field reaches the store, which sections show for
 * which state, and whether long text fits the column. The fixture prepares a project and a task
 * that is due tomorrow and has been waited on for six days, but leaves the panel unbuilt, so a
 * test can alter the task first and then call apri(). From there input goes to widgets found by
 * object name, and results are read from the shared task object, the store, the navigation or a
 * count of close requests. Edits are held in the fields until focus leaves, Return or Escape is
 * pressed, or the panel is hidden.
 */
#include "Zelbrani/Viste/DettaglioProgetto/PannelloCompito.h"

#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Viste/Modulo/RigaPulsanti.h"
#include "Zelbrani/Viste/RigaCompito/ModificatoreMail.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimeZone>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A fixed present makes the relative texts exact: a due date one day on reads as "domani", and a
// wait begun six days back reads as "Da 6 giorni".
const QDateTime adesso = QDateTime(QDate(2026, 3, 13), QTime(10, 0), QTimeZone("Europe/Rome")).toUTC();

// Does nothing unless KOLVA_PNG is set. The folder it names must already exist, since QImage::save
// creates none, and the result of saving is not checked.
void salvaPng(const QImage& immagine, const char* nome)
{
    if (const QByteArray dove = qgetenv("KOLVA_PNG"); !dove.isEmpty())
        immagine.save(QString::fromUtf8(dove) + "/" + nome);
}

// A panel in a window of its own, on a store in memory whose saves can be made to fail.
class PannelloVista : public ::testing::Test {
protected:
    // Only data and an empty layout are made here. The project name holds an ampersand and tags
    // and the title holds %1, so that text treated as markup, mnemonic or pattern would show up in
    // the checks.
    PannelloVista()
    {
        AspettoApplicazione::applica(Aspetto::chiaro);
        dati.archivio->orologio = [] { return adesso; };
        dati.archivio->calendario = [] { return Calendario(QTimeZone("Europe/Rome")); };
        // The navigation borrows the store through a raw pointer. Requests confirmed there, such
        // as the wait for a person, need it to reach the task.
        navigazione.archivio = dati.archivio.get();
        progetto = dati.archivio->nuovoProgetto("Matrimonio & <b>Rossi</b>", {}, "#2F7DE1", std::nullopt);
        compito =
            dati.archivio->aggiungi("Preventivo %1", progetto, adesso.addDays(1), false, "nota", Provenienza::mac);
        dati.archivio->aspetta(compito->id, "Anna", adesso.addDays(-6));
        new QVBoxLayout(&finestra);
        // Without margins the panel is exactly as wide as the window, so a width passed to apri()
        // is the panel's width.
        finestra.layout()->setContentsMargins(0, 0, 0, 0);
    }

    // Must run before trova() or mostrato(), which read through pannello, null until then. It also
    // waits for the window to be active, because focus changes are what make several fields write.
    PannelloCompito& apri(bool soloDettagli = false, int larghezza = 300)
    {
        // The close callback only counts, so the panel stays in place after asking to close and
        // its task can still be inspected.
        pannello = new PannelloCompito(
            dati, navigazione, compito->id, [this] { ++chiusure; }, soloDettagli, &finestra);
        finestra.layout()->addWidget(pannello);
        finestra.resize(larghezza, 900);
        finestra.show();
        finestra.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&finestra));
        return *pannello;
    }
    template <class T>
    T* trova(const char* nome) const
    {
        return pannello->findChild<T*>(nome);
    }
    // A name that finds no widget counts as not shown, so a section left out and a section hidden
    // give the same answer. Visibility is taken relative to the panel, not the screen.
    bool mostrato(const char* nome) const
    {
        auto* w = trova<QWidget>(nome);
        return w && w->isVisibleTo(pannello);
    }

    QTemporaryDir cartella;
    Dati dati{{"kolva", "--dati-prova"}, Dati::Ambiente{cartella.path(), {}, {}, nullptr, nullptr}};
    Navigazione navigazione;
    std::shared_ptr<Progetto> progetto;
    std::shared_ptr<Compito> compito;
    QWidget finestra;
    // The window owns the panel; the QPointer turns null by itself if the panel is destroyed.
    QPointer<PannelloCompito> pannello;
    int chiusure = 0;
};

TEST_F(PannelloVista, IlFocoCheEsceDalTitoloLoScrive)
{
    apri();
    auto* titolo = trova<QTextEdit>("titolo");
    ASSERT_TRUE(titolo);
    EXPECT_EQ(titolo->toPlainText(), "Preventivo %1");
    titolo->setFocus();
    titolo->selectAll();
    // While the typing goes on, the task must keep its old title. Moving the focus to another
    // field is what writes it, with the blanks at both ends removed.
    QTest::keyClicks(titolo, "  Preventivo firmato ");
    EXPECT_EQ(compito->titolo, "Preventivo %1");
    trova<QComboBox>("colore")->setFocus();
    EXPECT_EQ(compito->titolo, "Preventivo firmato");
}

// Another window coming to the front also takes the focus from the field, but the user has not
// left it: nothing is written yet, and the field is still the one the window will focus on its
// return. Hiding the panel then ends the edit and writes it.
TEST_F(PannelloVista, UnaFinestraDavantiNonELasciareIlCampo)
{
    apri();
    auto* nota = trova<QPlainTextEdit>("nota");
    nota->setFocus();
    nota->moveCursor(QTextCursor::End);
    QTest::keyClicks(nota, " e altro");
    QWidget altra;
    altra.show();
    altra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&altra));
    EXPECT_EQ(compito->nota, "nota");
    // focusWidget() on the window answers even while the window is inactive, when hasFocus() on
    // the field would be false.
    EXPECT_EQ(finestra.focusWidget(), nota);
    pannello->hide();
    EXPECT_EQ(compito->nota, "nota e altro");
}

TEST_F(PannelloVista, InvioNelTitoloScriveSenzaAndareACapo)
{
    apri();
    auto* titolo = trova<QTextEdit>("titolo");
    titolo->setFocus();
    titolo->moveCursor(QTextCursor::End);
    QTest::keyClicks(titolo, "!");
    // In a QTextEdit, Return normally starts a new paragraph. Here it must write the title
    // instead, so both the task and the field are checked for a line break that should not be
    // there.
    QTest::keyClick(titolo, Qt::Key_Return);
    EXPECT_EQ(compito->titolo, "Preventivo %1!");
    EXPECT_EQ(titolo->toPlainText(), "Preventivo %1!");
}

// Escape closes the panel but does not discard: the name being typed has to be in the task, and
// the close asked for once.
TEST_F(PannelloVista, EscChiudeDopoAverScritto)
{
    apri();
    auto* aspettoDa = trova<QLineEdit>("aspettoDa");
    aspettoDa->setFocus();
    aspettoDa->selectAll();
    QTest::keyClicks(aspettoDa, "Luca");
    QTest::keyClick(aspettoDa, Qt::Key_Escape);
    EXPECT_EQ(chiusure, 1);
    EXPECT_EQ(compito->aspettoDa, "Luca");
}

// Hiding the panel writes what it edits: the whole form its title, note and party; the details
// alone the party only, since the large card edits title and note itself and the party typed in
// the panel must survive the card.
struct CasoNascosto {
    const char* nome;
    bool soloDettagli;
    const char* titoloDopo;
    const char* notaDopo;
    // GoogleTest calls this to name the case in its messages; without it the struct would be
    // printed as raw bytes.
    friend void PrintTo(const CasoNascosto& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

// Joins the panel fixture with a parameter, so the same steps run for the whole form and for the
// details alone.
class PannelloNascosto : public PannelloVista, public ::testing::WithParamInterface<CasoNascosto> { };

TEST_P(PannelloNascosto, ScriveCioCheModifica)
{
    const CasoNascosto& caso = GetParam();
    apri(caso.soloDettagli);
    auto* titolo = trova<QTextEdit>("titolo");
    auto* nota = trova<QPlainTextEdit>("nota");
    // With the details alone these widgets must not exist at all. A hidden title or note could
    // still write an old value over what the card saved.
    if (caso.soloDettagli) {
        EXPECT_FALSE(titolo);
        EXPECT_FALSE(nota);
        EXPECT_FALSE(trova<QWidget>("sezioneChecklist"));
    } else {
        ASSERT_TRUE(titolo && nota);
        titolo->setPlainText("Nuovo");
        // An emptied note must be saved as empty, not taken for a note left unchanged.
        nota->setPlainText("");
    }
    auto* aspettoDa = trova<QLineEdit>("aspettoDa");
    aspettoDa->setText("Luca");
    // setText on a line edit does not emit textEdited, so the signal is sent by hand for the panel
    // to count this as the user's edit.
    emit aspettoDa->textEdited("Luca");
    pannello->hide();
    EXPECT_EQ(compito->titolo, caso.titoloDopo);
    EXPECT_EQ(compito->nota, caso.notaDopo);
    EXPECT_EQ(compito->aspettoDa, "Luca");
}

// The name of each case becomes part of the test's name, so names must differ from one another and
// keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(PannelloVista, PannelloNascosto,
                         ::testing::Values(CasoNascosto{"moduloCompleto", false, "Nuovo", ""},
                                           CasoNascosto{"soloDettagli", true, "Preventivo %1", "nota"}),
                         [](const ::testing::TestParamInfo<CasoNascosto>& caso) { return caso.param.nome; });

TEST_F(PannelloVista, IlModuloCompletoPortaLaChecklist)
{
    apri();
    EXPECT_TRUE(mostrato("sezioneChecklist"));
    EXPECT_GE(trova<QPlainTextEdit>("nota")->minimumHeight(), 100);
}

TEST_F(PannelloVista, CancellatoAltroveDiventaTaskCancellato)
{
    apri();
    EXPECT_FALSE(mostrato("compitoCancellato"));
    // The task is deleted straight in the store, behind the open panel's back. The panel has to
    // learn of it by itself and swap the form for the notice.
    dati.archivio->cancella(compito->id);
    EXPECT_TRUE(mostrato("compitoCancellato"));
    EXPECT_FALSE(mostrato("moduloCompito"));
    EXPECT_EQ(trova<QLabel>("titoloCancellato")->text(), "Task cancellato");
}

TEST_F(PannelloVista, SezioniSecondoLoStato)
{
    apri();
    EXPECT_TRUE(mostrato("sezioneInAttesa"));
    EXPECT_FALSE(mostrato("sezioneAspetto"));
    EXPECT_FALSE(mostrato("sezioneFattura"));
    // The wait began six days before the fixed clock, and at that age the line already suggests a
    // reminder.
    EXPECT_EQ(trova<QLabel>("rigaStato")->text(), QString::fromUtf8("Da 6 giorni · è ora di sollecitare"));
    // Being done outranks waiting: both the waiting section and the one that starts a wait
    // disappear. The same button then reopens the task, which is needed before the wait can be
    // ended below.
    trova<QPushButton>("segnaFatto")->click();
    EXPECT_TRUE(compito->fatto);
    EXPECT_FALSE(mostrato("sezioneInAttesa"));
    EXPECT_FALSE(mostrato("sezioneAspetto"));
    EXPECT_EQ(trova<QPushButton>("segnaFatto")->text(), "Segna da fare");
    EXPECT_TRUE(mostrato("fattoIl"));
    trova<QPushButton>("segnaFatto")->click();
    trova<QPushButton>("nonAspettoPiu")->click();
    EXPECT_TRUE(mostrato("sezioneAspetto"));
    // Ending the wait also empties the name, so an old one is not offered for the next wait.
    EXPECT_EQ(trova<QLineEdit>("aspettoDa")->text(), "");
}

TEST_F(PannelloVista, ScadenzaEOraSiMostranoSoloQuandoCi)
{
    apri();
    EXPECT_TRUE(mostrato("giorno"));
    EXPECT_FALSE(mostrato("ora"));
    EXPECT_EQ(trova<QLabel>("didascaliaScadenza")->text(), "Nel resoconto: domani");
    // Ticking the time gives the task an hour at once, 09:00, and the caption gains it without
    // being reopened.
    trova<QCheckBox>("conOra")->click();
    EXPECT_TRUE(compito->haOra);
    EXPECT_TRUE(mostrato("ora"));
    EXPECT_EQ(trova<QLabel>("didascaliaScadenza")->text(), "Nel resoconto: domani 09:00");
    // Removing the due date takes the time with it: the day and the box for the time both go, as a
    // time needs a day.
    trova<QCheckBox>("conScadenza")->click();
    EXPECT_FALSE(compito->scadenza);
    EXPECT_FALSE(mostrato("giorno"));
    EXPECT_FALSE(mostrato("conOra"));
}

// Text from the data must reach the widgets untouched. Tags would vanish if read as markup, and %1
// would be replaced if the title were used as a pattern for QString::arg.
TEST_F(PannelloVista, ITestiDeiDatiSiVedonoComeScritti)
{
    apri();
    auto* progetti = trova<QComboBox>("progetto");
    EXPECT_EQ(progetti->currentText(), "Matrimonio & <b>Rossi</b>");
    EXPECT_EQ(trova<QTextEdit>("titolo")->toPlainText(), "Preventivo %1");
}

TEST_F(PannelloVista, IPulsantiInRigaOInColonna)
{
    apri(false, 360);
    auto* riga = trova<RigaPulsanti>("rigaPulsanti");
    ASSERT_TRUE(riga);
    EXPECT_TRUE(riga->inRiga());
    finestra.resize(240, 900);
    // The resize reaches the panel's layout through events, so they are processed before positions
    // are read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(riga->inRiga());
    // Stacked means lower down and at the same left edge; comparing both tells a column from a
    // wrapped row.
    EXPECT_GT(trova<QPushButton>("chiudi")->y(), trova<QPushButton>("segnaFatto")->y());
    EXPECT_EQ(trova<QPushButton>("chiudi")->x(), trova<QPushButton>("segnaFatto")->x());
}

TEST_F(PannelloVista, UnMessaggioLasciatoSullaFatturaSiCollega)
{
    dati.vista->impostaStrumentiFotoVideo(true);
    // The role is set on the object directly, then scritto() follows so that the store takes in
    // the change. This happens before apri(), so the panel is built with the invoice section in
    // place.
    compito->ruoloRaw = "pagamento";
    dati.archivio->scritto();
    apri();
    ASSERT_TRUE(mostrato("sezioneFattura"));
    EXPECT_TRUE(mostrato("suggerimentoMail"));
    EXPECT_FALSE(mostrato("apriMail"));
    QMimeData trascinato;
    // A uri-list holds one address per line, ended by CR LF. The first is a web page and must be
    // passed over; the second is a mail message and is the one kept, still percent-encoded, with
    // %3C and %3E for the angle brackets.
    trascinato.setData("text/uri-list", "https://example.com/x\r\nmessage:%3Cid@posta%3E\r\n");
    QDropEvent lascia(QPointF(5, 5), Qt::CopyAction, &trascinato, Qt::LeftButton, Qt::NoModifier);
    // Straight to the section's filter: outside a real drag Qt hands a drop to no one.
    auto* sezione = trova<QWidget>("sezioneFattura");
    auto* modificatore = sezione->findChild<ModificatoreMail*>("modificatoreMail");
    ASSERT_TRUE(modificatore);
    modificatore->eventFilter(sezione, &lascia);
    // An accepted drop tells the drag's source that it was taken; the link must also be in the
    // task, and the button to open it must replace the hint.
    EXPECT_TRUE(lascia.isAccepted());
    EXPECT_EQ(compito->mailURL, "message:%3Cid@posta%3E");
    EXPECT_TRUE(mostrato("apriMail"));
    EXPECT_FALSE(mostrato("suggerimentoMail"));
    trova<QPushButton>("togliMail")->click();
    EXPECT_EQ(compito->mailURL, "");
    EXPECT_TRUE(mostrato("suggerimentoMail"));
}

TEST_F(PannelloVista, AspettoDalPannelloPoiChiudereTieneLaPersona)
{
    // The fixture's task is already being waited on, so the wait is ended first for the panel to
    // offer starting one.
    dati.archivio->nonAspettoPiu(compito->id);
    apri();
    // The button starts no wait itself: it leaves a request in the navigation, and the name is
    // written and confirmed there. The open panel must then pick the name up, or on closing it
    // would write its own empty field over it.
    trova<QPushButton>("aspetto")->click();
    ASSERT_TRUE(navigazione.aspettoRichiesto().has_value());
    EXPECT_EQ(navigazione.aspettoRichiesto()->id, compito->id);
    navigazione.impostaTestoAspetto("Studio Bianchi");
    navigazione.confermaAspetto();
    EXPECT_TRUE(mostrato("sezioneInAttesa"));
    EXPECT_EQ(trova<QLineEdit>("aspettoDa")->text(), "Studio Bianchi");
    trova<QPushButton>("chiudi")->click();
    EXPECT_EQ(chiusure, 1);
    EXPECT_EQ(compito->aspettoDa, "Studio Bianchi");
}

TEST_F(PannelloVista, CancellaChiedePrimaPoiChiudeECancella)
{
    apri();
    trova<QPushButton>("cancella")->click();
    auto* domanda = finestra.findChild<QMessageBox*>("confermaCancella");
    ASSERT_TRUE(domanda);
    EXPECT_EQ(domanda->text(), QString::fromUtf8("Cancellare «Preventivo %1»?"));
    EXPECT_EQ(domanda->informativeText(), "Il task sparisce per sempre.");
    // A second click while the question is open must not stack another one, hence the count of
    // one.
    trova<QPushButton>("cancella")->click();
    EXPECT_EQ(finestra.findChildren<QMessageBox*>().size(), 1);
    // The panel and the question both have a button named "cancella", so this one is looked up
    // inside the question.
    domanda->findChild<QPushButton*>("cancella")->click();
    EXPECT_EQ(chiusure, 1);
    EXPECT_FALSE(dati.archivio->titolo(compito->id));
}

// Names and titles from other people can be long: the column stays as narrow as the page sets it.
TEST_F(PannelloVista, TestiLunghiRestanoNellaColonna)
{
    // The phrase has 30 characters with its final space, so six of them make 180, far wider than a
    // column of 240 pixels on one line.
    const QString lungo = QString("Progetto dal nome lunghissimo ").repeated(6);
    dati.archivio->modificaProgetto(progetto, lungo, std::nullopt, std::nullopt);
    dati.archivio->modifica(compito, lungo, nullptr, SceltaScadenza::lascia(), std::nullopt, lungo);
    dati.archivio->aspetta(compito->id, lungo, adesso);
    dati.vista->impostaStrumentiFotoVideo(true);
    compito->ruoloRaw = "pagamento";
    dati.archivio->scritto();
    apri(false, 240);
    // A layout does not shrink a widget below its minimum, so a larger hint here would push the
    // column wider than asked.
    EXPECT_LE(pannello->minimumSizeHint().width(), 240);
    // A scroll area does not pass on its content's minimum width, so the form inside has to be
    // measured on its own.
    EXPECT_LE(trova<QScrollArea>("moduloCompito")->widget()->minimumSizeHint().width(), 240);
}

// With checklist rows the form still fits its column at its narrowest: nothing is cut at the right.
TEST_F(PannelloVista, ConLaChecklistStaNellaColonna)
{
    dati.archivio->aggiungiRighe(compito->id, {"Portare le stampe grandi alla mostra di primavera", "Chiamare Anna"});
    apri(false, 240);
    QCoreApplication::processEvents();
    auto* area = trova<QScrollArea>("moduloCompito");
    QWidget* vista = area->viewport();
    for (QWidget* w : area->widget()->findChildren<QWidget*>()) {
        // Hidden widgets and those without width cannot be cut off, and scroll bars are not part
        // of the form's content.
        if (!w->isVisibleTo(area->widget()) || w->width() <= 0 || qobject_cast<QScrollBar*>(w))
            continue;
        // Positions are brought into the viewport's coordinates, where widgets at different depths
        // can be compared. QRect::right() is left plus width minus one: a widget filling a 240
        // pixel viewport ends at 239.
        const QRect dove(w->mapTo(vista, QPoint(0, 0)), w->size());
        EXPECT_LE(dove.right(), vista->width()) << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
}

// For looking at: the full form in the side column, the details-only one at the card's width.
TEST_F(PannelloVista, Immagini)
{
    dati.vista->impostaStrumentiFotoVideo(true);
    compito->ruoloRaw = "pagamento";
    dati.archivio->scritto();
    apri(false, 300);
    // Lets pending layout work finish, so the picture shows the final arrangement.
    QCoreApplication::processEvents();
    salvaPng(finestra.grab().toImage(), "pannello-compito.png");
}

TEST_F(PannelloVista, ImmagineDettagli)
{
    apri(true, 340);
    QCoreApplication::processEvents();
    salvaPng(finestra.grab().toImage(), "pannello-dettagli.png");
}

} // namespace

namespace {

TEST_F(PannelloVista, IColoriSeguonoIlCambioDiAspetto)
{
    AspettoApplicazione::applica(Aspetto::chiaro);
    apri();
    auto* cancella = trova<QPushButton>("cancella");
    ASSERT_TRUE(cancella);
    AspettoApplicazione::applica(Aspetto::scuro);
    // The expected red is read from the theme after the switch, so it is the dark one here and the
    // light one below. A button that kept its first palette would fail if the two differ.
    EXPECT_EQ(cancella->palette().color(QPalette::ButtonText), Tema::colore(RuoloColore::rosso));
    AspettoApplicazione::applica(Aspetto::chiaro);
    EXPECT_EQ(cancella->palette().color(QPalette::ButtonText), Tema::colore(RuoloColore::rosso));
}

} // namespace
