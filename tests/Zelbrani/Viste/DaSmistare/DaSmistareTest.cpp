/*
 * Runs the inbox page on a store emptied of its items, with a clock that stands still. A test adds
 * items, opens the page, then waits or refreshes until the cards exist, and checks them by object
 * name, position and drawn pixels. Actions go through the real buttons, and their effect is read
 * both from the item and from the page's count line. A refresh can replace the row widgets, so
 * pointers to them are looked up again after it.
 */
#include "Zelbrani/Viste/DaSmistare/DaSmistare.h"

#include "Supporto/Disegnato.h"
#include "Supporto/Finche.h"
#include "Zelbrani/ModelliVista/OrologioMinuti.h"
#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Viste/DaSmistare/CampiRiga.h"
#include "Zelbrani/Viste/DaSmistare/ModuloSmista.h"
#include "ZelbraniKit/AI/Smistatore.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"
#include "ZelbraniKit/Vista/LinguaApp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A fixed instant, so results do not depend on the day of the run. Rome is still on winter time on
// 13 March, one hour ahead, so this is 08:30 UTC.
const QDateTime adesso = QDateTime(QDate(2026, 3, 13), QTime(9, 30), QTimeZone("Europe/Rome")).toUTC();

// The sample store emptied of its inbox, one project, and the page in a window of its own.
class PaginaProva : public ::testing::Test {
protected:
    // Filing each sample item with an empty list clears the inbox without adding tasks. The exact
    // counts below, such as "1 voce", rely on it.
    PaginaProva()
    {
        AspettoApplicazione::applica(Aspetto::chiaro);
        for (const auto& v : dati.archivio->daSmistare())
            dati.archivio->smista(v, {});
        progetto = dati.archivio->nuovoProgetto("Sito & co", {}, "#2F7DE1", std::nullopt);
    }

    DaSmistare& apri()
    {
        pagina = std::make_unique<DaSmistare>(
            dati, [] { return nullptr; }, orologio);
        pagina->resize(900, 600);
        pagina->show();
        QCoreApplication::processEvents();
        return *pagina;
    }

    // Items made here share one arrival instant, equal to the page's clock. A test about order
    // must give its items different times itself.
    std::shared_ptr<VoceDaSmistare> voce(const QString& testo)
    {
        return dati.archivio->aggiungiDaSmistare(testo, Provenienza::iphone, std::nullopt, adesso, std::nullopt, false);
    }

    // The comma expression refreshes the page and then yields true, so the wait is satisfied once
    // the predicate has run. A failed assertion here leaves this helper, not the calling test.
    void aggiorna()
    {
        ASSERT_TRUE(finche([&] { return (pagina->aggiorna(), true); }));
    }

    // The page is declared last and so destroyed first, before the clock and the data it was built
    // with.
    QTemporaryDir cartella;
    Dati dati{{"kolva", "--dati-prova"}, Dati::Ambiente{cartella.path(), {}, {}, nullptr, nullptr}};
    OrologioMinuti orologio{[] { return adesso; }};
    std::shared_ptr<Progetto> progetto;
    std::unique_ptr<DaSmistare> pagina;
};

// The empty state explains how items arrive, and the count line stays, reading "0 voci".
TEST_F(PaginaProva, VuotaDiceComeArrivanoLeCose)
{
    apri();
    auto* descrizione = pagina->findChild<QLabel*>("vuotoDescrizione");
    ASSERT_TRUE(descrizione);
    EXPECT_TRUE(descrizione->isVisible());
    EXPECT_TRUE(descrizione->text().contains("Da questo computer: File ▸ Scrivi o detta…."));
    EXPECT_EQ(pagina->findChild<QLabel*>("sottotitoloPagina")->text(), "0 voci");
    EXPECT_TRUE(disegnato(*pagina->findChild<QWidget*>("vuotoDaSmistare")));
}

