/*
 * Drives the access question and the page of permissions as a user would, finding widgets by
 * object name and pressing their buttons. The question tests start a request on a Deposito, answer
 * it from a timer or a loop while the request is pending, then check both the result and the
 * recorded state. Others cover the queue that holds questions until a window is shown, the parent
 * chosen when a sheet is open, and the English texts. The page tests change access through its
 * buttons and check that an already open Deposito follows.
 */
#include "../Aiuti.h"
#include "Supporto/Finche.h"

#include "Piattaforma/Agenda/BancaMemoria.h"
#include "Piattaforma/Agenda/Deposito.h"
#include "Piattaforma/Agenda/Errore.h"
#include "Piattaforma/Agenda/Interfaccia/NomiProgrammi.h"
#include "Piattaforma/Agenda/Interfaccia/PaginaAccessi.h"
#include "Piattaforma/Agenda/Interfaccia/RichiedenteDialogo.h"
#include "Piattaforma/Agenda/LinguaAgenda.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace agenda;

namespace {

const QString kolva = QStringLiteral("it.tembrix.Zelbrani");

// Presses a button of the question as soon as it shows.
void premiQuandoAppare(const char* bottone, QString* testo = nullptr)
{
    // The caller goes on to wait for the answer, so the press has to come from the event loop. The
    // timer has no parent and deletes itself after the press.
    auto* sonda = new QTimer;
    // Captures by value because the function returns before the timer fires; what testo points to
    // must live until the press.
    QObject::connect(sonda, &QTimer::timeout, sonda, [=] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible() || box->objectName() != QStringLiteral("richiestaAccesso"))
                continue;
            // The text is copied before the click, which closes the box.
            if (testo)
                *testo = box->text();
            box->findChild<QPushButton*>(QString::fromLatin1(bottone))->click();
            sonda->deleteLater();
            return;
        }
    });
    sonda->start(10);
}

// bottone is the object name of the button, not its label, so the cases do not depend on the
// language.
struct CasoDomanda {
    const char* bottone;
    bool concesso;
    StatoAccesso stato;
};

class DomandaAccesso : public ::testing::TestWithParam<CasoDomanda> { };

TEST_P(DomandaAccesso, LaRispostaDellUtenteDecideLoStato)
{
    auto banca = std::make_shared<BancaMemoria>();
    QWidget finestra;
    finestra.show();
    RichiedenteDialogo dialogo(&finestra);
    // The name carries an ampersand, tags and a %1, each of which could be altered by a label
    // shortcut, rich text or a later arg() call. The box text must contain it exactly as written.
    Deposito d(banca, QStringLiteral("Prog & <b>%1</b>"), &dialogo);
    QString testo;
    premiQuandoAppare(GetParam().bottone, &testo);
    // The timer set above presses the button while this line waits.
    EXPECT_EQ(prova::aspetta(d.richiediAccessoCompleto(TipoEntita::promemoria)), GetParam().concesso);
    EXPECT_EQ(d.statoAccesso(TipoEntita::promemoria), GetParam().stato);
    EXPECT_EQ(testo, QStringLiteral("«Prog & <b>%1</b>» vuole usare i tuoi promemoria."));
}

INSTANTIATE_TEST_SUITE_P(Risposte, DomandaAccesso,
                         ::testing::Values(CasoDomanda{"consenti", true, StatoAccesso::completo},
                                           CasoDomanda{"nonConsentire", false, StatoAccesso::negato}));

// Losing the window is neither a yes nor a no: the request ends with an Errore and the state stays
// nonDeterminato, as if it had not been asked.
TEST(DomandaAccesso, UnaFinestraChiusaDuranteLaDomandaNonDecideNulla)
{
    auto banca = std::make_shared<BancaMemoria>();
    auto* finestra = new QWidget;
    finestra->show();
    RichiedenteDialogo dialogo(finestra);
    Deposito d(banca, kolva, &dialogo);
    // Deleted from the event loop, 50 ms into the wait, because the test itself is held in aspetta
    // by then. The window is on the heap so that it can go before dialogo.
    QTimer::singleShot(50, finestra, [finestra] { finestra->deleteLater(); });
    EXPECT_THROW(prova::aspetta(d.richiediAccessoCompleto(TipoEntita::evento)), Errore);
    EXPECT_EQ(d.statoAccesso(TipoEntita::evento), StatoAccesso::nonDeterminato);
}

// Returns all visible questions and not just the first, so a test can tell one question from two
// shown together.
QList<QMessageBox*> domandeVisibili()
{
    QList<QMessageBox*> visibili;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w);
            box && box->isVisible() && box->objectName() == QStringLiteral("richiestaAccesso"))
            visibili.append(box);
    return visibili;
}

// Appends its name when the answer arrives, so ordine records the order in which requests end.
// nome is taken by value because the coroutine may resume after the caller's temporary is gone; d
// and ordine are references and must outlive the task.
QCoro::Task<> chiediESegna(Deposito& d, TipoEntita tipo, QStringList& ordine, QString nome)
{
    co_await d.richiediAccessoCompleto(tipo);
    ordine.append(nome);
}

