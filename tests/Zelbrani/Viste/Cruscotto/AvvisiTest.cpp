/*
 * Checks the notices around the dashboard: the strip above the pages, the footers, the boxes for
 * invitations, proposed lists and calendar moves, and the new project's sheet. Each fixture puts
 * the data container in one condition, such as sample data with no services, denied access, a
 * failing account server or a live store over a memory database. The tests then find the rows by
 * object name, press their buttons, and look for the effect in the data and in the widgets.
 * Services work in the background, so a test waits with finche() for a state before reading what
 * depends on it. Widgets are built on a reference to the container, so the container has to exist
 * first.
 */
#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Viste/Cruscotto/AvvisiArchivio.h"
#include "Zelbrani/Viste/Cruscotto/InvitiCondivisione.h"
#include "Zelbrani/Viste/Cruscotto/NuovoProgetto.h"
#include "Zelbrani/Viste/Cruscotto/PiedeCruscotto.h"
#include "Zelbrani/Viste/Cruscotto/ProponiElenchi.h"
#include "Zelbrani/Viste/Cruscotto/SpostamentiDaCalendario.h"
#include "Zelbrani/Viste/FinestraPrincipale.h"

#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/CalDAV/MotoreSincronia.h"
#include "Piattaforma/Sistema/Registro.h"
#include "Supporto/AmbienteDati.h"
#include "Supporto/Disegno.h"
#include "Supporto/Finche.h"
#include "Supporto/ServerProva.h"
#include "Zelbrani/ModelliVista/ModelloRiquadri.h"
#include "Zelbrani/ModelliVista/OrologioMinuti.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Stile/Tema.h"
#include "ZelbraniKit/Calendario/AgendaEventKit.h"
#include "ZelbraniKit/Condivisione/Servizio.h"
#include "ZelbraniKit/Modello/Compito.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Searches all descendants and returns one match, or null. Names such as "riga" and "testo"
// repeat, so to look inside a given row or footer pass that widget as the place to search.
QWidget* trova(const QWidget& dove, const char* nome)
{
    return dove.findChild<QWidget*>(nome);
}

// A missing label gives "(manca)" and not an empty string, so a comparison fails with a readable
// message and an absent label is not taken for an empty one.
QString testo(const QWidget& dove, const char* nome)
{
    auto* etichetta = dove.findChild<QLabel*>(nome);
    return etichetta ? etichetta->text() : QStringLiteral("(manca)");
}

// Visible, drawn, and with `inOrdine` each below what came before.
void vede(QWidget& vista, std::initializer_list<const char*> nomi, bool inOrdine = false)
{
    const QImage immagine = vista.grab().toImage();
    // Starts below zero so that a first part at y 0 passes the strict comparison.
    int sopra = -1;
    for (const char* nome : nomi) {
        QWidget* parte = trova(vista, nome);
        // An ASSERT leaves only this helper; the test that called it goes on to its next line.
        ASSERT_NE(parte, nullptr) << nome;
        EXPECT_TRUE(parte->isVisible()) << nome;
        EXPECT_TRUE(disegnato(immagine, vista, *parte)) << nome;
        // Measured in the view's coordinates, because the parts may have different parents. In
        // order mode two parts with the same top fail, so names that stand side by side belong in
        // the plain call.
        const int y = parte->mapTo(&vista, QPoint()).y();
        if (inOrdine) {
            EXPECT_GT(y, sopra) << nome;
        }
        sopra = y;
    }
}

void vedeInOrdine(QWidget& vista, std::initializer_list<const char*> nomi)
{
    vede(vista, nomi, true);
}

void mostra(QWidget& vista)
{
    // The width is fixed first with a token height, then the height is set to what wrapped text
    // needs at 760 pixels, or to the size hint when height does not depend on width. It is
    // computed once, so a test calls this again after rows appear.
    vista.resize(760, 10);
    vista.show();
    QCoreApplication::processEvents();
    vista.resize(760, vista.hasHeightForWidth() ? vista.heightForWidth(760) : vista.sizeHint().height());
    QCoreApplication::processEvents();
}

class DatiDiProva : public ::testing::Test {
protected:
    DatiDiProva() { AspettoApplicazione::applica(Aspetto::chiaro); }

    QTemporaryDir cartella;
    // The folder is declared before the container, and so outlives it: the container works in that
    // path until its own destruction.
    Dati dati{{"kolva", "--dati-prova"}, Dati::Ambiente{cartella.path(), {}, {}, nullptr, nullptr}};
};

} // namespace