// Every section of a card shows and draws: the text, the origin, the row and the buttons.
TEST_F(PaginaProva, OgniSezioneDelModuloSiVede)
{
    // Holds what rich text, mnemonics and QString::arg() would each alter: tags, an ampersand and
    // "%1". The card must show it character for character.
    voce("Mandare il <b>preventivo</b> & %1");
    apri();
    auto* modulo = pagina->findChild<ModuloSmista*>("moduloSmista");
    ASSERT_TRUE(modulo);
    for (const char* nome : {"testoVoce", "arrivoVoce"}) {
        auto* etichetta = modulo->findChild<QLabel*>(nome);
        ASSERT_TRUE(etichetta) << nome;
        EXPECT_TRUE(etichetta->isVisible()) << nome;
        EXPECT_FALSE(etichetta->text().isEmpty()) << nome;
        EXPECT_TRUE(disegnato(*etichetta)) << nome;
    }
    EXPECT_EQ(modulo->findChild<QLabel*>("testoVoce")->text(), "Mandare il <b>preventivo</b> & %1");
    EXPECT_EQ(modulo->findChild<QLabel*>("testoVoce")->textFormat(), Qt::PlainText);
    auto* campi = modulo->findChild<CampiRiga*>();
    ASSERT_TRUE(campi);
    EXPECT_TRUE(campi->isVisible());
    EXPECT_TRUE(disegnato(*campi));
    auto* togli = modulo->findChild<QToolButton*>("togliRiga");
    ASSERT_TRUE(togli);
    EXPECT_TRUE(togli->isVisible());
    // A card with a single row keeps its remove button visible but disabled, so the last row
    // cannot be taken away.
    EXPECT_FALSE(togli->isEnabled());
    // The remove button stands after the row's fields, not over them.
    const QRect campo =
        campi->findChild<QLineEdit*>("titoloRiga")->geometry().translated(campi->mapTo(modulo, QPoint()));
    // geometry() is relative to the parent, and field and button have different parents. Both
    // rectangles are moved into the card's coordinates before they are compared.
    const QRect bottone = togli->geometry().translated(togli->parentWidget()->mapTo(modulo, QPoint()));
    EXPECT_FALSE(campo.intersects(bottone)) << campo.x() << "," << campo.width() << " " << bottone.x();
    for (const char* nome : {"unAltraRiga", "togliSenzaTask", "aggiungiVoce"}) {
        auto* pulsante = modulo->findChild<QPushButton*>(nome);
        ASSERT_TRUE(pulsante) << nome;
        EXPECT_TRUE(pulsante->isVisible()) << nome;
        EXPECT_TRUE(disegnato(*pulsante)) << nome;
    }
    EXPECT_EQ(modulo->findChild<QPushButton*>("aggiungiVoce")->text(), "Aggiungi 1 task");
    EXPECT_EQ(pagina->findChild<QLabel*>("sottotitoloPagina")->text(), "1 voce");
}

