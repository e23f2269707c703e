/*
 * Exercises the dashboard page through real widgets, with a fixed clock and a test archive, and
 * reads the results back from labels, grid cells, the page's model and the navigation state. A
 * fixture test usually fills the archive, opens the page, sends an event and refreshes, because a
 * change in the data is looked for after the page has been handed the archive again. The last
 * tests differ: one starts the whole application with its sample data, and two load thousands of
 * records to check that widgets exist just near the visible area.
 */
#include "Zelbrani/Viste/Cruscotto/Cruscotto.h"

#include "Supporto/AmbienteDati.h"
#include "Supporto/ArchivioProva.h"
#include "Supporto/Disegno.h"
#include "Supporto/Finche.h"
#include "Zelbrani/ModelliVista/Trascinamento.h"
#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Viste/Cruscotto/CellaProgetto.h"
#include "Zelbrani/Viste/Cruscotto/ElencoAttese.h"
#include "Zelbrani/Viste/Cruscotto/GrigliaProgetti.h"
#include "Zelbrani/Viste/Cruscotto/RigaApribile.h"
#include "Zelbrani/Viste/Cruscotto/TileNuovoProgetto.h"
#include "Zelbrani/Viste/HoverHighlight.h"
#include "Zelbrani/Viste/MenuVista.h"
#include "Zelbrani/Viste/RigaAttesa/RigaAttesa.h"
#include "Zelbrani/Viste/SchedaProgetto/SchedaProgetto.h"
#include "Zelbrani/ZelbraniApp.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>

namespace {

// Takes a day of March 2026 and a wall-clock time in Rome and returns the instant in UTC. Day 13
// at 10:00 becomes 09:00 UTC, since Rome is one hour ahead until the clocks change on the 29th.
QDateTime aRoma(int giorno, int ora, int minuto = 0)
{
    return QDateTime(QDate(2026, 3, giorno), QTime(ora, minuto), QTimeZone("Europe/Rome")).toUTC();
}

// Holds the data, navigation state and page that the tests share. Call riempi, or save records of
// your own, before apri; aggiorna, trova and ordineGriglia dereference the page, so they need apri
// first.
class PaginaCruscotto : public ArchivioProva {
protected:
    PaginaCruscotto()
    {
        // The appearance is application-wide and one test switches it, so each fixture starts
        // again from the light one. The hover test also relies on this when it expects a pixel to
        // get darker.
        AspettoApplicazione::applica(Aspetto::chiaro);
        // Friday 13 March at 10:00 is "now" for the page. Every deadline and waiting date in
        // riempi is chosen relative to it.
        adesso = aRoma(13, 10);
        navigazione.archivio = &archivio;
        azioni.navigazione = &navigazione;
    }

    // Two active projects, one paused and one archived; tasks due, waiting and done.
    void riempi()
    {
        // The name carries an ampersand and HTML tags, so a label that guessed its text format
        // would show bold text instead of the characters themselves.
        matrimonio = progetto("Matrimonio & <b>Rossi</b>", 0);
        matrimonio->coloreHex = "#D65A8F";
        catalogo = progetto("Catalogo", 1);
        catalogo->tipoRaw = "foto";
        fermo = progetto("Fermo", 2, "inPausa");
        vecchio = progetto("Vecchio", 3, "archiviato");
        const auto scade = [&](const QString& titolo, const std::shared_ptr<Progetto>& p, const QDateTime& quando) {
            auto c = compito(titolo, p);
            c->scadenza = quando;
            return c;
        };
        // Due the day before "now", so this is the one overdue task and the first card of the
        // strip. The literal %1 in its title would be replaced if the title were inserted into a
        // string before a later QString::arg call.
        primo = scade("Preventivo %1", matrimonio, aRoma(12, 12));
        scade("Scatti prodotti", catalogo, aRoma(13, 12));
        scade("Ritocco", catalogo, aRoma(16, 12));
        // Due tomorrow but in a paused project: it must count neither in the summary nor among the
        // strip's cards.
        scade("Fermo da fare", fermo, aRoma(14, 12));
        auto attesa = compito("Conferma location", matrimonio);
        // Eight days before "now", long enough for the row to offer its reminder button.
        attesa->aspettoDal = aRoma(5, 9);
        attesa->aspettoDa = "Anna";
        salva();
    }