// The sample data: the store notice alone on the stronger orange; a failed save adds its row
// below it, which "Ho capito" takes away.
TEST_F(DatiDiProva, LaStrisciaMostraLAvvisoDellArchivioEPoiLErrore)
{
    AvvisiArchivio striscia(dati);
    mostra(striscia);
    ASSERT_TRUE(dati.problemaArchivio());
    EXPECT_TRUE(striscia.isVisible());
    EXPECT_TRUE(striscia.ciSonoAvvisi());
    EXPECT_EQ(testo(striscia, "avvisoArchivio"), *dati.problemaArchivio());
    for (const char* nome : {"rigaErrore", "rigaCalendario", "rigaCondivisione", "rigaIPhone", "rigaAvvisoIPhone"})
        EXPECT_FALSE(trova(striscia, nome)->isVisible()) << nome;
    EXPECT_EQ(trova(striscia, "simbolo")->property("simbolo").toString(), "exclamationmark.triangle");
    QColor forte = Tema::colore(RuoloColore::arancione);
    // A point near the corner, meant to catch background and not text. The red there must be 28
    // parts orange over 72 parts window: with an orange red of 1.0 and a window red of 0.9, 0.28 +
    // 0.648 = 0.928, give or take 0.02.
    const QColor dietro = striscia.grab().toImage().pixelColor(2, 2);
    EXPECT_NEAR(dietro.redF(), 0.28 * forte.redF() + 0.72 * striscia.palette().window().color().redF(), 0.02);

    // From here saves fail: the new project comes back null and the store keeps the reason in
    // ultimoErrore(), which is the text the strip shows.
    dati.archivio->contesto().fallisciSalvataggi();
    EXPECT_EQ(dati.archivio->nuovoProgetto("Casa <b>&</b>", {}, "#2F7DE1", std::nullopt), nullptr);
    ASSERT_TRUE(dati.archivio->ultimoErrore());
    // Sized again, because the error row has appeared since the first call and needs room.
    mostra(striscia);
    vedeInOrdine(striscia, {"rigaArchivio", "rigaErrore"});
    vede(striscia, {"avvisoErrore", "rimedioErrore"});
    EXPECT_EQ(testo(striscia, "avvisoErrore"), *dati.archivio->ultimoErrore());
    // Messages can carry names typed by the user, so each label with text must be plain; otherwise
    // a name holding <b> would be shown as formatting.
    for (auto* etichetta : striscia.findChildren<QLabel*>()) {
        if (!etichetta->text().isEmpty()) {
            EXPECT_EQ(etichetta->textFormat(), Qt::PlainText);
        }
    }
    salvaPng(striscia.grab().toImage(), "striscia-errore.png");
    auto* capito = striscia.findChild<QPushButton*>("rimedioErrore");
    EXPECT_EQ(capito->text(), "Ho capito");
    // The button clears the error in the store, and the row goes because of that.
    capito->click();
    EXPECT_FALSE(dati.archivio->ultimoErrore());
    EXPECT_FALSE(trova(striscia, "rigaErrore")->isVisible());

    // With nothing left the strip takes no room at all.
    dati.impostaProblemaArchivio(std::nullopt);
    EXPECT_FALSE(striscia.isVisible());
    EXPECT_FALSE(striscia.ciSonoAvvisi());
}

// Without the optional services the footers say they are off; the widget's says when it wrote.
TEST_F(DatiDiProva, IPiediDeiDatiDiProva)
{
    QWidget piedi;
    auto* colonna = new QVBoxLayout(&piedi);
    for (auto quale :
         {PiedeCruscotto::Quale::widget, PiedeCruscotto::Quale::calendario, PiedeCruscotto::Quale::promemoria})
        colonna->addWidget(new PiedeCruscotto(dati, quale, &piedi));
    mostra(piedi);
    vedeInOrdine(piedi, {"StatoDelWidget", "StatoDelCalendario", "StatoDiPromemoria"});
    salvaPng(piedi.grab().toImage(), "piedi.png");
    // All three footers have a label called "testo", so each search starts from its own footer.
    EXPECT_EQ(testo(*trova(piedi, "StatoDelCalendario"), "testo"),
              "Calendario «Scadenze» spento: con questi dati l'app non scrive nel tuo Calendario.");
    EXPECT_EQ(testo(*trova(piedi, "StatoDiPromemoria"), "testo"),
              "Promemoria spento: con questi dati l'app non legge né scrive i tuoi Promemoria.");
    EXPECT_FALSE(trova(piedi, "StatoDiPromemoria")->toolTip().isEmpty());
    // Only the start is compared, since the rest depends on what the widget's writing has done so
    // far.
    EXPECT_TRUE(testo(*trova(piedi, "StatoDelWidget"), "testo").startsWith("Widget "));
    // No box without its service.
    ProponiElenchi proposta(dati);
    InvitiCondivisione inviti(dati);
    EXPECT_TRUE(proposta.isHidden());
    EXPECT_TRUE(inviti.isHidden());
}

