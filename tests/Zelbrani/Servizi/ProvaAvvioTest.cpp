/*
 * Checks the startup self-check on windows built in the test process, and on whole runs in a child
 * process. The fixture hands the writer and some callbacks to ProvaAvvio::controlla or
 * controllaAggiornamenti, and the tests compare findings and summary with the exact Italian
 * wording. A test that expects a readable widget snapshot calls creaContenitore before the check.
 * The process tests go through provaAvvioInUnFiglio, which starts this same executable again and
 * returns its status and its verdict and waiting lines.
 */
#include "Zelbrani/Servizi/ProvaAvvio.h"

#include "Zelbrani/Servizi/ProvaAvvioFiglio.h"
#include "ZelbraniKit/Widget/ScrittoreDiProva.h"

#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString titoloProva = QStringLiteral("Tembrix Kolva — PROVA · dati di esempio");

// The program's windows as the check sees them, on a writer of its own; no tray offscreen.
class ProvaAvvioTest : public ScrittoreTest {
protected:
    // Saves one task in one project after the writer has started. The tests take the expected
    // project count from letta() instead of writing a number.
    ProvaAvvioTest()
    {
        scrittore->avvia(archivio);
        compito(QStringLiteral("Preventivo"), progetto(QStringLiteral("Casa")));
        salva();
    }

    // The fixture owns the window from the start, so the returned reference stays valid until the
    // test ends and several main windows can exist together. They share one object name; only the
    // title varies, for the case whose title does not mention test data.
    QMainWindow& principale(const QString& titolo = titoloProva)
    {
        auto* nuova = new QMainWindow;
        finestre.emplace_back(nuova);
        QMainWindow& finestra = *nuova;
        finestra.setObjectName(QStringLiteral("principale-1"));
        finestra.setWindowTitle(titolo);
        finestra.show();
        return finestra;
    }

    // A "-" in voci becomes a separator, which the check must leave out of its count of entries.
    static QMenu& menu(QMainWindow& finestra, const QString& titolo, const QStringList& voci = {})
    {
        QMenu& m = *finestra.menuBar()->addMenu(titolo);
        for (const QString& voce : voci) {
            if (voce == QStringLiteral("-"))
                m.addSeparator();
            else
                m.addAction(voce);
        }
        return m;
    }

    // The icon callback is left empty, so the tray entry is missing in each check made with these
    // parts. The last two callbacks read esito and terminati when called, so a test changes the
    // outcome by setting the fields.
    ProvaAvvio::Parti parti()
    {
        return {*scrittore, {}, [this] { return esito; }, [this] { return terminati; }};
    }

    // Held as QWidget so that plain, tool and main windows fit in one list; all go with the
    // fixture.
    std::vector<std::unique_ptr<QWidget>> finestre;
    QString esito = QStringLiteral("nessun controllo");
    // While this is 0, controllaAggiornamenti reports that the update check did not finish in 30
    // seconds.
    int terminati = 0;
};

// One window is shown and named, the other is neither. The finding must describe both, with "-"
// for the empty object name, while the summary still says 0 open windows because neither is a main
// window.
TEST_F(ProvaAvvioTest, senzaFinestraPrincipaleDescriveOgniFinestra)
{
    auto& altra = *finestre.emplace_back(std::make_unique<QWidget>());
    altra.setObjectName(QStringLiteral("altra"));
    altra.show();
    finestre.emplace_back(std::make_unique<QWidget>());

    // Without the container the check would add a finding about the snapshot, and the summary
    // would not say that it was read.
    creaContenitore();
    const ProvaAvvio::Risultato r = ProvaAvvio::controlla(parti());

    ASSERT_TRUE(r.problemi);
    EXPECT_TRUE(r.problemi->startsWith(QStringLiteral("la finestra principale non è aperta (finestre dell'app: ")));
    EXPECT_TRUE(r.problemi->contains(QStringLiteral("QWidget id=altra visibile=true")));
    EXPECT_TRUE(r.problemi->contains(QStringLiteral("QWidget id=- visibile=false")));
    // Findings are joined by "; " in a fixed order: window, menu, tray entry.
    EXPECT_TRUE(
        r.problemi->contains(QStringLiteral("); il menu principale non c'è; la voce nella barra dei menu non c'è")));
    EXPECT_EQ(r.riassunto,
              QStringLiteral("finestre aperte: 0; menu in alto: 0; voci del menu Task: 0; barra dei menu: "
                             "assente; istantanea del widget: letta (%1 progetti)")
                  .arg(letta().progetti.size()));
}

// The panel is visible and its name starts with "principale-", yet a plain Qt::Tool widget must
// not count as a main window. A real main window must not count either while it is hidden.
TEST_F(ProvaAvvioTest, pannelloEFinestreNascosteNonSonoPrincipali)
{
    auto& pannello = *finestre.emplace_back(std::make_unique<QWidget>(nullptr, Qt::Tool));
    pannello.setObjectName(QStringLiteral("principale-pannello"));
    pannello.show();
    QMainWindow& nascosta = principale();
    nascosta.hide();
    EXPECT_TRUE(ProvaAvvio::finestrePrincipali().isEmpty());

    // The hidden window still exists under the same object name, so a list with just this one
    // shows that each window is judged by itself.
    QMainWindow& vera = principale();
    EXPECT_EQ(ProvaAvvio::finestrePrincipali(), QList<QWidget*>{&vera});
}