    Cruscotto& apri()
    {
        // The page keeps working with azioni, which points to navigazione, so both have to outlive
        // it. The order of the fixture's members takes care of that.
        pagina = std::make_unique<Cruscotto>(azioni);
        // A fixed size makes the number of grid columns and of visible rows repeatable; the limits
        // in the tests with thousands of records are computed from it.
        pagina->resize(980, 1000);
        pagina->show();
        aggiorna();
        return *pagina;
    }
    void aggiorna()
    {
        pagina->aggiorna(&archivio, adesso, preferenze, calendario);
        QCoreApplication::processEvents();
        // Processing events does not run deletions requested with deleteLater when no event loop
        // is active. Without this line findChild could still return widgets the refresh has
        // already let go, and checks for nullptr would fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <class T = QWidget>
    T* trova(const char* nome) const
    {
        // Searches all descendants by object name and gives nullptr when there is none, so a
        // caller that is not sure of the widget asserts before using it. With repeated names, such
        // as the waiting rows, it returns a single match.
        return pagina->findChild<T*>(nome);
    }
    // Lists the projects whose cells exist at the moment, in the grid's order. With a few projects
    // that is the whole grid; with thousands it is just a part.
    std::vector<QUuid> ordineGriglia() const
    {
        std::vector<QUuid> ids;
        for (auto* cella : pagina->griglia()->inOrdine())
            ids.push_back(cella->id());
        return ids;
    }
    // Straight to the card: the application would hand a leave to the latest target,
    // and the rules under test are those of a leave that arrives late.
    static void manda(QObject* dove, QEvent& evento) { dove->event(&evento); }
    // The event stores a pointer to the mime data and does not own it, so the caller keeps the
    // data alive during the call. Going through manda also works around QWidget declaring event()
    // protected, since QObject declares it public.
    void entra(CellaProgetto* cella, QMimeData& dati)
    {
        QDragEnterEvent evento(QPoint(5, 5), Qt::MoveAction, &dati, Qt::LeftButton, Qt::NoModifier);
        manda(cella, evento);
    }
    void esce(CellaProgetto* cella)
    {
        QDragLeaveEvent evento;
        manda(cella, evento);
    }
    // Returns whether the card accepted the drop, which is separate from whether the new order
    // could be saved.
    bool lascia(CellaProgetto* cella, QMimeData& dati)
    {
        QDropEvent evento(QPointF(5, 5), Qt::MoveAction, &dati, Qt::LeftButton, Qt::NoModifier);
        manda(cella, evento);
        return evento.isAccepted();
    }

    // Members are destroyed in reverse order, so the page goes before azioni, navigazione and
    // preferenze. Keep pagina declared after them.
    PreferenzeVista preferenze{std::make_shared<MemoriaInRAM>()};
    Navigazione navigazione;
    AzioniCruscotto azioni;
    std::unique_ptr<Cruscotto> pagina;
    std::shared_ptr<Progetto> matrimonio, catalogo, fermo, vecchio;
    std::shared_ptr<Compito> primo;
};

} // namespace

// Each section is there, in its order, visible and drawn.
TEST_F(PaginaCruscotto, OgniSezioneSiVedeNelSuoOrdine)
{
    riempi();
    preferenze.impostaStrumentiFotoVideo(true);
    apri();
    // The list of archived projects has to be opened first, or elencoArchiviati would fail the
    // visibility check below.
    trova<QToolButton>("apriArchiviati")->click();
    QCoreApplication::processEvents();
    // Grabs the scroll area's whole content widget, so sections below the viewport are in the
    // picture too.
    const QImage immagine = pagina->widget()->grab().toImage();
    salvaPng(immagine, "cruscotto.png");
    // Starts below zero so that a first section at y = 0 still passes the strict comparison.
    int sopra = -1;
    for (const char* nome : {"titoloData", "riassunto", "intestazioneAdesso", "fasciaAdesso", "sezioneInAttesa",
                             "grigliaProgetti", "archiviati", "elencoArchiviati"}) {
        auto* sezione = trova(nome);
        ASSERT_NE(sezione, nullptr) << nome;
        EXPECT_TRUE(sezione->isVisible()) << nome;
        EXPECT_TRUE(disegnato(immagine, *pagina->widget(), *sezione)) << nome;
        // Mapping to the content widget gives all sections one coordinate system, even if they are
        // nested in different parents.
        const int y = sezione->mapTo(pagina->widget(), QPoint()).y();
        EXPECT_GT(y, sopra) << nome;
        sopra = y;
    }
    // The places of the notices and footers that come later.
    for (const char* nome : {"SpostamentiDaCalendario", "ProponiElenchi", "AvvisiElenchi", "InvitiCondivisione",
                             "StatoDelWidget", "StatoDelCalendario", "StatoDiPromemoria"})
        EXPECT_NE(trova(nome), nullptr) << nome;
    EXPECT_EQ(trova<QLabel>("titoloData")->text(), "Venerdì 13 marzo");
    // Late is the task of the 12th; this week are those of the 13th and the 16th; active are
    // Matrimonio and Catalogo. The paused project adds nothing, and neither does the waiting task,
    // which has no deadline.
    EXPECT_EQ(trova<QLabel>("riassunto")->text(), "1 in ritardo · 2 questa settimana · 2 progetti attivi");
    EXPECT_EQ(trova("fasciaAdesso")->findChildren<RigaApribile*>().size(), 3u);
    EXPECT_EQ(trova("sezioneInAttesa")->findChildren<RigaAttesa*>().size(), 1u);
    EXPECT_EQ(trova<QLabel>("intestazioneAttesa")->text(), "IN ATTESA · 1");
    // Paused projects stay in the grid at their own position, while the archived one is left out
    // and counted in the button below.
    EXPECT_EQ(ordineGriglia(), (std::vector<QUuid>{matrimonio->id, catalogo->id, fermo->id}));
    EXPECT_EQ(trova<QToolButton>("apriArchiviati")->text(), "Archiviati (1)");
    // Names are plain text everywhere.
    for (auto* etichetta : pagina->findChildren<QLabel*>()) {
        // QLabel defaults to guessing the format from its text, so each label that shows something
        // must have been set to plain text explicitly.
        if (!etichetta->text().isEmpty()) {
            EXPECT_EQ(etichetta->textFormat(), Qt::PlainText) << etichetta->objectName().toStdString();
        }
    }
}

// A change of appearance while the page shows: every tinted text takes the new theme's colour.
TEST_F(PaginaCruscotto, ITestiTintiSeguonoIlCambioDiAspetto)
{
    riempi();
    apri();
    auto* riassunto = trova<QLabel>("riassunto");
    auto* nome = pagina->findChild<SchedaProgetto*>()->findChild<QLabel*>("nome");
    ASSERT_NE(nome, nullptr);
    AspettoApplicazione::applica(Aspetto::scuro);
    // The page is not refreshed after the switch, so the labels have to recolour themselves. The
    // expected colour is read from the theme now, when it already answers for the dark appearance.
    EXPECT_EQ(riassunto->palette().color(QPalette::WindowText), Tema::colore(RuoloColore::secondario));
    EXPECT_EQ(nome->palette().color(QPalette::WindowText).rgb(), Tema::colore(RuoloColore::primario).rgb());
    // Guards against label and theme agreeing on a stale colour: primary text on a dark background
    // must really be light.
    EXPECT_GT(nome->palette().color(QPalette::WindowText).lightnessF(), 0.5);
    AspettoApplicazione::applica(Aspetto::chiaro);
    EXPECT_EQ(riassunto->palette().color(QPalette::WindowText), Tema::colore(RuoloColore::secondario));
}

// With an empty archive the waiting and archived sections still exist but are hidden, so they are
// found and checked for visibility rather than for nullptr.
TEST_F(PaginaCruscotto, SenzaProgettiSoloIlTileEIlTestoDiBenvenuto)
{
    apri();
    EXPECT_FALSE(trova("sezioneInAttesa")->isVisible());
    EXPECT_FALSE(trova("archiviati")->isVisible());
    EXPECT_TRUE(ordineGriglia().empty());
    EXPECT_TRUE(trova<QAbstractButton>("nuovoProgetto")->isVisible());
    EXPECT_TRUE(trova<QLabel>("adessoVuoto")->text().startsWith("Crea il primo progetto"));
    trova<QAbstractButton>("nuovoProgetto")->click();
    EXPECT_TRUE(navigazione.mostraNuovoProgetto());
}

TEST_F(PaginaCruscotto, UnaCartaDiAdessoSostituisceIlPercorso)
{
    riempi();
    apri();
    // Starts two levels deep in another project, so the check below can tell a replaced path from
    // one that had a page appended.
    navigazione.impostaPercorso({Navigazione::Pagina::progetto(catalogo->id), Navigazione::Pagina::liste()});
    auto* carta = trova("fasciaAdesso")->findChildren<RigaApribile*>().front();
    QTest::mouseClick(carta, Qt::LeftButton, {}, QPoint(carta->width() / 2, 4));
    // The request stays pending because this fixture has no project page to take it. In the whole
    // program, tested further down, it is already consumed by this point.
    EXPECT_EQ(navigazione.compitoDaAprire(), primo->id);
    EXPECT_EQ(navigazione.percorso(), (QList<Navigazione::Pagina>{Navigazione::Pagina::progetto(matrimonio->id)}));

    // The same through the accessible action.
    navigazione.impostaCompitoDaAprire(std::nullopt);
    // Task and path are both cleared, otherwise the checks on the accessible action would pass on
    // what the click left behind.
    navigazione.impostaPercorso({});
    QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(carta);
    ASSERT_NE(accessibile, nullptr);
    ASSERT_NE(accessibile->actionInterface(), nullptr);
    EXPECT_TRUE(accessibile->actionInterface()->actionNames().contains("Apri il progetto"));
    accessibile->actionInterface()->doAction("Apri il progetto");
    EXPECT_EQ(navigazione.compitoDaAprire(), primo->id);
    EXPECT_EQ(navigazione.percorso().size(), 1);
}

// The strip's cards share one height, whatever the length of their titles and lines.
TEST_F(PaginaCruscotto, LeCarteDiAdessoHannoUnaSolaAltezza)
{
    riempi();
    primo->titolo = "Preventivo con un titolo molto lungo che va a capo nella sua carta di sicuro";
    salva();
    apri();
    const auto carte = trova("fasciaAdesso")->findChildren<RigaApribile*>();
    // With fewer than two cards the comparison below would hold trivially.
    ASSERT_GE(carte.size(), 2);
    for (const RigaApribile* carta : carte)
        EXPECT_EQ(carta->height(), carte.front()->height());
}

// Follows one drag across two cards whose events arrive in the wrong order, then a drop of foreign
// text, then a valid drop.
TEST_F(PaginaCruscotto, EntrateEUsciteFuoriOrdineEUnLascioNonUuid)
{
    riempi();
    apri();
    auto* a = pagina->griglia()->cella(matrimonio->id);
    auto* b = pagina->griglia()->cella(catalogo->id);
    QMimeData dati;
    dati.setText(Trascinamento::testoDi(matrimonio->id));
    entra(a, dati);
    EXPECT_EQ(pagina->trascinamento().sopra(), matrimonio->id);
    EXPECT_TRUE(a->scheda()->modello().dati().bersaglio);
    entra(b, dati);
    EXPECT_EQ(pagina->trascinamento().sopra(), catalogo->id);
    // The first card's leave arrives after the second card's enter. It may clear the target only
    // if that card is still the target; otherwise the highlight would vanish under the pointer.
    esce(a);
    EXPECT_EQ(pagina->trascinamento().sopra(), catalogo->id);
    EXPECT_TRUE(b->scheda()->modello().dati().bersaglio);
    EXPECT_FALSE(a->scheda()->modello().dati().bersaglio);

    QMimeData estraneo;
    estraneo.setText("rm -rf /");
    // Text that is not a project id is refused and leaves the order alone, yet it still ends the
    // hover, as the next check shows.
    EXPECT_FALSE(lascia(b, estraneo));
    EXPECT_EQ(pagina->trascinamento().sopra(), std::nullopt);
    aggiorna();
    EXPECT_EQ(ordineGriglia(), (std::vector<QUuid>{matrimonio->id, catalogo->id, fermo->id}));

    entra(b, dati);
    EXPECT_TRUE(lascia(b, dati));
    EXPECT_EQ(pagina->trascinamento().sopra(), std::nullopt);
    aggiorna();
    // The kept cells glide to their new places.
    EXPECT_EQ(pagina->griglia()->cella(matrimonio->id), a);
    // Matrimonio, dropped on Catalogo, takes its place: positions 0, 1, 2 go from Matrimonio,
    // Catalogo, Fermo to Catalogo, Matrimonio, Fermo.
    EXPECT_EQ(ordineGriglia(), (std::vector<QUuid>{catalogo->id, matrimonio->id, fermo->id}));
    // The cell is the same object as before the drop, so it has an old position to move from; a
    // newly made one would have none.
    EXPECT_NE(a->findChild<QPropertyAnimation*>(), nullptr);
}

// A drop is accepted even when saving then fails. The failure shows up in the archive's last
// error, and the next refresh displays the order from before the drop.
TEST_F(PaginaCruscotto, UnRiordinoNonSalvatoMostraLOrdineDiPrima)
{
    riempi();
    apri();
    QMimeData dati;
    dati.setText(Trascinamento::testoDi(matrimonio->id));
    fallisciSalvataggio();
    EXPECT_TRUE(lascia(pagina->griglia()->cella(catalogo->id), dati));
    aggiorna();
    EXPECT_EQ(ordineGriglia(), (std::vector<QUuid>{matrimonio->id, catalogo->id, fermo->id}));
    EXPECT_TRUE(archivio.ultimoErrore().has_value());
}

TEST_F(PaginaCruscotto, UnaSchedaSiVedeIntera)
{
    riempi();
    preferenze.impostaStrumentiFotoVideo(true);
    apri();
    auto* scheda = pagina->griglia()->cella(catalogo->id)->scheda();
    const QImage immagine = scheda->grab().toImage();
    salvaPng(immagine, "scheda.png");
    for (const char* nome : {"intestazione", "nome", "posto", "etichettaProssima", "prossimaCosa", "etichettaScadenza",
                             "scadenza", "piede"}) {
        auto* parte = scheda->findChild<QWidget*>(nome);
        ASSERT_NE(parte, nullptr) << nome;
        EXPECT_TRUE(parte->isVisible()) << nome;
        EXPECT_TRUE(disegnato(immagine, *scheda, *parte)) << nome;
    }
    // Catalogo has two open tasks; one is shown as the next thing to do, which leaves one for the
    // footer.
    EXPECT_EQ(scheda->findChild<QLabel*>("piede")->text(), "altro 1 task");
    // The position is stored from 0 and shown from 1, so Catalogo's 1 reads as second.
    EXPECT_EQ(scheda->findChild<QLabel*>("posto")->text(), "2°");
    EXPECT_GE(scheda->height(), SchedaProgetto::altezzaMinima);
    auto* ferma = pagina->griglia()->cella(fermo->id)->scheda();
    // Fermo does have a task with a deadline, but the card of a paused project does not show it.
    EXPECT_EQ(ferma->findChild<QWidget*>("scadenza"), nullptr);
    EXPECT_NE(ferma->graphicsEffect(), nullptr);
}

TEST_F(PaginaCruscotto, IlMenuSollecitareFaRipartireLAttesa)
{
    riempi();
    apri();
    auto* sollecito = trova<QToolButton>("sollecitare");
    ASSERT_NE(sollecito, nullptr);
    EXPECT_EQ(sollecito->text(), "sollecitare?");
    QStringList voci;
    for (QAction* azione : sollecito->menu()->actions())
        voci.append(azione->text());
    // The empty string is the menu's separator, which is an action without text.
    EXPECT_EQ(voci, (QStringList{"Ho sollecitato", "Non aspetto più", QString(), "Apri"}));
    sollecito->menu()->actions().front()->trigger();
    aggiorna();
    EXPECT_EQ(trova<QToolButton>("sollecitare"), nullptr);
    // The first menu entry restarts the wait from "now": what began on the 5th now reads as begun
    // today, and the reminder button is gone.
    EXPECT_EQ(trova("sezioneInAttesa")->findChild<QLabel*>("attesa")->text(), "Anna · da oggi");
}

// Separators come out as empty strings, so comparing two lists also compares where the separators
// are.
QStringList titoli(const QMenu& menu)
{
    QStringList fuori;
    for (QAction* azione : menu.actions())
        fuori.append(azione->text());
    return fuori;
}

// A right click on an "ADESSO" card or a waiting row opens the shell's task menu for that task.
TEST_F(PaginaCruscotto, IlMenuDiUnaRigaEIlMenuDelTask)
{
    riempi();
    apri();
    const auto attesa = pagina->modello()->inAttesa().front();
    // Pairs each widget with the task it should stand for, assuming that the first card and the
    // first row show the first entries of the model's lists.
    const std::pair<QWidget*, CompitoVista> righe[] = {
        {trova("fasciaAdesso")->findChildren<RigaApribile*>().front(), pagina->modello()->fasciaAdesso().front()},
        {trova("voceAttesa"), attesa},
    };
    for (const auto& [riga, vista] : righe) {
        QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5), riga->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(riga, &clic);
        // The menu is looked for once sendEvent has returned, so it has to open without blocking;
        // a menu run with exec would hold the test here.
        auto* menu = riga->findChild<MenuTask*>();
        ASSERT_NE(menu, nullptr) << riga->objectName().toStdString();
        EXPECT_TRUE(menu->isVisible());
        // Built for the same task and never shown, it serves as the expected content, so the test
        // follows changes to MenuTask. The check for one known entry keeps two empty menus from
        // passing as equal.
        const MenuTask atteso(vista.id, vista.progettoID, navigazione);
        EXPECT_EQ(titoli(*menu), titoli(atteso));
        EXPECT_TRUE(titoli(*menu).contains("Cancella…"));
        menu->close();
    }
}