namespace {

// Access is denied in the database before a test builds its container, so the services meet the
// refusal from their first attempt.
class ServiziNegati : public ::testing::Test, public AmbienteDati {
protected:
    ServiziNegati()
    {
        AspettoApplicazione::applica(Aspetto::chiaro);
        const QString app = QString::fromUtf8(sistema::sottosistemaApp);
        banca->impostaAccesso(app, agenda::TipoEntita::evento, agenda::StatoAccesso::negato);
        banca->impostaAccesso(app, agenda::TipoEntita::promemoria, agenda::StatoAccesso::negato);
    }
};

} // namespace

// Calendar and Reminders denied: both rows offer the settings, and the iPhone row's button
// opens the access page; the footers point up to the strip.
TEST_F(ServiziNegati, IPermessiNegatiApronoLaPaginaDegliAccessi)
{
    Dati dati({"kolva"}, ambiente());
    // Denied services are still created; it is the problem they report that fills the strip, not
    // their absence.
    ASSERT_TRUE(dati.scadenze && dati.iPhone);
    // Strip and footers are declared after the container, and so destroyed before it.
    AvvisiArchivio striscia(dati);
    PiedeCruscotto calendario(dati, PiedeCruscotto::Quale::calendario);
    PiedeCruscotto promemoria(dati, PiedeCruscotto::Quale::promemoria);
    mostra(striscia);
    // The refusals arrive in the background and separately, so both are awaited before the strip
    // is sized again for its two rows.
    ASSERT_TRUE(finche([&] { return dati.scadenze->problema() && dati.iPhone->problema(); }));
    mostra(striscia);
    vedeInOrdine(striscia, {"rigaCalendario", "rigaIPhone"});
    salvaPng(striscia.grab().toImage(), "striscia-permessi.png");
    EXPECT_EQ(testo(striscia, "avvisoCalendario"), *dati.scadenze->problema());
    EXPECT_EQ(striscia.findChild<QPushButton*>("rimedioCalendario")->text(), "Apri gli accessi");
    EXPECT_EQ(striscia.findChild<QPushButton*>("rimedioIPhone")->text(), "Apri gli accessi");
    EXPECT_EQ(testo(calendario, "testo"), "Calendario «Scadenze» non aggiornato: vedi l'avviso in cima.");
    EXPECT_EQ(testo(promemoria, "testo"), "Promemoria non aggiornato: vedi l'avviso in cima.");
    // The page does not exist until the button asks for it, so finding it afterwards proves that
    // the click opened it.
    ASSERT_FALSE(dati.pagine->finestraAccessi());
    striscia.findChild<QPushButton*>("rimedioIPhone")->click();
    ASSERT_TRUE(dati.pagine->finestraAccessi());
    EXPECT_TRUE(dati.pagine->finestraAccessi()->isVisible());
    dati.pagine->finestraAccessi()->close();
}

// An agenda database that does not open: its row under the store's, and the footers point up to it.
TEST_F(ServiziNegati, UnAgendaCheNonSiApreHaLaSuaRiga)
{
    auto a = ambiente();
    // The opener throws in place of returning a database. The container must survive that and keep
    // the message, which ends with the path given here, for the strip to show.
    a.apriAgenda = []() -> std::shared_ptr<agenda::Banca> {
        throw agenda::Errore(agenda::CodiceErrore::fileEstraneo, QStringLiteral("/casa/Agenda.sqlite"));
    };
    Dati dati({"kolva"}, a);
    AvvisiArchivio striscia(dati);
    PiedeCruscotto calendario(dati, PiedeCruscotto::Quale::calendario);
    mostra(striscia);
    ASSERT_TRUE(dati.problemaAgenda());
    vede(striscia, {"rigaAgenda", "avvisoAgenda"});
    salvaPng(striscia.grab().toImage(), "striscia-agenda.png");
    EXPECT_EQ(testo(striscia, "avvisoAgenda"), *dati.problemaAgenda());
    EXPECT_TRUE(testo(striscia, "avvisoAgenda").endsWith("/casa/Agenda.sqlite"));
    // The store did open: trouble with the agenda must not bring up the store's row.
    EXPECT_FALSE(trova(striscia, "rigaArchivio")->isVisible());
    EXPECT_EQ(testo(calendario, "testo"), "Calendario «Scadenze» fermo: l'agenda non si apre, vedi l'avviso in cima.");
}