// Questions asked together at start-up come one at a time over the window, once it is shown;
// two asks for the same kind of item are one question.
TEST(DomandaAccesso, UnaAllaVoltaSopraLaFinestraDopoCheSiMostra)
{
    auto banca = std::make_shared<BancaMemoria>();
    // Built without a window, so the questions have nothing to appear over and must wait in the
    // queue.
    RichiedenteDialogo dialogo;
    NomiProgrammi::nomina(kolva, QStringLiteral("Kolva"));
    Deposito calendario(banca, kolva, &dialogo);
    Deposito ponte(banca, kolva, &dialogo);
    Deposito condivisione(banca, kolva, &dialogo);
    QStringList ordine;
    // Empty until the queue reports that it has emptied, which keeps "never signalled" apart from
    // any real state.
    std::optional<StatoAccesso> allaFine;
    // Reads the state at the moment of the signal. Reading it after the loop would not show
    // whether the answer had been recorded before the signal went out.
    QObject::connect(&dialogo.coda(), &CodaDomande::svuotata,
                     [&] { allaFine = ponte.statoAccesso(TipoEntita::promemoria); });
    auto a = chiediESegna(calendario, TipoEntita::evento, ordine, QStringLiteral("calendario"));
    auto b = chiediESegna(ponte, TipoEntita::promemoria, ordine, QStringLiteral("ponte"));
    auto c = chiediESegna(condivisione, TipoEntita::promemoria, ordine, QStringLiteral("condivisione"));
    // Gives a question that wrongly does not wait the chance to appear before the check.
    QApplication::processEvents();
    EXPECT_TRUE(domandeVisibili().isEmpty()) << "nessuna domanda prima della finestra";
    EXPECT_FALSE(dialogo.coda().vuota());

    QWidget finestra;
    // Naming the window is not enough: the questions stay back until it is shown.
    dialogo.impostaFinestra(&finestra);
    QApplication::processEvents();
    EXPECT_TRUE(domandeVisibili().isEmpty()) << "la finestra è ancora nascosta";
    finestra.show();

    QStringList testi;
    // The bound of three texts ends the loop even if each request wrongly raised a question of its
    // own; the comparison of testi below would then fail.
    while (testi.size() < 3 && ordine.size() < 3) {
        ASSERT_TRUE(finche([&] { return !domandeVisibili().isEmpty() || ordine.size() == 3; }));
        const auto visibili = domandeVisibili();
        if (visibili.isEmpty())
            break;
        // Exactly one question may be visible, even with others still in the queue.
        ASSERT_EQ(visibili.size(), 1);
        QMessageBox* box = visibili.first();
        EXPECT_EQ(box->parentWidget(), &finestra);
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        testi.append(box->text());
        box->findChild<QPushButton*>(QStringLiteral("consenti"))->click();
        QApplication::processEvents();
    }
    ASSERT_TRUE(finche([&] { return ordine.size() == 3; }));
    // Two texts for three requests: ponte and condivisione share the second question.
    EXPECT_EQ(testi,
              QStringList({QStringLiteral("«Kolva» vuole usare i tuoi calendari."),
                           QStringLiteral("«Kolva» vuole usare i tuoi promemoria.")}));
    // Only the first place is checked, since the other two requests are settled by the same answer
    // and either may resume first.
    EXPECT_EQ(ordine.first(), QStringLiteral("calendario"));
    EXPECT_TRUE(dialogo.coda().vuota());
    ASSERT_TRUE(finche([&] { return allaFine.has_value(); }));
    EXPECT_EQ(allaFine, StatoAccesso::completo) << "chi aspetta la coda vuota trova la risposta già registrata";
}

// A question asked while a sheet is open on the window stands over the sheet.
TEST(DomandaAccesso, SopraIlFoglioGiaAperto)
{
    auto banca = std::make_shared<BancaMemoria>();
    QWidget finestra;
    finestra.show();
    auto* foglio = new QDialog(&finestra);
    foglio->setWindowModality(Qt::WindowModal);
    foglio->show();
    RichiedenteDialogo dialogo(&finestra);
    Deposito d(banca, kolva, &dialogo);
    QWidget* genitore = nullptr;
    auto* sonda = new QTimer(&finestra);
    // Notes the parent before pressing, while the box is still there. It captures locals by
    // reference, so it stops itself after the press and does not touch them again.
    QObject::connect(sonda, &QTimer::timeout, sonda, [&] {
        const auto visibili = domandeVisibili();
        if (visibili.isEmpty())
            return;
        genitore = visibili.first()->parentWidget();
        visibili.first()->findChild<QPushButton*>(QStringLiteral("nonConsentire"))->click();
        sonda->stop();
    });
    sonda->start(10);
    EXPECT_FALSE(prova::aspetta(d.richiediAccessoCompleto(TipoEntita::evento)));
    EXPECT_EQ(genitore, foglio);
}