// Rows, cards and the new-project tile share the shell's hover highlight, each with its radius.
TEST_F(PaginaCruscotto, LEvidenzaDelPassaggioSegueIlPuntatore)
{
    riempi();
    apri();
    const std::pair<QWidget*, qreal> casi[] = {
        {trova("fasciaAdesso")->findChildren<RigaApribile*>().front(), 10},
        {trova("voceAttesa"), 8},
        {pagina->griglia()->cella(catalogo->id)->scheda(), 12},
        {pagina->findChild<TileNuovoProgetto*>(), 12},
    };
    for (const auto& [vista, raggio] : casi) {
        ASSERT_NE(vista, nullptr);
        // Restricted to direct children, so that a highlight belonging to something nested inside
        // the widget is not taken for its own.
        auto* evidenza = vista->findChild<HoverHighlight*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(evidenza, nullptr) << vista->objectName().toStdString();
        EXPECT_EQ(evidenza->cornerRadius, raggio);
        EXPECT_TRUE(evidenza->isEnabled());
        EXPECT_FALSE(evidenza->forzato());
        EXPECT_EQ(vista->cursor().shape(), Qt::PointingHandCursor);
        // A point 6 px from the right edge at half height, where the background is compared before
        // and during the hover.
        const QPoint vuoto(vista->width() - 6, vista->height() / 2);
        const QRgb prima = vista->grab().toImage().pixel(vuoto);
        const QPointF dove(vuoto);
        QEnterEvent entrata(dove, dove, vista->mapToGlobal(dove));
        QCoreApplication::sendEvent(vista, &entrata);
        EXPECT_TRUE(evidenza->isHovering());
        // The opacity changes over time, so the test waits for its full value before grabbing; an
        // earlier pixel could still look unchanged.
        EXPECT_TRUE(finche([&] { return evidenza->opacita() == HoverHighlight::opacitaPiena; }));
        // Drawn over the card's own background, not hidden under it.
        EXPECT_LT(qGray(vista->grab().toImage().pixel(vuoto)), qGray(prima)) << vista->objectName().toStdString();
        QEvent uscita(QEvent::Leave);
        QCoreApplication::sendEvent(vista, &uscita);
        EXPECT_TRUE(finche([&] { return evidenza->opacita() == 0; }));
    }
}