namespace {

// The agenda as a file with a CalDAV account whose server fails in the test's way.
class AccountGuasto : public ::testing::Test, public AmbienteDati {
protected:
    AccountGuasto() { AspettoApplicazione::applica(Aspetto::chiaro); }
    // Closes the container here, before the members inherited from the environment are destroyed.
    void TearDown() override { chiudi(dati); }

    // Starts a container on an agenda file in the given folder and sets up an active account at
    // the address. Its ASSERTs end only this method, so a caller continues even when the setup has
    // failed.
    void avvia(const QUrl& indirizzo, const QString& dove)
    {
        Dati::Ambiente a = ambiente();
        // The folder is captured by copy, because the opener is stored in the environment and must
        // not depend on this method's argument.
        a.apriAgenda = [dove] {
            auto file = std::make_shared<agenda::BancaFile>(dove + "/Agenda.sqlite");
            // Access to events is granted on the new file before it is handed over, so that the
            // notice under test is the account's and not one about denied events.
            file->impostaAccesso(QString::fromUtf8(sistema::sottosistemaApp), agenda::TipoEntita::evento,
                                 agenda::StatoAccesso::completo);
            return file;
        };
        dati = std::make_unique<Dati>(QStringList{"kolva"}, a);
        ASSERT_TRUE(dati->motore);
        agenda::ImpostazioniAccount account;
        account.indirizzo = indirizzo.toString();
        account.utente = "anna";
        account.password = "segreta";
        account.attivo = true;
        // A value returned here is an error, so false means the account was accepted.
        ASSERT_FALSE(dati->motore->impostaAccount(account));
    }

    std::unique_ptr<Dati> dati;
};

} // namespace

// Unreachable, refused or failing: the main window says so with the layer's sentence, the
// footers show no normal time, and the row's button opens the account page.
TEST_F(AccountGuasto, LoStatoDellAccountArrivaAllaStriscia)
{
    struct Caso {
        const char* nome;
        std::optional<int> stato; // none: nobody listens at the address
        agenda::FaseSincronia fase;
    };
    for (const Caso& caso : {Caso{"irraggiungibile", std::nullopt, agenda::FaseSincronia::nonRaggiungibile},
                             Caso{"password", 401, agenda::FaseSincronia::credenzialiRifiutate},
                             Caso{"cinquecento", 500, agenda::FaseSincronia::erroreServer}}) {
        SCOPED_TRACE(caso.nome);
        // Answers each request with the case's status. The 500 is only a filler for the case
        // without one, whose address is pointed at another port below.
        ServerProva server([&](const RichiestaRicevuta&) { return RispostaProva::di(caso.stato.value_or(500), {}); });
        QUrl indirizzo = server.indirizzo();
        if (!caso.stato) {
            // Listening without naming a port lets the system choose a free one. The socket closes
            // at the end of this block, so the address then leads to a port where nobody answers.
            QTcpServer chiuso;
            chiuso.listen(QHostAddress::LocalHost);
            indirizzo.setPort(chiuso.serverPort());
        }
        // A new folder and a new container for each case, so the state left by one failure cannot
        // be read as the next one's.
        QTemporaryDir agenda;
        avvia(indirizzo, agenda.path());
        AvvisiArchivio striscia(*dati);
        PiedeCruscotto calendario(*dati, PiedeCruscotto::Quale::calendario);
        PiedeCruscotto promemoria(*dati, PiedeCruscotto::Quale::promemoria);
        mostra(striscia);
        // The engine's phase is awaited first and the row after it, since the strip follows the
        // state and may need more events to show it.
        ASSERT_TRUE(finche([&] { return dati->motore->stato().fase == caso.fase; }));
        ASSERT_TRUE(finche([&] { return striscia.findChild<QWidget*>("rigaAccount")->isVisible(); }));
        EXPECT_FALSE(dati->motore->stato().problema.isEmpty());
        EXPECT_EQ(testo(striscia, "avvisoAccount"), dati->motore->stato().problema);
        EXPECT_EQ(striscia.findChild<QPushButton*>("rimedioAccount")->text(), "Account CalDAV…");
        salvaPng(striscia.grab().toImage(), QByteArray("striscia-account-") + caso.nome + ".png");
        EXPECT_EQ(testo(promemoria, "testo"),
                  "Promemoria non sincronizzati con l'account CalDAV: vedi l'avviso in cima.");
        striscia.findChild<QPushButton*>("rimedioAccount")->click();
        ASSERT_TRUE(dati->pagine->finestraAccount());
        EXPECT_TRUE(dati->pagine->finestraAccount()->isVisible());
        dati->pagine->finestraAccount()->close();
        chiudi(dati);
    }
}

