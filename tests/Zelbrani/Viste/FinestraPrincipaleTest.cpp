/*
 * Checks the main window's content: the bar and pages follow the navigation's path, the toast
 * follows a ticked task, and sheets and questions follow requests held in the navigation. Control
 * runs both ways, since setting a request opens a dialog and closing the dialog clears the
 * request, while clearing it from elsewhere closes the dialog. The fixture owns the store,
 * navigation, clock, settings and window, and apri() builds the content only after a test has
 * prepared its data. Closed dialogs are deleted later, so tests deliver the deferred deletions
 * before expecting one to be gone or looking for the next by name.
 */
#include "Zelbrani/Viste/FinestraPrincipale.h"

#include "Piattaforma/Sistema/GestoreAnnulla.h"

#include "Supporto/Finche.h"
#include "Zelbrani/ModelliVista/ModelloFinestra.h"
#include "Zelbrani/ModelliVista/OrologioMinuti.h"
#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "Zelbrani/Stile/EtichettaTroncata.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Viste/Cruscotto/AvvisoSpunta.h"
#include "Zelbrani/Viste/RigaCompito/RigaCompito.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using viste::RigaCompito;

namespace {

using Pagina = Navigazione::Pagina;

// 09:30 in Rome in winter time is 08:30 UTC. The store is left on its own clock here; this value
// feeds the minute clock and the dates given to tasks.
const QDateTime adesso = QDateTime(QDate(2026, 3, 13), QTime(9, 30), QTimeZone("Europe/Rome")).toUTC();

// The sample-data store in memory, a window around the content and settings of its own.
class FinestraProva : public ::testing::Test {
protected:
    // Title and project name carry tags, an ampersand and %1, so a label that reads them as rich
    // text, mnemonic or pattern gives a different string from the one expected.
    FinestraProva()
    {
        AspettoApplicazione::applica(Aspetto::chiaro);
        navigazione.archivio = dati.archivio.get();
        progetto = dati.archivio->nuovoProgetto("Matrimonio & Rossi", {}, "#2F7DE1", std::nullopt);
        compito =
            dati.archivio->aggiungi("<b>Preventivo</b> %1", progetto, adesso.addDays(1), false, {}, Provenienza::mac);
    }

    // Builds the content and shows the window, so what a test needs at the start has to be set
    // before this call. The content installs itself as the window's central widget and is owned by
    // it from then on.
    FinestraPrincipale& apri()
    {
        contenuto = new FinestraPrincipale(dati, navigazione, finestra, impostazioni, orologio);
        finestra.resize(980, 680);
        finestra.show();
        QCoreApplication::processEvents();
        return *contenuto;
    }

    template <class T>
    T* trova(const char* nome) const
    {
        return finestra.findChild<T*>(nome);
    }
    QToolButton* pulsante(const char* nome) const { return trova<QToolButton>(nome); }
    // The page on top of the stack, which is the one for the last step of the path.
    QWidget* paginaMostrata() const { return trova<QStackedWidget>("pilaPagine")->currentWidget(); }