// The program as it starts with "--dati-prova": the dashboard is the window's first page, and
// a card leads through the navigation state the services built.
TEST(CruscottoNelProgramma, IDatiDiProvaSulCruscottoEUnaCartaApreIlSuoTask)
{
    // This test does not use the fixture, so it sets the appearance itself.
    AspettoApplicazione::applica(Aspetto::chiaro);
    AmbienteDati sistema;
    ZelbraniApp app({"kolva", "--dati-prova"}, sistema.ambiente());
    app.apriFinestraPrincipale();
    // The test takes ownership of the window. Being declared after app, it is destroyed before the
    // application and the services it uses.
    std::unique_ptr<FinestraZelbrani> finestra(app.finestraPrincipale());
    auto* pagina = finestra->findChild<Cruscotto*>();
    ASSERT_NE(pagina, nullptr);
    QCoreApplication::processEvents();
    salvaPng(finestra->grab().toImage(), "cruscotto-dati-prova.png");
    EXPECT_TRUE(pagina->isVisible());

    std::size_t nonArchiviati = 0;
    for (const auto& p : app.servizi().dati->archivio->contesto().tutti<Progetto>())
        nonArchiviati += p->stato() != StatoProgetto::archiviato;
    // Without any unarchived project the size comparison below would hold for an empty grid.
    EXPECT_GT(nonArchiviati, 0u);
    // Holds as long as the sample data is small enough for every card to lie near the view,
    // because the grid does not make cells far from it.
    EXPECT_EQ(pagina->griglia()->inOrdine().size(), nonArchiviati);
    const auto carte = pagina->findChild<QWidget*>("fasciaAdesso")->findChildren<RigaApribile*>();
    ASSERT_FALSE(carte.isEmpty());

    // Copied before the click, since the click leaves this page and the comparison afterwards
    // needs the original ids.
    const CompitoVista primo = pagina->modello()->fasciaAdesso().front();
    QTest::mouseClick(carte.front(), Qt::LeftButton, {}, QPoint(carte.front()->width() / 2, 4));
    const Navigazione& navigazione = *app.servizi().navigazione;
    EXPECT_EQ(navigazione.percorso(), QList<Navigazione::Pagina>{Navigazione::Pagina::progetto(primo.progettoID)});
    // The project page took the request over as it came on screen: the task is selected there.
    EXPECT_EQ(navigazione.compitoDaAprire(), std::nullopt);
    EXPECT_EQ(navigazione.compitoScelto(), primo.id);
}