// The window activated: the account syncs at once, even while a failing server is given more
// time between runs, so what the phone wrote comes in when the user looks.
TEST_F(AccountGuasto, LAttivazioneSincronizzaSubito)
{
    ServerProva server([](const RichiestaRicevuta&) { return RispostaProva::di(500, {}); });
    QTemporaryDir agenda;
    avvia(server.indirizzo(), agenda.path());
    ASSERT_TRUE(finche([&] { return dati->motore->stato().fase == agenda::FaseSincronia::erroreServer; }));
    // The first run must be over, or its remaining requests could be counted as the effect of the
    // activation.
    ASSERT_TRUE(finche([&] { return !dati->motore->inCorso(); }));
    // The next planned run is more than 15 seconds away, so the timer is not about to send the
    // request awaited below. With no run planned the value is 0 and the check fails.
    EXPECT_GT(dati->motore->prossimaTra().value_or(std::chrono::milliseconds(0)).count(), 15000);
    const auto prima = server.ricevute().size();
    avvisi.segnalaAttivazione();
    EXPECT_TRUE(finche([&] { return server.ricevute().size() > prima; }));
}

namespace {

// Sharing over the memory database, set into a sample-data container in place of the absent one.
class Riquadri : public prova::Servizio {
protected:
    Riquadri() { AspettoApplicazione::applica(Aspetto::chiaro); }

    // Called once the lists and projects are ready and before a box is built, so that the box
    // finds the service already in its container.
    void collega()
    {
        avvia();
        dati.condivisione = servizio;
    }

    QTemporaryDir cartella;
    Dati dati{{"kolva", "--dati-prova"}, Dati::Ambiente{cartella.path(), {}, {}, nullptr, nullptr}};
};

// Counts and does not merely search, so that a project made twice shows up as 2.
std::size_t chiamati(Archivio& archivio, const QString& nome)
{
    const auto progetti = archivio.tuttiIProgetti();
    return std::size_t(std::count_if(progetti.begin(), progetti.end(), [&](const auto& p) { return p->nome == nome; }));
}

// First lets pending updates drop their rows, then carries out the posted deletions, which
// processEvents() alone can leave waiting when no event loop is running. Pointers to removed rows
// are dead afterwards, so look the rows up again.
void svuotaCestino()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Two quick presses of "Aggiungi ai progetti" while the first request still runs make one project.
TEST_F(Riquadri, DuePressioniRapideFannoUnSoloProgetto)
{
    // The prefix "Kolva · " belongs to the list's title only: the invitation and the project both
    // use "Festa <b>&</b>", with the tags shown as typed.
    const QString festa = elencoDiAltri("Kolva · Festa <b>&</b>");
    elencoDiAltri("Kolva · Gita");
    collega();
    InvitiCondivisione inviti(dati);
    mostra(inviti);
    vede(inviti, {"riga", "testo", "ignora", "aggiungi"});
    salvaPng(inviti.grab().toImage(), "inviti.png");
    const auto righe = inviti.findChildren<QWidget*>("riga");
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(testo(*righe[0], "testo"), "«Festa <b>&</b>» è stato condiviso con te in Promemoria.");

    // Makes the lists hold the request once it starts, so the test can look at the state while it
    // is still under way.
    elenchi->trattieni = true;
    auto* aggiungi = righe[0]->findChild<QPushButton*>("aggiungi");
    aggiungi->click();
    // No events are processed between the two presses, so the second one finds the first still
    // unfinished.
    aggiungi->click();
    ASSERT_TRUE(finche([&] { return elenchi->trattenuta; })) << "the first request waits inside its pass";
    // The project is there while the request is still held, so it is made without waiting for the
    // answer; after the release the count must still be 1.
    EXPECT_EQ(chiamati(archivio, "Festa <b>&</b>"), 1u);
    svuotaCestino();
    EXPECT_EQ(inviti.findChildren<QWidget*>("riga").size(), 1);
    elenchi->rilascia();
    ASSERT_TRUE(finche([&] { return !servizio->lavoroInCorso(); }));
    EXPECT_EQ(chiamati(archivio, "Festa <b>&</b>"), 1u);
    EXPECT_EQ(archivio.tuttiIProgetti().size(), 1u);
    // The one project is tied to the list that was shared, not just given the same name.
    EXPECT_EQ(archivio.tuttiIProgetti().front()->elencoCondivisoID, festa);

    // "Ignora" on the other leaves the box empty and hidden.
    svuotaCestino();
    inviti.findChild<QPushButton*>("ignora")->click();
    svuotaCestino();
    EXPECT_TRUE(inviti.isHidden());
    EXPECT_TRUE(servizio->invitiNuovi().isEmpty());
}

TEST_F(Riquadri, LaPropostaDegliElenchiEPiuTardi)
{
    // Both projects are saved before the service starts, so it has two to offer lists for, and the
    // sentence must name them both in this order.
    progetto("Casa");
    progetto("Orto", 1);
    salva();
    collega();
    ASSERT_TRUE(servizio->mostraProposta());
    ProponiElenchi proposta(dati);
    mostra(proposta);
    vede(proposta, {"riga", "testo", "piuTardi", "creaElenchi"});
    EXPECT_TRUE(testo(proposta, "testo").endsWith("(2 elenchi: Casa, Orto)."));
    proposta.findChild<QPushButton*>("piuTardi")->click();
    svuotaCestino();
    EXPECT_TRUE(proposta.isHidden());
}

namespace {

// The real store with its deadlines mirror over the memory database; another device moves
// events there.
class CalendarioVero : public ::testing::Test, public AmbienteDati {
protected:
    CalendarioVero() { AspettoApplicazione::applica(Aspetto::chiaro); }
    void TearDown() override { chiudi(dati); }