// Each row: the main window's title, its menus ("-" a separator), the findings expected.
struct CasoMenu {
    // Becomes the end of the test's name, so it must be unique and hold only ASCII letters, digits
    // or underscores.
    const char* nome;
    QString titolo;
    QList<std::pair<QString, QStringList>> menu;
    // Findings that come before the one about the tray, with their closing "; ". Empty when the
    // tray entry is all that is missing.
    QString problemi;
    // Start of the summary, up to and including the "; " after the Task count; the test adds the
    // rest.
    QString riassunto;
};

class ProvaAvvioMenu : public ProvaAvvioTest, public ::testing::WithParamInterface<CasoMenu> { };

// No row can pass without findings, because parti() gives no icon: the row "tutto" still yields
// the tray sentence, and nothing else. value_or turns an absent finding into a failed comparison.
TEST_P(ProvaAvvioMenu, trovaQuelloCheManca)
{
    const CasoMenu& caso = GetParam();
    QMainWindow& finestra = principale(caso.titolo);
    for (const auto& [titolo, voci] : caso.menu)
        menu(finestra, titolo, voci);
    creaContenitore();

    const ProvaAvvio::Risultato r = ProvaAvvio::controlla(parti());

    EXPECT_EQ(r.problemi.value_or(QString()), caso.problemi + QStringLiteral("la voce nella barra dei menu non c'è"));
    EXPECT_EQ(r.riassunto,
              caso.riassunto
                  + QStringLiteral("barra dei menu: assente; istantanea del widget: letta (%1 progetti)")
                        .arg(letta().progetti.size()));
}

// Six strings but five entries, since "-" is a separator. "Apri il task intero" is counted but not
// required: the row "senzaRimanda" lacks it too and is blamed only for Rimanda. The "&" in
// "&Cancella…" marks a keyboard mnemonic and must not stop the match.
const QStringList vociComplete{
    QStringLiteral("Apri il task intero"), QStringLiteral("Segna fatto"), QStringLiteral("Rimanda"),
    QStringLiteral("Sposta in"),           QStringLiteral("-"),           QStringLiteral("&Cancella…")};

// Menu titles are compared whole once the "&" is gone: "&Task" is found, while "Tasks" is not, so
// its five entries count as 0 in "senzaTask". In "senzaRimanda" four strings less one separator
// give 3.
INSTANTIATE_TEST_SUITE_P(
    Casi, ProvaAvvioMenu,
    ::testing::Values(
        CasoMenu{"tutto",
                 titoloProva,
                 {{QStringLiteral("&Kolva"), {}}, {QStringLiteral("&Task"), vociComplete}},
                 {},
                 QStringLiteral("finestre aperte: 1; menu in alto: 2; voci del menu Task: 5; ")},
        CasoMenu{"titoloNormale",
                 QStringLiteral("Tembrix Kolva"),
                 {{QStringLiteral("Task"), vociComplete}},
                 QStringLiteral("il titolo della finestra non dice che sono dati di prova (titolo: «Tembrix Kolva»); "),
                 QStringLiteral("finestre aperte: 1; menu in alto: 1; voci del menu Task: 5; ")},
        CasoMenu{"senzaRimanda",
                 titoloProva,
                 {{QStringLiteral("Task"),
                   {QStringLiteral("Segna fatto"), QStringLiteral("-"), QStringLiteral("Sposta in"),
                    QStringLiteral("Cancella…")}}},
                 QStringLiteral("nel menu «Task» mancano: Rimanda; "),
                 QStringLiteral("finestre aperte: 1; menu in alto: 1; voci del menu Task: 3; ")},
        CasoMenu{
            "senzaTask",
            titoloProva,
            {{QStringLiteral("&Kolva"), {}}, {QStringLiteral("File"), {}}, {QStringLiteral("Tasks"), vociComplete}},
            QStringLiteral("manca il menu «Task» (menu: Kolva, File, Tasks); "),
            QStringLiteral("finestre aperte: 1; menu in alto: 3; voci del menu Task: 0; ")},
        CasoMenu{"senzaBarra",
                 titoloProva,
                 {},
                 QStringLiteral("il menu principale non c'è; "),
                 QStringLiteral("finestre aperte: 1; menu in alto: 0; voci del menu Task: 0; ")}),
    [](const ::testing::TestParamInfo<CasoMenu>& caso) { return std::string(caso.param.nome); });