// Thousands of projects: the grid counts every card and makes cells only near the view, as
// it scrolls; the card the keyboard is in stays.
TEST_F(PaginaCruscotto, MigliaiaDiProgettiSoloLeCelleVicine)
{
    constexpr int quanti = 3000;
    std::vector<std::shared_ptr<Progetto>> progetti;
    for (int i = 0; i < quanti; ++i)
        progetti.push_back(progetto(QStringLiteral("Progetto %1").arg(i), i));
    salva();
    apri();
    GrigliaProgetti& griglia = *pagina->griglia();
    EXPECT_EQ(griglia.quante(), std::size_t(quanti));
    const int colonne = GrigliaProgetti::colonne(griglia.width());
    // The division rounds down, so one row is added for the part that is cut off.
    const int righeSchermo = pagina->viewport()->height() / SchedaProgetto::altezzaMinima + 1;
    const auto poche = [&] {
        EXPECT_GT(griglia.inOrdine().size(), 0u);
        // Allows about six screens of cells, which leaves room for a margin around the view but
        // stays far below 3000.
        EXPECT_LE(griglia.inOrdine().size(), std::size_t(6 * righeSchermo * colonne));
    };
    poche();
    ASSERT_TRUE(griglia.cella(progetti.front()->id));
    EXPECT_FALSE(griglia.cella(progetti.back()->id));
    // The grid reserves height for cards it has not made, so the scroll bar covers them all. With
    // 3 columns, for example, 3000 cards make 1000 rows, and the height must exceed 1000 minimum
    // card heights.
    EXPECT_GT(griglia.height(), quanti / colonne * SchedaProgetto::altezzaMinima);
    griglia.cella(progetti.front()->id)->setFocus();

    pagina->verticalScrollBar()->setValue(pagina->verticalScrollBar()->maximum());
    aggiorna();
    poche();
    CellaProgetto* ultima = griglia.cella(progetti.back()->id);
    ASSERT_TRUE(ultima);
    EXPECT_TRUE(ultima->isVisible());
    // A widget scrolled out of the viewport still reports isVisible, so a non-empty visible region
    // is what proves that the last card is on screen.
    EXPECT_FALSE(ultima->visibleRegion().isEmpty());
    EXPECT_TRUE(griglia.cella(progetti.front()->id)) << "the keyboard's card stays";
    // The middle card is near neither end and has no focus, so nothing keeps a cell for it.
    EXPECT_FALSE(griglia.cella(progetti[std::size_t(quanti / 2)]->id));
    const auto celle = griglia.inOrdine();
    // Compares y alone, so cells of the same row count as equal. The focused first card, kept far
    // above the others, has to come first as well.
    EXPECT_TRUE(std::is_sorted(celle.begin(), celle.end(), [](auto* a, auto* b) { return a->y() < b->y(); }));
}