    // Returns only after a first sync has ended, so that later changes are compared with a
    // calendar already written.
    void avvia()
    {
        dati = std::make_unique<Dati>(QStringList{"kolva"}, ambiente());
        ASSERT_TRUE(dati->scadenze);
        ASSERT_TRUE(finche([&] { return dati->scadenze->ultimaSincronizzazione().has_value(); }));
    }
    std::shared_ptr<Compito> compito(const QString& titolo, const QString& progetto, int traGiorni, bool haOra)
    {
        auto p = dati->archivio->nuovoProgetto(progetto, {}, "#2F7DE1", std::nullopt);
        const QDateTime quando = QDateTime::currentDateTimeUtc().addDays(traGiorni);
        auto c = dati->archivio->aggiungi(titolo, p, quando, haOra, {}, Provenienza::mac);
        // The event is written in the background, and trascina() needs its identifier to find it.
        finche([&] { return c->eventoCalendarioID.has_value(); });
        return c;
    }
    // Moved as the user would in Calendar, by whole days.
    void trascina(const Compito& c, int avanti)
    {
        // Start, end and both calendar days shift by the same amount, so the length is kept and
        // the helper serves tasks with a time and tasks without one.
        auto e = std::get<agenda::Evento>(*banca->elemento(*c.eventoCalendarioID));
        e.inizio = e.inizio.addDays(avanti);
        e.fine = e.fine.addDays(avanti);
        e.giornoInizio = e.giornoInizio.addDays(avanti);
        e.giornoFine = e.giornoFine.addDays(avanti);
        // Written by another actor on the same database, so the app meets it as a change from
        // outside. The sync requested next ends later, so callers wait for its result.
        altro.scrivi(e);
        dati->scadenze->aggiorna();
    }
    QString idCalendario() const { return preferenze->testo(AgendaEventKit::chiaveID).value_or(QString()); }