// No container is created here, so the snapshot cannot be written. That finding comes last and
// quotes the writer's own problem, which is read after the check has run.
TEST_F(ProvaAvvioTest, istantaneaNonScrittaSenzaContenitore)
{
    const ProvaAvvio::Risultato r = ProvaAvvio::controlla(parti());
    ASSERT_TRUE(r.problemi);
    ASSERT_TRUE(scrittore->problema());
    EXPECT_TRUE(r.problemi->endsWith(QStringLiteral("; istantanea del widget non scritta: ") + *scrittore->problema()));
    EXPECT_TRUE(r.riassunto.endsWith(QStringLiteral("; istantanea del widget: non letta")));
}

// Takes the update check through three outcomes on one main window: not finished, failed in
// silence as it should without a network, and failed with a window on screen.
TEST_F(ProvaAvvioTest, aggiornamenti)
{
    QMainWindow& finestra = principale();
    // With the fields at their defaults two findings come at once: the check has not finished, and
    // its outcome is not a silent failure.
    ProvaAvvio::Risultato r = ProvaAvvio::controllaAggiornamenti(parti());
    EXPECT_EQ(
        r.problemi.value_or(QString()),
        QStringLiteral("il controllo degli aggiornamenti non è finito in 30 secondi; il controllo senza rete doveva "
                       "fallire in silenzio (esito: nessun controllo)"));
    EXPECT_EQ(r.riassunto, QStringLiteral("; aggiornamenti senza rete: nessun controllo, nessuna finestra"));

    // A count above 0 ends the first finding and the silent outcome ends the second, so no problem
    // is left.
    terminati = 1;
    esito = QStringLiteral("non riuscito, in silenzio (Aggiornamenti 1)");
    r = ProvaAvvio::controllaAggiornamenti(parti());
    EXPECT_FALSE(r.problemi);
    EXPECT_EQ(
        r.riassunto,
        QStringLiteral("; aggiornamenti senza rete: non riuscito, in silenzio (Aggiornamenti 1), nessuna finestra"));

    const QString mostrata = QStringLiteral("il controllo degli aggiornamenti ha mostrato una finestra senza rete");
    {
        // The block destroys the modal dialog before the next check, which must be free of
        // problems again; this ties the finding to the dialog alone.
        QDialog foglio(&finestra);
        foglio.setModal(true);
        foglio.show();
        EXPECT_EQ(ProvaAvvio::controllaAggiornamenti(parti()).problemi.value_or(QString()), mostrata);
    }
    EXPECT_FALSE(ProvaAvvio::controllaAggiornamenti(parti()).problemi);
    // Neither modal nor a child of the main window: here the object name "aggiornamenti" is what
    // makes it count.
    QWidget dialogo;
    dialogo.setObjectName(QStringLiteral("aggiornamenti"));
    dialogo.show();
    EXPECT_EQ(ProvaAvvio::controllaAggiornamenti(parti()).problemi.value_or(QString()), mostrata);
}

// Offscreen there is no tray: the verdict names it, with status 1, after the waiting lines
// when no main window came.
TEST(ProvaAvvioProcesso, senzaVassoioFallisce)
{
    // The child fills its Task menu from vociTaskAttese, hence 4 entries, and saves no project,
    // hence 0. Status 1 is the check's own verdict; a child that crashed would give -1.
    const EsitoProvaAvvio conFinestra = provaAvvioInUnFiglio(true, false);
    EXPECT_EQ(conFinestra.stato, 1);
    EXPECT_EQ(
        conFinestra.righe,
        QStringList{QStringLiteral("PROVA AVVIO FALLITA: la voce nella barra dei menu non c'è [finestre aperte: 1; "
                                   "menu in alto: 1; voci del menu Task: 4; barra dei menu: assente; istantanea "
                                   "del widget: letta (0 progetti)]")});

    const EsitoProvaAvvio senza = provaAvvioInUnFiglio(false, false);
    EXPECT_EQ(senza.stato, 1);
    // Ten waiting lines, numbered 0 to 9, and then the verdict. The size is asserted first because
    // the lines below index up to 10.
    ASSERT_EQ(senza.righe.size(), 11);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(senza.righe[i].startsWith(QStringLiteral("attesa finestra %1: ").arg(i)))
            << senza.righe[i].toStdString();
    EXPECT_TRUE(senza.righe[10].startsWith(QStringLiteral("PROVA AVVIO FALLITA: la finestra principale non è aperta")));
    EXPECT_TRUE(senza.righe[10].contains(QStringLiteral("[finestre aperte: 0; ")));
}

// Presence decides, not the value: a variable set to an empty string turns the update test on.
// provaAvvioInUnFiglio relies on this when it inserts an empty QString.
TEST(ProvaAvvio, variabileAnchePriva)
{
    qunsetenv("KOLVA_PROVA_AGGIORNAMENTI");
    EXPECT_FALSE(ProvaAvvio::provaAggiornamenti());
    qputenv("KOLVA_PROVA_AGGIORNAMENTI", "");
    EXPECT_TRUE(ProvaAvvio::provaAggiornamenti());
    // Later tests in this process must not inherit the variable.
    qunsetenv("KOLVA_PROVA_AGGIORNAMENTI");
}

} // namespace