// In an English locale the layer's page and question read from its own table.
TEST(PaginaAccessi, InIngleseConLaTabellaDelloStrato)
{
    QTranslator tabella;
    ASSERT_TRUE(tabella.load(QStringLiteral("agenda_en"), QString::fromLatin1(LinguaAgenda::cartella)));
    // Installed before the page is built, so that texts set during construction are already
    // translated.
    QCoreApplication::installTranslator(&tabella);
    // Removes the table even if a check fails; otherwise the tests that expect Italian texts would
    // read English ones. Declared after tabella, it runs before the translator is destroyed.
    const auto togli = qScopeGuard([&tabella] { QCoreApplication::removeTranslator(&tabella); });
    auto banca = std::make_shared<BancaMemoria>();
    banca->impostaAccesso(kolva, TipoEntita::promemoria, StatoAccesso::completo);
    NomiProgrammi::nomina(kolva, QStringLiteral("Kolva"));
    PaginaAccessi pagina(banca);
    // A row's name joins the kind of item and the program identifier, here
    // "riga:promemoria:it.tembrix.Zelbrani".
    const QString riga = QStringLiteral("riga:promemoria:") + kolva;
    EXPECT_EQ(pagina.findChild<QWidget*>(riga)->findChild<QLabel*>(QStringLiteral("programma"))->text(),
              QStringLiteral("Kolva"))
        << "the page names the program as the question does";
    EXPECT_EQ(pagina.findChild<QWidget*>(riga)->findChild<QLabel*>(QStringLiteral("stato"))->text(),
              QStringLiteral("Allowed"));
    EXPECT_EQ(pagina.findChild<QWidget*>(riga)->findChild<QPushButton*>(QStringLiteral("revoca"))->text(),
              QStringLiteral("Revoke"));
    // Source titles pass through the same table, although they are not part of the page.
    EXPECT_EQ(titoloMostrato(BancaMemoria::sorgenteLocale()), QStringLiteral("On This Computer"));
    EXPECT_EQ(titoloMostrato(BancaMemoria::sorgenteICloud()), QStringLiteral("CalDAV Account"));
}

// Gives null when the page has no such row, which lets a test assert that the row exists.
QWidget* riga(PaginaAccessi& p, const QString& nome)
{
    return p.findChild<QWidget*>(nome);
}

// Dereferences the row and its label, so both must exist.
QString stato(PaginaAccessi& p, const QString& nome)
{
    return riga(p, nome)->findChild<QLabel*>(QStringLiteral("stato"))->text();
}

TEST(PaginaAccessi, MostraOgniProgrammaEPermetteDiRevocareEConcedere)
{
    auto banca = std::make_shared<BancaMemoria>();
    banca->impostaAccesso(kolva, TipoEntita::promemoria, StatoAccesso::completo);
    banca->impostaAccesso(kolva, TipoEntita::evento, StatoAccesso::limitato);
    PaginaAccessi pagina(banca);
    // Opened before the revocation below, to show that a handle already in use follows the change
    // without being made again.
    Deposito aperto(banca, kolva);

    const QString promemoria = QStringLiteral("riga:promemoria:") + kolva;
    const QString eventi = QStringLiteral("riga:eventi:") + kolva;
    ASSERT_TRUE(riga(pagina, promemoria));
    EXPECT_EQ(stato(pagina, promemoria), QStringLiteral("Consentito"));
    // limitato is shown as blocked, and the check below requires its consent button to be
    // disabled, so the page cannot lift that state.
    EXPECT_EQ(stato(pagina, eventi), QStringLiteral("Bloccato"));
    EXPECT_FALSE(riga(pagina, eventi)->findChild<QPushButton*>(QStringLiteral("consenti"))->isEnabled());

    riga(pagina, promemoria)->findChild<QPushButton*>(QStringLiteral("revoca"))->click();
    // Checked before any events are processed: the new state must hold as soon as the button is
    // pressed, while the page's label is read only after the event loop has run.
    EXPECT_EQ(aperto.statoAccesso(TipoEntita::promemoria), StatoAccesso::negato) << "un deposito aperto lo vede subito";
    QApplication::processEvents();
    EXPECT_EQ(stato(pagina, promemoria), QStringLiteral("Non consentito"));

    riga(pagina, promemoria)->findChild<QPushButton*>(QStringLiteral("consenti"))->click();
    QApplication::processEvents();
    EXPECT_EQ(stato(pagina, promemoria), QStringLiteral("Consentito"));
    EXPECT_EQ(aperto.statoAccesso(TipoEntita::promemoria), StatoAccesso::completo);
}

TEST(PaginaAccessi, UnaSezioneSenzaProgrammiLoDice)
{
    PaginaAccessi pagina(std::make_shared<BancaMemoria>());
    const auto vuoti = pagina.findChildren<QLabel*>(QStringLiteral("vuoto"));
    // One message for each kind of item, calendars first. The count is asserted before at(0) is
    // used.
    ASSERT_EQ(vuoti.size(), 2);
    EXPECT_EQ(vuoti.at(0)->text(), QStringLiteral("Nessun programma ha chiesto di usare i calendari."));
}

} // namespace