    agenda::Attore altro{*banca};
    std::unique_ptr<Dati> dati;
};

QPushButton* pulsanteDi(const QWidget& vista, const char* nome)
{
    return vista.findChild<QPushButton*>(nome);
}

} // namespace

// A deleted calendar offers to recreate it; once denied, the same row offers the settings.
TEST_F(CalendarioVero, IlRimedioDelCalendarioCambiaMentreSiVede)
{
    avvia();
    compito("Bollo", "Casa", 5, false);
    AvvisiArchivio striscia(*dati);
    PiedeCruscotto piede(*dati, PiedeCruscotto::Quale::calendario);
    mostra(striscia);
    EXPECT_FALSE(trova(striscia, "rigaCalendario")->isVisible());
    EXPECT_TRUE(testo(piede, "testo").startsWith("Calendario «Scadenze» aggiornato alle "));

    // The calendar is deleted from outside, and the store learns of it only at the sync asked for
    // on the next line.
    altro.cancellaElenco(idCalendario());
    dati->scadenze->aggiorna();
    ASSERT_TRUE(finche([&] { return dati->scadenze->azione() == SincronizzatoreScadenze::Azione::ricreaCalendario; }));
    mostra(striscia);
    vede(striscia, {"rigaCalendario", "avvisoCalendario", "rimedioCalendario"});
    EXPECT_EQ(pulsanteDi(striscia, "rimedioCalendario")->text(), "Ricrea «Scadenze»");
    EXPECT_EQ(testo(piede, "testo"), "Calendario «Scadenze» non aggiornato: vedi l'avviso in cima.");
    // The button recreates the calendar; once the problem clears, the row must hide by itself.
    pulsanteDi(striscia, "rimedioCalendario")->click();
    ASSERT_TRUE(finche([&] { return !dati->scadenze->problema(); }));
    EXPECT_FALSE(trova(striscia, "rigaCalendario")->isVisible());

    banca->impostaAccesso(QString::fromUtf8(sistema::sottosistemaApp), agenda::TipoEntita::evento,
                          agenda::StatoAccesso::negato);
    dati->scadenze->aggiorna();
    // The strip is not shown again after this wait: the same row has to come back and change its
    // button while it is on screen.
    ASSERT_TRUE(finche([&] { return dati->scadenze->azione() == SincronizzatoreScadenze::Azione::apriImpostazioni; }));
    EXPECT_TRUE(trova(striscia, "rigaCalendario")->isVisible());
    EXPECT_EQ(pulsanteDi(striscia, "rimedioCalendario")->text(), "Apri gli accessi");
    EXPECT_EQ(testo(striscia, "avvisoCalendario"), *dati->scadenze->problema());
}

// Two moves of tasks with the same title: each row's buttons act on their own move.
TEST_F(CalendarioVero, AnnullaEHoCapitoAgisconoSulloSpostamentoDellaRiga)
{
    avvia();
    // Same title in two projects, so the title cannot tell which move a button belongs to; the
    // moves differ too, two days and one.
    auto primo = compito("Chiamare", "Casa", 3, true);
    auto secondo = compito("Chiamare", "Orto", 4, false);
    // Kept from before the move, because undoing must bring back exactly this deadline.
    const QDateTime primaDelSecondo = *secondo->scadenza;
    trascina(*primo, 2);
    trascina(*secondo, 1);
    ASSERT_TRUE(finche([&] { return dati->scadenze->spostamenti().size() == 2; }));
    // Fixes the order that the rows are read in below: index 1 is the second task, in the list of
    // moves and in the box.
    ASSERT_EQ(dati->scadenze->spostamenti()[1].id, secondo->id);
    const QDateTime nuovaDelPrimo = *primo->scadenza;

    // One moment for both the box and the expected sentences, so text that depends on the current
    // time cannot differ between them.
    const QDateTime ora = QDateTime::currentDateTimeUtc();
    SpostamentiDaCalendario riquadro(*dati, ora);
    mostra(riquadro);
    vede(riquadro, {"riga", "testo", "annulla", "hoCapito"});
    salvaPng(riquadro.grab().toImage(), "spostamenti.png");
    auto righe = riquadro.findChildren<QWidget*>("riga");
    ASSERT_EQ(righe.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(testo(*righe[i], "testo"), ModelloRiquadri::testoSpostamento(dati->scadenze->spostamenti()[i], ora));

    // Undoing the second move restores its deadline and leaves the first task where the calendar
    // put it.
    pulsanteDi(*righe[1], "annulla")->click();
    EXPECT_EQ(secondo->scadenza, primaDelSecondo);
    EXPECT_EQ(primo->scadenza, nuovaDelPrimo);
    svuotaCestino();
    // Looked up again, because the row just answered has been deleted and the old list still
    // points at it.
    righe = riquadro.findChildren<QWidget*>("riga");
    ASSERT_EQ(righe.size(), 1);
    // Acknowledging removes the notice but keeps the moved deadline, as the last check confirms.
    pulsanteDi(*righe[0], "hoCapito")->click();
    svuotaCestino();
    EXPECT_TRUE(riquadro.isHidden());
    EXPECT_EQ(primo->scadenza, nuovaDelPrimo);
}

namespace {

// The main window's content over the sample data, in a window of its own.
class FinestraConAvvisi : public DatiDiProva {
protected:
    FinestraPrincipale& apri()
    {
        // Set before the content is built, so that the window finds the store in the navigation
        // from the start.
        navigazione.archivio = dati.archivio.get();
        contenuto = new FinestraPrincipale(dati, navigazione, finestra, impostazioni, orologio);
        finestra.resize(980, 680);
        finestra.show();
        QCoreApplication::processEvents();
        return *contenuto;
    }

    // Navigation, clock and settings are declared before the window and so destroyed after it; the
    // content built on them does not outlast them.
    Navigazione navigazione;
    OrologioMinuti orologio{[] { return QDateTime::currentDateTimeUtc(); }};
    QSettings impostazioni{cartella.filePath("kolva.conf"), QSettings::IniFormat};
    QMainWindow finestra;
    QPointer<FinestraPrincipale> contenuto;
};

} // namespace

// The strip stands above the pages and, with nothing to report, the page starts at the top;
// the dashboard shows its footers.
TEST_F(FinestraConAvvisi, LaStrisciaSopraLePagineEIPiediSulCruscotto)
{
    apri();
    auto* striscia = finestra.findChild<AvvisiArchivio*>("avvisiArchivio");
    auto* pila = finestra.findChild<QWidget*>("pilaPagine");
    ASSERT_TRUE(striscia && pila);
    EXPECT_TRUE(striscia->isVisible());
    // Both are mapped to the content widget, since heights are comparable only within one
    // coordinate system.
    EXPECT_LT(striscia->mapTo(contenuto, QPoint()).y(), pila->mapTo(contenuto, QPoint()).y());
    for (const char* nome : {"StatoDelWidget", "StatoDelCalendario", "StatoDiPromemoria"}) {
        auto* piede = finestra.findChild<PiedeCruscotto*>(nome);
        ASSERT_NE(piede, nullptr) << nome;
        // Asks whether the footer would show if the window did, so it does not depend on the
        // window really being on screen.
        EXPECT_TRUE(piede->isVisibleTo(&finestra)) << nome;
    }
    for (const char* nome : {"SpostamentiDaCalendario", "ProponiElenchi", "AvvisiElenchi", "InvitiCondivisione"}) {
        auto* riquadro = finestra.findChild<RiquadroAvvisi*>(nome);
        ASSERT_NE(riquadro, nullptr) << nome;
        // Asks for the box's own state; isVisible() would be false also when only an ancestor is
        // hidden.
        EXPECT_TRUE(riquadro->isHidden()) << nome << ": no service with the sample data";
    }
    // The store's notice is the only one with the sample data, so removing it empties the strip.
    // The layout needs the events processed next before the page can move up to 0.
    dati.impostaProblemaArchivio(std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_FALSE(striscia->isVisible());
    EXPECT_EQ(pila->mapTo(contenuto, QPoint()).y(), 0);
}

// The File menu's request opens the sheet; Return creates the project and clears the request.
TEST_F(FinestraConAvvisi, IlFoglioDelNuovoProgettoSegueLaRichiesta)
{
    apri();
    // The request is a flag in the navigation: raising it opens the sheet, and closing the sheet
    // must lower it.
    navigazione.impostaMostraNuovoProgetto(true);
    QCoreApplication::processEvents();
    // A QPointer, so that the check after the deletions can see the sheet really destroyed and not
    // just closed.
    QPointer<NuovoProgetto> foglio = finestra.findChild<NuovoProgetto*>("nuovoProgetto");
    ASSERT_TRUE(foglio);
    EXPECT_TRUE(foglio->isVisible());
    EXPECT_EQ(foglio->windowModality(), Qt::WindowModal);
    auto* nome = foglio->findChild<QLineEdit*>("nome");
    nome->setText("Trasloco");
    QTest::keyClick(nome, Qt::Key_Return);
    // The flag must be down again here, or raising it below would not be a change from false to
    // true.
    EXPECT_FALSE(navigazione.mostraNuovoProgetto());
    const auto progetti = dati.archivio->tuttiIProgetti();
    EXPECT_TRUE(std::any_of(progetti.begin(), progetti.end(), [](const auto& p) { return p->nome == "Trasloco"; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(foglio.isNull());

    // Asked again, a fresh sheet with empty fields.
    navigazione.impostaMostraNuovoProgetto(true);
    QCoreApplication::processEvents();
    foglio = finestra.findChild<NuovoProgetto*>("nuovoProgetto");
    ASSERT_TRUE(foglio);
    EXPECT_TRUE(foglio->findChild<QLineEdit*>("nome")->text().isEmpty());
    // Cancelling lowers the request too, just as creating the project does.
    QTest::keyClick(foglio->findChild<QLineEdit*>("nome"), Qt::Key_Escape);
    EXPECT_FALSE(navigazione.mostraNuovoProgetto());
}