// Thousands of waiting tasks: the section counts them all and makes rows only near the view;
// Tab walks every row in the section's order, forth and back, as the view follows it.
TEST_F(PaginaCruscotto, MigliaiaDiAtteseInOrdineConPocheRighe)
{
    constexpr int quante = 2000;
    for (int p = 0; p < 20; ++p) {
        auto progettoAttese = progetto(QStringLiteral("Progetto %1").arg(p), p);
        for (int i = 0; i < quante / 20; ++i) {
            auto c = compito(QStringLiteral("Attesa %1 %2").arg(p).arg(i), progettoAttese);
            // The dates repeat every twelve tasks, so many waits begin at the same instant: tasks
            // 0 and 12 of a project both start on the 1st. The expected order is therefore read
            // from the model.
            c->aspettoDal = aRoma(1 + i % 12, 9);
            c->aspettoDa = "Anna";
        }
    }
    salva();
    apri();
    // QApplication::focusWidget returns nullptr unless one of the application's windows is active,
    // and the walk below depends on it.
    QApplication::setActiveWindow(pagina.get());
    ElencoAttese& elenco = *pagina->elencoAttese();
    std::vector<QUuid> attese;
    for (const auto& vista : pagina->modello()->inAttesa())
        attese.push_back(vista.id);
    ASSERT_EQ(attese.size(), std::size_t(quante));
    EXPECT_EQ(elenco.quante(), std::size_t(quante));
    EXPECT_EQ(trova<QLabel>("intestazioneAttesa")->text(), QStringLiteral("IN ATTESA · %1").arg(quante));
    const int schermo = pagina->viewport()->height();
    const auto poche = [&] {
        // Rows that were let go still count as children until their deletion has run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto fatte = pagina->findChildren<RigaAttesa*>();
        EXPECT_GT(fatte.size(), 0);
        // With a viewport 1000 px high the limit is 6 * 1000 / 40 = 150 rows, out of 2000 tasks.
        EXPECT_LE(fatte.size(), 6 * schermo / 40) << "rows of ~50 px, a few screens";
        const auto inOrdine = elenco.inOrdine();
        // Each row sits inside a cell of its own, so the position in the list is that of the
        // parent; the row's own y is relative to the cell.
        EXPECT_TRUE(std::is_sorted(inOrdine.begin(), inOrdine.end(),
                                   [](auto* a, auto* b) { return a->parentWidget()->y() < b->parentWidget()->y(); }));
    };
    poche();
    EXPECT_TRUE(elenco.riga(attese.front()));
    EXPECT_FALSE(elenco.riga(attese.back()));
    // Rows that do not exist yet must still take up space: 2000 of them at more than 30 px each
    // come to over 60000 px. The height may need some event processing to settle, hence the wait.
    EXPECT_TRUE(finche([&] { return elenco.height() > quante * 30; })) << elenco.height();

    // The row the keyboard is in, by its task.
    const auto qui = [&]() -> std::optional<QUuid> {
        // Focus can be on a control inside the row, so the search climbs from there to the
        // enclosing cell. The name check excludes the strip's cards, which are of the same class.
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (auto* cella = qobject_cast<RigaApribile*>(w); cella && cella->objectName() == "voceAttesa")
                return cella->findChild<RigaAttesa*>()->modello().compito().id;
        return std::nullopt;
    };
    // Presses Tab until focus leaves the section and returns the rows met, starting with the
    // current one. Focus must already be in a row, because qui() is dereferenced at once.
    const auto percorri = [&](bool avanti) {
        std::vector<QUuid> visti{*qui()};
        // The bound of ten presses per row, 20000 in all, ends the test if focus never gets out of
        // the section.
        for (int passo = 0; passo < 10 * quante; ++passo) {
            // The focused widget is looked up for every press, since rows are made and released
            // along the way. QWidget treats Tab with Shift as a step backwards.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, avanti ? Qt::NoModifier : Qt::ShiftModifier);
            const auto dove = qui();
            if (!dove)
                break;
            // Several stops inside one row count once: row A, its button, then row B gives A, B.
            // Returning to an earlier row adds it again and makes the comparison fail.
            if (*dove != visti.back())
                visti.push_back(*dove);
            // As between a person's presses: the page lays itself out again, rows let go are gone.
            if (passo % 20 == 0) {
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
        return visti;
    };
    elenco.riga(attese.front())->parentWidget()->setFocus(Qt::TabFocusReason);
    // Stops here if the row did not get the focus, as percorri could not start.
    ASSERT_EQ(qui(), attese.front());
    const std::vector<QUuid> avanti = percorri(true);
    EXPECT_EQ(avanti.size(), attese.size());
    EXPECT_TRUE(avanti == attese);
    QCoreApplication::processEvents();
    poche();

    // This row did not exist at the beginning; it does now because the walk forward ended on it.
    elenco.riga(attese.back())->parentWidget()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(qui(), attese.back());
    const std::vector<QUuid> indietro = percorri(false);
    EXPECT_EQ(indietro.size(), attese.size());
    EXPECT_TRUE(indietro == std::vector<QUuid>(attese.rbegin(), attese.rend()));
    QCoreApplication::processEvents();
    poche();

    // The view goes straight to the section's end: its last row is made there.
    pagina->ensureVisible(0, elenco.mapTo(pagina->widget(), QPoint(0, elenco.height() - 1)).y(), 0, 0);
    // The walk back ended at the first row, so this jump crosses the whole list without visiting
    // the rows between. The refresh lets the section make the rows for its new position.
    aggiorna();
    poche();
    RigaAttesa* ultima = elenco.riga(attese.back());
    ASSERT_TRUE(ultima);
    EXPECT_FALSE(ultima->visibleRegion().isEmpty());
}