TEST_F(PaginaProva, TogliereSenzaTaskChiedePrima)
{
    QWidget finestra;
    // The test keeps its own reference, so the item's state can be read even after it has left the
    // inbox.
    const auto v = voce("Da buttare");
    pagina = std::make_unique<DaSmistare>(
        dati, [] { return nullptr; }, orologio);
    // Done before the window is shown, so the page appears with it; a child added to a visible
    // window stays hidden until shown itself. The question box is then looked up under this
    // window.
    pagina->setParent(&finestra);
    finestra.resize(900, 600);
    finestra.show();
    ASSERT_TRUE(finche([&] { return pagina->findChild<ModuloSmista*>("moduloSmista"); }));
    pagina->findChild<QPushButton*>("togliSenzaTask")->click();
    auto* domanda = finestra.findChild<QMessageBox*>("confermaTogli");
    ASSERT_TRUE(domanda);
    EXPECT_EQ(domanda->text(), "Togliere la voce senza aggiungere task?");
    EXPECT_EQ(domanda->informativeText(), "La voce sparisce da «Da smistare».");
    EXPECT_EQ(domanda->windowTitle(), "Kolva");
    // Return presses the default button, which must be the harmless one: the item stays unfiled.
    QTest::keyClick(domanda, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(v->smistata);
    // Asked again, now with the removing button. The item is filed by the time the click returns,
    // while the count line may follow later and is waited for.
    pagina->findChild<QPushButton*>("togliSenzaTask")->click();
    finestra.findChild<QMessageBox*>("confermaTogli")->findChild<QPushButton*>("togli")->click();
    EXPECT_TRUE(v->smistata);
    ASSERT_TRUE(finche([&] { return pagina->findChild<QLabel*>("sottotitoloPagina")->text() == "0 voci"; }));
    // The window owns the page now.
    pagina.release();
}

// Cards are built as their places come near the visible part, and keep the order of arrival.
TEST_F(PaginaProva, IModuliNasconoQuandoSiAvvicinano)
{
    // Arrival times one second apart make the order unambiguous: "Voce 0" first, "Voce 39" last.
    for (int i = 0; i < 40; ++i)
        dati.archivio->aggiungiDaSmistare(QStringLiteral("Voce %1").arg(i), Provenienza::mac, std::nullopt,
                                          adesso.addSecs(i), std::nullopt, false);
    apri();
    ASSERT_TRUE(finche([&] { return !pagina->findChildren<ModuloSmista*>().isEmpty(); }));
    const auto costruiti = pagina->findChildren<ModuloSmista*>().size();
    // Fewer cards than items shows that those far below the visible part were not built yet.
    EXPECT_LT(costruiti, 40);
    auto* scorrimento = pagina->findChild<QScrollArea*>("elencoDaSmistare");
    QScrollBar* barra = scorrimento->verticalScrollBar();
    // The maximum is read again on each turn, because newly built cards can change the height of
    // the content. The limit of 200 turns ends the loop if the bottom is never reached.
    for (int giro = 0; giro < 200 && barra->value() < barra->maximum(); ++giro) {
        barra->setValue(barra->value() + barra->pageStep());
        QCoreApplication::processEvents();
    }
    // One more pass for the cards near the final position, reached by the last step.
    QCoreApplication::processEvents();
    const auto tutti = pagina->findChildren<ModuloSmista*>();
    // Cards built earlier stay when scrolled out of view, so at the bottom there is one for each
    // item.
    ASSERT_EQ(tutti.size(), 40);
    std::vector<std::pair<int, QString>> ordine;
    for (auto* modulo : tutti)
        ordine.emplace_back(modulo->mapTo(pagina.get(), QPoint()).y(), modulo->findChild<QLabel*>("testoVoce")->text());
    // findChildren() does not report positions on screen, so the cards are sorted by their top
    // edge before the first and last are compared.
    std::sort(ordine.begin(), ordine.end());
    EXPECT_EQ(ordine.front().second, "Voce 0");
    EXPECT_EQ(ordine.back().second, "Voce 39");
}

} // namespace

// "Data" then "Ora": the picker shows the date with hour and minute, whole.
TEST_F(PaginaProva, ConOraIlSelettoreMostraOreEMinuti)
{
    voce("Chiamare Anna");
    apri();
    auto* campi = pagina->findChild<CampiRiga*>();
    ASSERT_TRUE(campi);
    campi->findChild<QCheckBox*>("dataRiga")->click();
    aggiorna();
    // The refresh may have rebuilt the row, so the old pointer is not used again. The time box is
    // ticked on the fields as they stand now.
    campi = pagina->findChild<CampiRiga*>();
    campi->findChild<QCheckBox*>("oraRiga")->click();
    aggiorna();
    campi = pagina->findChild<CampiRiga*>();
    QCoreApplication::processEvents();
    auto* giorno = campi->findChild<QDateTimeEdit*>("giornoRiga");
    ASSERT_TRUE(giorno->isVisible());
    // displayedSections() is a set of flags, so hour and minute are tested one by one.
    EXPECT_TRUE(giorno->displayedSections() & QDateTimeEdit::HourSection);
    EXPECT_TRUE(giorno->displayedSections() & QDateTimeEdit::MinuteSection);
    EXPECT_TRUE(giorno->text().contains(u':')) << giorno->text().toStdString();
    EXPECT_EQ(giorno->displayFormat(), QLocale(LinguaApp::locale()).dateFormat(QLocale::ShortFormat) + " HH:mm")
        << "one short date in every picker";
    // The sections fit: the field is wider than its text, arrows and frame aside.
    QDateTimeEdit misura;
    // A free picker with the same popup, format and value serves as a ruler: its size hint
    // includes the arrow and the frame.
    misura.setCalendarPopup(true);
    misura.setDisplayFormat(giorno->displayFormat());
    misura.setDateTime(giorno->dateTime());
    EXPECT_GE(giorno->width(), misura.sizeHint().width());
    auto* scadenza = campi->findChild<QLabel*>("scadenzaRiga");
    // The deadline label has to carry the time as well, not just the date.
    EXPECT_TRUE(scadenza->text().contains(u':'));
}