    // The folder comes first because both the store and the settings file use its path. The window
    // comes after the objects its content refers to, so it is destroyed before them.
    QTemporaryDir cartella;
    Dati dati{{"kolva", "--dati-prova"}, Dati::Ambiente{cartella.path(), {}, {}, nullptr, nullptr}};
    Navigazione navigazione;
    OrologioMinuti orologio{[] { return adesso; }};
    // An INI file in the temporary folder keeps the test away from the user's real settings and
    // starts it with no keys stored.
    QSettings impostazioni{cartella.filePath("kolva.conf"), QSettings::IniFormat};
    QMainWindow finestra;
    QPointer<FinestraPrincipale> contenuto;
    std::shared_ptr<Progetto> progetto;
    std::shared_ptr<Compito> compito;
};

TEST_F(FinestraProva, TitoloAvvisoEMisuraMinima)
{
    // Set before opening, so the notice has to be there from the first showing. The tags must be
    // seen as typed, hence the check on plain text.
    dati.impostaProblemaArchivio("Archivio <i>in memoria</i>");
    apri();
    EXPECT_EQ(finestra.windowTitle(), "Tembrix Kolva — PROVA · dati di esempio");
    EXPECT_EQ(finestra.centralWidget(), contenuto.data());
    EXPECT_EQ(finestra.minimumSize(), QSize(720, 520));
    auto* avviso = trova<QLabel>("avvisoArchivio");
    EXPECT_TRUE(avviso->isVisible());
    EXPECT_EQ(avviso->text(), "Archivio <i>in memoria</i>");
    EXPECT_EQ(avviso->textFormat(), Qt::PlainText);
}

TEST_F(FinestraProva, IPulsantiSostituisconoIlPercorsoEIndietroTornaAlCruscotto)
{
    apri();
    EXPECT_EQ(paginaMostrata()->objectName(), "cruscotto");
    EXPECT_FALSE(pulsante("indietro")->isVisible());
    EXPECT_EQ(pulsante("indietro")->accessibleName(), "Indietro");
    EXPECT_TRUE(pulsante("indietro")->text().isEmpty());
    // Taken while the back button is hidden, to be compared once it shows.
    const int altezza = trova<QToolBar>("barraPrincipale")->height();

    navigazione.impostaPercorso({Pagina::progetto(progetto->id)});
    EXPECT_EQ(paginaMostrata()->objectName(), "paginaProgetto");
    EXPECT_EQ(paginaMostrata()->findChild<QLabel*>("titoloPagina")->text(), "Matrimonio & Rossi");
    // The bar's buttons replace the path instead of adding to it: after the project page, the path
    // holds the arrivals page alone, so one step back leads to the dashboard.
    pulsante("pulsanteDaSmistare")->click();
    EXPECT_EQ(navigazione.percorso(), (QList<Pagina>{Pagina::daSmistare()}));
    EXPECT_EQ(paginaMostrata()->objectName(), "paginaDaSmistare");
    QCoreApplication::processEvents();
    EXPECT_TRUE(pulsante("indietro")->isVisible());
    EXPECT_EQ(trova<QToolBar>("barraPrincipale")->height(), altezza) << "the bar does not jump";
    pulsante("indietro")->click();
    EXPECT_TRUE(navigazione.percorso().isEmpty());
    EXPECT_EQ(paginaMostrata()->objectName(), "cruscotto");

    pulsante("pulsanteListe")->click();
    EXPECT_EQ(navigazione.percorso(), (QList<Pagina>{Pagina::liste()}));
    EXPECT_EQ(paginaMostrata()->objectName(), "paginaListe");
    int catture = 0;
    // The capture window is not part of this content; the button just calls the function set here,
    // which counts the calls.
    navigazione.apriCattura = [&] { ++catture; };
    pulsante("pulsanteCattura")->click();
    EXPECT_EQ(catture, 1);

    // A project deleted while its page is in the path: the path stays, the page says so.
    navigazione.impostaPercorso({Pagina::progetto(QUuid::createUuid())});
    // The id was made at random, so no project has it, and the page must say so instead of staying
    // blank.
    EXPECT_EQ(paginaMostrata()->findChild<QLabel*>("titoloPagina")->text(), "Progetto non trovato");
}

TEST_F(FinestraProva, LaBarraSegueGliStrumentiEIlContoDaSmistare)
{
    // The store may already hold arrivals, so the count is read first and the label is expected to
    // grow by one from there.
    const auto arrivate = dati.archivio->daSmistare().size();
    apri();
    EXPECT_EQ(pulsante("pulsanteListe")->text(), "Liste");
    EXPECT_EQ(pulsante("pulsanteDaSmistare")->text(), QString("Da smistare · %1").arg(arrivate));
    EXPECT_EQ(pulsante("pulsanteDaSmistare")->toolTip(), "Le cose arrivate e non ancora divise in task (Ctrl+2)");
    // Two changes to an open window: the tools setting renames the lists button and the new
    // arrival raises the count, with no change of page.
    dati.vista->impostaStrumentiFotoVideo(true);
    dati.archivio->aggiungiDaSmistare("chiamare Marco", Provenienza::mac, std::nullopt, adesso, std::nullopt, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(pulsante("pulsanteListe")->text(), "Kit attrezzatura");
    EXPECT_EQ(pulsante("pulsanteDaSmistare")->text(), QString("Da smistare · %1").arg(arrivate + 1));
}

TEST_F(FinestraProva, UnaPaginaPrestaLeSueAzioniAllaBarraFinchéSiVede)
{
    apri();
    navigazione.impostaPercorso({Pagina::liste()});
    // The action belongs to the page. The bar only borrows it while that page is on top.
    auto* azione = new QAction("Vista", paginaMostrata());
    paginaMostrata()->addAction(azione);
    navigazione.impostaPercorso({Pagina::liste(), Pagina::daSmistare()});
    // Back on the lists page after another one covered it: finding the action again shows that the
    // page was kept in the meantime, not rebuilt.
    navigazione.impostaPercorso({Pagina::liste()});
    auto* barra = trova<QToolBar>("barraPrincipale");
    EXPECT_TRUE(barra->actions().contains(azione));
    navigazione.impostaPercorso({});
    EXPECT_FALSE(barra->actions().contains(azione));
}

TEST_F(FinestraProva, LaSpuntaDallaRigaMostraLAvvisoEAnnullaRiapre)
{
    apri();
    auto* riga = trova<RigaCompito>("rigaCompito");
    ASSERT_NE(riga, nullptr);
    riga->findChild<QToolButton*>("spunta")->click();
    QCoreApplication::processEvents();
    // Compared with true because the store's answer also has a case for a task it does not hold.
    EXPECT_EQ(dati.archivio->fatto(compito->id), true);
    auto* avviso = trova<AvvisoSpunta>("avvisoSpunta");
    EXPECT_TRUE(avviso->isVisible());
    EXPECT_EQ(avviso->titoloMostrato(), "Fatto: «<b>Preventivo</b> %1»");
    EXPECT_EQ(avviso->findChild<EtichettaTroncata*>("testoAvviso")->textFormat(), Qt::PlainText);
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge. The
    // gap to the content's bottom is 18 here: in a content 600 high the toast would end at 582.
    EXPECT_EQ(avviso->geometry().bottom() + 1, contenuto->height() - 18);
    // The toast keeps its place by the page on top.
    navigazione.impostaPercorso({Pagina::progetto(progetto->id)});
    // On a project page the gap grows to 64. The next step puts the lists page over it, and the
    // gap returns to 18 although the project is still in the path.
    EXPECT_EQ(avviso->geometry().bottom() + 1, contenuto->height() - 64);
    navigazione.impostaPercorso({Pagina::progetto(progetto->id), Pagina::liste()});
    EXPECT_EQ(avviso->geometry().bottom() + 1, contenuto->height() - 18);

    avviso->findChild<QPushButton*>("annullaSpunta")->click();
    EXPECT_EQ(dati.archivio->fatto(compito->id), false);
    // Undoing must also clear the recent tick, which is what keeps the toast on screen.
    EXPECT_FALSE(navigazione.spuntaRecente().has_value());
    EXPECT_FALSE(avviso->isVisible());
}

TEST_F(FinestraProva, AnnullaPassaDalGestoreDellaFinestra)
{
    sistema::GestoreAnnulla gestore;
    // With a manager present, the tick is recorded as a named step, and the toast's button has to
    // undo that step.
    navigazione.gestoreAnnulla = &gestore;
    apri();
    trova<RigaCompito>("rigaCompito")->findChild<QToolButton*>("spunta")->click();
    EXPECT_EQ(gestore.nomeAnnulla(), "Segna fatto");
    trova<AvvisoSpunta>("avvisoSpunta")->findChild<QPushButton*>("annullaSpunta")->click();
    EXPECT_EQ(dati.archivio->fatto(compito->id), false);
    // Undone through the manager, so the Edit menu can redo it.
    ASSERT_TRUE(gestore.puoRipetere());
    gestore.ripeti();
    EXPECT_EQ(dati.archivio->fatto(compito->id), true);
}

TEST_F(FinestraProva, UnTitoloLungoSiTaglioMaAnnullaResta)
{
    apri();
    // Twelve characters sixty times make 720, well past the toast's greatest width.
    navigazione.mostraAvvisoSpunta(compito->id, QString("molto lungo ").repeated(60));
    auto* avviso = trova<AvvisoSpunta>("avvisoSpunta");
    EXPECT_LE(avviso->width(), AvvisoSpunta::larghezzaMassima);
    // U+2026 is the ellipsis: the text is shortened so that the button beside it keeps its room
    // and stays inside the toast.
    EXPECT_TRUE(avviso->findChild<EtichettaTroncata*>("testoAvviso")->testoMostrato().endsWith(QChar(0x2026)));
    auto* annulla = avviso->findChild<QPushButton*>("annullaSpunta");
    EXPECT_TRUE(annulla->isVisible());
    EXPECT_LE(annulla->geometry().right(), avviso->width());
}

TEST_F(FinestraProva, CancellaConfermaAnnullaEChiusuraAltrove)
{
    apri();
    // The title in the request differs from the one in the store, so the question below shows that
    // the text comes from the request.
    navigazione.impostaCancellaRichiesta(SpuntaRecente::nuova(compito->id, "<b>Preventivo</b> & co"));
    QCoreApplication::processEvents();
    // Held by QPointer because the dialog deletes itself after closing, and the second part checks
    // exactly that.
    QPointer<QMessageBox> domanda = trova<QMessageBox>("confermaCancella");
    ASSERT_TRUE(domanda);
    EXPECT_EQ(domanda->text(), "Cancellare «<b>Preventivo</b> & co»?");
    EXPECT_EQ(domanda->textFormat(), Qt::PlainText);
    EXPECT_EQ(domanda->button(QMessageBox::Cancel)->text(), "Annulla");
    domanda->button(QMessageBox::Cancel)->click();
    // Delivers the pending deletion now; otherwise the old box could still be found under the same
    // name when the next request opens its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(navigazione.cancellaRichiesta().has_value());
    EXPECT_TRUE(dati.archivio->compito(compito->id));

    // Cleared elsewhere: the dialog goes and nothing is deleted.
    navigazione.impostaCancellaRichiesta(SpuntaRecente::nuova(compito->id, "x"));
    domanda = trova<QMessageBox>("confermaCancella");
    ASSERT_TRUE(domanda);
    navigazione.impostaCancellaRichiesta(std::nullopt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(domanda.isNull());
    EXPECT_TRUE(dati.archivio->compito(compito->id));

    navigazione.impostaCancellaRichiesta(SpuntaRecente::nuova(compito->id, "x"));
    // Confirming clears the request and deletes the task, where the two earlier ways out left the
    // task in place.
    trova<QMessageBox>("confermaCancella")->findChild<QPushButton*>("cancella")->click();
    EXPECT_FALSE(navigazione.cancellaRichiesta().has_value());
    EXPECT_FALSE(dati.archivio->compito(compito->id));
}

TEST_F(FinestraProva, AspettoAnnullaSvuotaEConfermaSenzaNome)
{
    apri();
    navigazione.impostaAspettoRichiesto(SpuntaRecente::nuova(compito->id, "<i>Bozza</i>"));
    QPointer<QDialog> domanda = trova<QDialog>("promptAspetto");
    ASSERT_TRUE(domanda);
    EXPECT_EQ(domanda->findChild<QLabel*>("messaggioAspetto")->textFormat(), Qt::PlainText);
    QTest::keyClicks(domanda->findChild<QLineEdit*>("testoAspetto"), "Marco");
    // What is typed goes to the navigation as it is typed, not on confirming, so cancelling has to
    // empty it again or the next question would start with "Marco".
    EXPECT_EQ(navigazione.testoAspetto(), "Marco");
    domanda->findChild<QPushButton*>("annulla")->click();
    EXPECT_EQ(navigazione.testoAspetto(), "");
    EXPECT_FALSE(navigazione.aspettoRichiesto().has_value());
    EXPECT_FALSE(compito->aspettoDal.has_value());

    navigazione.impostaAspettoRichiesto(SpuntaRecente::nuova(compito->id, "Bozza"));
    domanda = trova<QDialog>("promptAspetto");
    navigazione.impostaAspettoRichiesto(std::nullopt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(domanda.isNull());

    navigazione.impostaAspettoRichiesto(SpuntaRecente::nuova(compito->id, "Bozza"));
    trova<QDialog>("promptAspetto")->findChild<QPushButton*>("aspetto")->click();
    EXPECT_FALSE(navigazione.aspettoRichiesto().has_value());
    // Confirming without a name still starts the wait: the date is set and the party stays empty.
    EXPECT_TRUE(compito->aspettoDal.has_value());
    EXPECT_EQ(compito->aspettoDa, "");
}

// Return on the question keeps the task: the safe button is the default, Escape cancels too.
TEST_F(FinestraProva, InvioNonCancellaIlTask)
{
    apri();
    // The question is opened afresh for each key, and in both cases the request must end with the
    // task still there.
    for (const Qt::Key tasto : {Qt::Key_Return, Qt::Key_Escape}) {
        navigazione.impostaCancellaRichiesta(SpuntaRecente::nuova(compito->id, "x"));
        auto* domanda = trova<QMessageBox>("confermaCancella");
        ASSERT_TRUE(domanda);
        EXPECT_EQ(domanda->windowTitle(), "Kolva");
        auto* cancella = domanda->findChild<QPushButton*>("cancella");
        // The box's default button and the button's own default flag are asked separately, since
        // Return acts on whichever button is the default.
        EXPECT_NE(domanda->defaultButton(), cancella);
        EXPECT_FALSE(cancella->isDefault());
        EXPECT_EQ(cancella->palette().color(QPalette::ButtonText), Tema::colore(RuoloColore::rosso));
        QTest::keyClick(domanda, tasto);
        EXPECT_FALSE(navigazione.cancellaRichiesta().has_value());
        EXPECT_TRUE(dati.archivio->compito(compito->id)) << tasto;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// At the smallest width on a project page the brand gives way to the bar's items.
TEST_F(FinestraProva, IlMarchioNonCopreLeVociDellaBarra)
{
    apri();
    navigazione.impostaPercorso({Pagina::progetto(progetto->id)});
    // 720 is the window's minimum width, where the brand may have to hide; 1440 leaves room for
    // it.
    for (const int larghezza : {720, 1440}) {
        finestra.resize(larghezza, 600);
        // Handling a resize can post further layout events, so a few rounds let the bar settle
        // before it is measured.
        for (int giro = 0; giro < 3; ++giro)
            QCoreApplication::processEvents();
        auto* barra = trova<QToolBar>("barraPrincipale");
        auto* marchio = trova<QLabel>("marchioTembrix");
        bool sovrapposto = false;
        for (QAction* azione : barra->actions()) {
            const QWidget* voce = barra->widgetForAction(azione);
            // Hidden items take no room, and an item without a valid size hint, such as a plain
            // spacer widget, has nothing to cover. The brand is not compared with itself.
            if (voce && voce != marchio && voce->isVisible() && voce->sizeHint().isValid())
                sovrapposto = sovrapposto || (marchio->isVisible() && voce->geometry().intersects(marchio->geometry()));
        }
        EXPECT_FALSE(sovrapposto) << larghezza;
        // Reads as a condition: at 1440 the brand must be visible, at 720 either answer passes.
        // Without this, a brand hidden at both widths would pass the overlap check.
        EXPECT_TRUE(larghezza < 1440 || marchio->isVisible());
    }
}

// Sheets stand centred on the window, just below its toolbar, as attached sheets.
TEST_F(FinestraProva, IFogliSiAttaccanoSottoLaBarra)
{
    apri();
    finestra.move(40, 30);
    QCoreApplication::processEvents();
    // The top of the central widget in screen coordinates is the line just under the toolbar,
    // where sheets must begin. The window is moved first, so a sheet placed at the screen's origin
    // would not match by chance.
    const QPoint cima = finestra.centralWidget()->mapToGlobal(QPoint(0, 0));
    const int centro = finestra.mapToGlobal(QPoint(finestra.width() / 2, 0)).x();
    // The three sheets are opened together, so each must find its own place without regard to the
    // others.
    navigazione.impostaSchedaAperta(compito->id);
    navigazione.impostaMostraImporta(true);
    navigazione.impostaCancellaRichiesta(SpuntaRecente::nuova(compito->id, "x"));
    for (const char* nome : {"schedaGrande", "importa", "confermaCancella"}) {
        auto* foglio = trova<QDialog>(nome);
        ASSERT_TRUE(foglio) << nome;
        EXPECT_EQ(foglio->pos().y(), cima.y()) << nome;
        // One pixel of tolerance covers the halving of an odd width, as 661 / 2 gives 330.
        EXPECT_NEAR(foglio->pos().x() + foglio->width() / 2, centro, 1) << nome;
    }
}

// Return in the field, or the button: the task waits for the party typed.
TEST_F(FinestraProva, AspettoConfermatoTieneChiSiAspetta)
{
    apri();
    for (const bool conInvio : {true, false}) {
        // Ends the wait left by the previous round, so the second pass proves that the button
        // starts one by itself. In the first round the task is not waited on yet.
        dati.archivio->nonAspettoPiu(compito->id);
        navigazione.chiediAspetto(compito->id);
        auto* domanda = trova<QDialog>("promptAspetto");
        ASSERT_TRUE(domanda);
        auto* campo = domanda->findChild<QLineEdit*>("testoAspetto");
        QTest::keyClicks(campo, "Studio Luce");
        if (conInvio)
            QTest::keyClick(campo, Qt::Key_Return);
        else
            domanda->findChild<QPushButton*>("aspetto")->click();
        EXPECT_TRUE(compito->aspettoDal.has_value()) << conInvio;
        EXPECT_EQ(compito->aspettoDa, "Studio Luce") << conInvio;
        EXPECT_EQ(navigazione.testoAspetto(), "");
        // Frees the dialog of this round, since the next one is looked up by the same name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(FinestraProva, IFogliSeguonoLeLoroRichieste)
{
    apri();
    navigazione.impostaSchedaAperta(compito->id);
    QPointer<QDialog> scheda = trova<QDialog>("schedaGrande");
    ASSERT_TRUE(scheda);
    EXPECT_EQ(scheda->size(), QSize(940, 660));
    EXPECT_EQ(scheda->windowModality(), Qt::WindowModal);
    EXPECT_EQ(scheda->windowTitle(), "<b>Preventivo</b> %1");
    // Closing from the dialog's side clears the request. The new project sheet below is tried the
    // other way round, with the request cleared and the dialog expected to go.
    scheda->reject();
    EXPECT_FALSE(navigazione.schedaAperta().has_value());

    navigazione.impostaMostraNuovoProgetto(true);
    QPointer<QDialog> nuovo = trova<QDialog>("nuovoProgetto");
    ASSERT_TRUE(nuovo);
    navigazione.impostaMostraNuovoProgetto(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(nuovo.isNull());

    navigazione.impostaMostraImporta(true);
    trova<QDialog>("importa")->reject();
    EXPECT_FALSE(navigazione.mostraImporta());
}

TEST_F(FinestraProva, LaPropostaDiImportazioneSoloConImportatoreEArchivioVuoto)
{
    // The offer needs an empty store, so every project goes, not just the fixture's; scritto()
    // then lets the store take in the removals.
    for (const auto& uno : dati.archivio->tuttiIProgetti())
        dati.archivio->contesto().cancella(uno);
    dati.archivio->scritto();
    // apri() has already shown the window before this function is set, so hiding and showing the
    // content gives it another chance to decide with an importer present.
    apri().conImportatore = [] { return true; };
    contenuto->hide();
    contenuto->show();
    // The offer may come a little after the showing, so the test waits for it instead of reading
    // at once.
    ASSERT_TRUE(finche([&] { return navigazione.mostraImporta(); }));
    // The key records that the import was offered. It is read as text because an INI file stores
    // its values as strings.
    EXPECT_EQ(impostazioni.value(ModelloFinestra::chiaveImportazione).toString(), "true");
    EXPECT_TRUE(trova<QDialog>("importa"));
}

TEST_F(FinestraProva, SenzaImportatoreNessunaProposta)
{
    dati.archivio->contesto().cancella(progetto);
    dati.archivio->scritto();
    apri();
    QCoreApplication::processEvents();
    EXPECT_FALSE(navigazione.mostraImporta());
    // With no importer nothing was offered, so nothing may be recorded either; a stored key would
    // make it look as if the offer had been made.
    EXPECT_FALSE(impostazioni.contains(ModelloFinestra::chiaveImportazione));
}

// A newer request takes the place of the one on screen at once, and the old one's closing
// clears nothing.
TEST_F(FinestraProva, UnaRichiestaNuovaSostituisceQuellaAperta)
{
    apri();
    const QUuid altro = dati.archivio->aggiungi("Altro", progetto, std::nullopt, false, {}, Provenienza::mac)->id;
    navigazione.impostaSchedaAperta(compito->id);
    QPointer<QDialog> prima = trova<QDialog>("schedaGrande");
    navigazione.impostaSchedaAperta(altro);
    // Closing the first card clears a request, as a card's closing does, but it must leave alone
    // the one that has just replaced its own.
    EXPECT_EQ(navigazione.schedaAperta(), altro);
    EXPECT_FALSE(prima->isVisible());
    // The replaced dialog may still exist, hidden and waiting to be deleted, under the same name.
    // A search for one child could return it, so the visible one is picked from the whole list.
    const auto schede = finestra.findChildren<QDialog*>("schedaGrande");
    const auto aperta = std::find_if(schede.begin(), schede.end(), [](QDialog* d) { return d->isVisible(); });
    ASSERT_NE(aperta, schede.end());
    EXPECT_EQ((*aperta)->windowTitle(), "Altro");

    navigazione.impostaAspettoRichiesto(SpuntaRecente::nuova(compito->id, "Uno"));
    navigazione.impostaAspettoRichiesto(SpuntaRecente::nuova(altro, "Due"));
    ASSERT_TRUE(navigazione.aspettoRichiesto().has_value());
    EXPECT_EQ(navigazione.aspettoRichiesto()->id, altro);
    // The field follows the text written elsewhere.
    navigazione.impostaTestoAspetto("Marco");
    // Same care as above: two prompts can exist at this point, and the field wanted is the visible
    // one's.
    QLineEdit* campo = nullptr;
    for (auto* d : finestra.findChildren<QDialog*>("promptAspetto"))
        if (d->isVisible())
            campo = d->findChild<QLineEdit*>("testoAspetto");
    ASSERT_NE(campo, nullptr);
    EXPECT_EQ(campo->text(), "Marco");
}

// Each section is there, visible and drawn.
TEST_F(FinestraProva, SiVedeDisegnata)
{
    apri();
    // One picture of the whole window is taken, and each section is then cut out of it by its
    // place in the window.
    const QImage immagine = finestra.grab().toImage();
    if (const QByteArray dove = qgetenv("KOLVA_PNG"); !dove.isEmpty())
        immagine.save(QString::fromUtf8(dove) + "/finestra.png");
    for (const char* nome : {"barraPrincipale", "cruscotto", "rigaCompito", "marchioTembrix", "pulsanteDaSmistare"}) {
        auto* sezione = finestra.findChild<QWidget*>(nome);
        ASSERT_NE(sezione, nullptr) << nome;
        EXPECT_TRUE(sezione->isVisible()) << nome;
        const QRect dove(sezione->mapTo(&finestra, QPoint()), sezione->size());
        const QImage parte = immagine.copy(dove);
        const QRgb primo = parte.pixel(0, 0);
        // A section counts as drawn as soon as one pixel differs from its top left one. An area
        // filled with a single colour runs through both loops and fails.
        bool disegnata = false;
        for (int y = 0; y < parte.height() && !disegnata; ++y)
            for (int x = 0; x < parte.width() && !disegnata; ++x)
                disegnata = parte.pixel(x, y) != primo;
        EXPECT_TRUE(disegnata) << nome;
    }
}

} // namespace
