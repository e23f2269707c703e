/*
 * Exercises the band shown on a video job: chips that set, change or remove a key date through a
 * calendar popover, and the offer of step templates shown while the job has no tasks. Tests click
 * the chips and buttons, then check both the stored job and the text on screen. The band follows
 * the archive's saves, so no test refreshes it by hand. Closed popovers go away through deferred
 * deletion, which the tests flush before asking whether a chip is still open.
 */
#include "Zelbrani/Viste/DettaglioProgetto/FasciaLavoro.h"

#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Viste/FasciaLavoro/ChipDataChiave.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QCalendarWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QDateTime adesso = QDateTime(QDate(2026, 3, 13), QTime(10, 0), QTimeZone("Europe/Rome")).toUTC();

// Key dates are stored as noon in Rome, so this builds the exact value a confirmed day must
// produce. The UTC hour follows the season: 18 April 2026 gives 10:00 and 8 January 2027 gives
// 11:00.
QDateTime mezzogiorno(int anno, int mese, int giorno)
{
    return QDateTime(QDate(anno, mese, giorno), QTime(12, 0), QTimeZone("Europe/Rome")).toUTC();
}

class BandaProva : public ::testing::Test {
protected:
    BandaProva()
    {
        AspettoApplicazione::applica(Aspetto::chiaro);
        // The band receives no clock of its own, so today and the time zone are pinned on the
        // archive. Otherwise the popover's starting day would depend on the machine running the
        // test.
        dati.archivio->orologio = [] { return adesso; };
        dati.archivio->calendario = [] { return Calendario(QTimeZone("Europe/Rome")); };
        dati.vista->impostaStrumentiFotoVideo(true);
        lavoro = dati.archivio->nuovoProgetto("Matrimonio", {}, "#2F7DE1", TipoLavoro::video);
    }
    FasciaLavoro& apri()
    {
        banda = std::make_unique<FasciaLavoro>(dati, lavoro->id, TipoLavoro::video);
        banda->resize(820, 90);
        banda->show();
        return *banda;
    }
    ChipDataChiave* chip(DataChiave chiave) const { return banda->chip(chiave); }
    // Null has two causes: the popover is closed, or it is open without that button. A test
    // expecting null must first establish that the popover is open.
    QPushButton* nelPopover(DataChiave chiave, const char* nome) const
    {
        return chip(chiave)->popover() ? chip(chiave)->popover()->findChild<QPushButton*>(nome) : nullptr;
    }

    QTemporaryDir cartella;
    Dati dati{{"kolva", "--dati-prova"}, Dati::Ambiente{cartella.path(), {}, {}, nullptr, nullptr}};
    std::shared_ptr<Progetto> lavoro;
    // Declared last and so destroyed first, while the data and the job it was built on still
    // exist.
    std::unique_ptr<FasciaLavoro> banda;
};

// A chip without a date opens its popover on today, 13 March, and offers cancel and confirm but no
// removal, since there is nothing to remove. The popover must not start higher than the top of the
// chip.
TEST_F(BandaProva, ChipSenzaDataApreSuOggiConDuePulsanti)
{
    apri();
    EXPECT_EQ(chip(DataChiave::riprese)->testoMostrato(), "+ Riprese");
    EXPECT_EQ(chip(DataChiave::riprese)->toolTip(), "Aggiungi la data di riprese (facoltativa)");
    chip(DataChiave::riprese)->click();
    ASSERT_TRUE(chip(DataChiave::riprese)->aperto());
    auto* popover = chip(DataChiave::riprese)->popover();
    EXPECT_EQ(popover->width(), 260);
    EXPECT_GE(popover->y(), chip(DataChiave::riprese)->mapToGlobal(QPoint(0, 0)).y());
    EXPECT_EQ(popover->calendario()->selectedDate(), QDate(2026, 3, 13));
    EXPECT_FALSE(nelPopover(DataChiave::riprese, "togliData"));
    EXPECT_EQ(nelPopover(DataChiave::riprese, "annullaData")->text(), "Annulla");
    EXPECT_EQ(nelPopover(DataChiave::riprese, "confermaData")->text(), "Metti la data");
}

// The same day is picked twice. Escape drops the choice and leaves the date unset; Return stores
// it at noon and the chip shows it. The popover is fetched again on the second opening because the
// first one has been destroyed.
TEST_F(BandaProva, InvioMetteLaDataEscNo)
{
    apri();
    chip(DataChiave::riprese)->click();
    auto* popover = chip(DataChiave::riprese)->popover();
    popover->calendario()->setSelectedDate(QDate(2026, 4, 18));
    QTest::keyClick(popover, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(chip(DataChiave::riprese)->aperto());
    EXPECT_EQ(lavoro->riprese, std::nullopt);
    chip(DataChiave::riprese)->click();
    popover = chip(DataChiave::riprese)->popover();
    popover->calendario()->setSelectedDate(QDate(2026, 4, 18));
    QTest::keyClick(popover, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(chip(DataChiave::riprese)->aperto());
    EXPECT_EQ(lavoro->riprese, mezzogiorno(2026, 4, 18));
    EXPECT_EQ(chip(DataChiave::riprese)->testoMostrato(), "Riprese sab 18 apr");
    EXPECT_EQ(chip(DataChiave::riprese)->toolTip(), "Cambia o togli la data di riprese");
}

TEST_F(BandaProva, ChipConDataCambiaSulGiornoSalvatoNonSalvaETogliToglie)
{
    dati.archivio->impostaDataChiave(DataChiave::consegna, lavoro, mezzogiorno(2027, 1, 8),
                                     Calendario(QTimeZone("Europe/Rome")));
    apri();
    // The year appears because 2027 differs from the pinned current year; the April 2026 date in
    // the other test is shown without it.
    EXPECT_EQ(chip(DataChiave::consegna)->testoMostrato(), "Consegna ven 8 gen 2027");
    int salvati = 0;
    QObject::connect(dati.archivio.get(), &Archivio::salvato, [&] { ++salvati; });
    chip(DataChiave::consegna)->click();
    EXPECT_EQ(chip(DataChiave::consegna)->popover()->calendario()->selectedDate(), QDate(2027, 1, 8));
    ASSERT_TRUE(nelPopover(DataChiave::consegna, "togliData"));
    EXPECT_EQ(nelPopover(DataChiave::consegna, "confermaData")->text(), "Cambia");
    // Confirming the day already stored closes the popover without a save, which the counter
    // proves; the stored value alone would look the same either way.
    nelPopover(DataChiave::consegna, "confermaData")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(chip(DataChiave::consegna)->aperto());
    EXPECT_EQ(salvati, 0);
    chip(DataChiave::consegna)->click();
    nelPopover(DataChiave::consegna, "togliData")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(lavoro->consegna, std::nullopt);
    EXPECT_EQ(chip(DataChiave::consegna)->testoMostrato(), "+ Consegna");
}

TEST_F(BandaProva, LOffertaSparisceColPrimoTaskETornaDopoLUltimo)
{
    apri();
    // One pointer serves the whole test: the offer is hidden and shown again, not rebuilt.
    // isVisibleTo() asks about the offer relative to the band, so the result does not depend on
    // the band being on screen.
    auto* offerta = banda->findChild<QWidget*>("propostaFasi");
    EXPECT_TRUE(offerta->isVisibleTo(banda.get()));
    EXPECT_TRUE(banda->findChild<QPushButton*>("modello:base.video"));
    EXPECT_TRUE(banda->findChild<QPushButton*>("modello:base.evento-con-riprese"));
    EXPECT_FALSE(banda->findChild<QToolButton*>("modelliMiei"));
    banda->findChild<QPushButton*>("modello:base.video")->click();
    EXPECT_FALSE(lavoro->compiti().empty());
    EXPECT_FALSE(offerta->isVisibleTo(banda.get()));
    for (const auto& c : lavoro->compiti())
        dati.archivio->cancella(c->id);
    EXPECT_TRUE(offerta->isVisibleTo(banda.get()));
}

// A finished task still counts as a task: the offer depends on the job being empty, not on having
// nothing left to do.
TEST_F(BandaProva, TuttiFattiNessunaOfferta)
{
    auto c = dati.archivio->aggiungi("Fatto", lavoro, std::nullopt, false, {}, Provenienza::mac);
    dati.archivio->spunta(c->id);
    apri();
    EXPECT_FALSE(banda->findChild<QWidget*>("propostaFasi")->isVisibleTo(banda.get()));
}

TEST_F(BandaProva, IMieiConUnaVoceSola)
{
    dati.vista->impostaModelliMiei({ModelloLavoro{"mio", "Mio & co", {PassoModello{"Uno", std::nullopt, 0, false}}}});
    apri();
    auto* menu = banda->findChild<QToolButton*>("modelliMiei");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->text(), QString::fromUtf8("I miei…"));
    const auto azioni = menu->menu()->actions();
    ASSERT_EQ(azioni.size(), 1);
    // Qt reads a single ampersand in an action's text as a mnemonic mark, so the template's name
    // is doubled to "Mio && co" and shows as "Mio & co".
    EXPECT_EQ(azioni.front()->text(), "Mio && co");
    azioni.front()->trigger();
    ASSERT_EQ(lavoro->compiti().size(), 1u);
    EXPECT_EQ(lavoro->compiti().front()->titolo, "Uno");
}

TEST_F(BandaProva, UnModelloNonSalvatoLasciaLOfferta)
{
    apri();
    // The forced failure hits the first click, which must leave no tasks, an error on the archive
    // and the offer still in place. The second click succeeds with nothing reset in between, so a
    // failed attempt must not block a retry. The button is looked up again, not reused.
    dati.archivio->contesto().fallisciSalvataggi();
    banda->findChild<QPushButton*>("modello:base.video")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(lavoro->compiti().empty());
    EXPECT_TRUE(dati.archivio->ultimoErrore().has_value());
    EXPECT_TRUE(banda->findChild<QWidget*>("propostaFasi")->isVisibleTo(banda.get()));
    ASSERT_TRUE(banda->findChild<QPushButton*>("modello:base.video"));
    banda->findChild<QPushButton*>("modello:base.video")->click();
    EXPECT_FALSE(lavoro->compiti().empty());
}

TEST_F(BandaProva, Immagine)
{
    dati.archivio->impostaDataChiave(DataChiave::riprese, lavoro, mezzogiorno(2026, 4, 18),
                                     Calendario(QTimeZone("Europe/Rome")));
    apri();
    // Pictures are written only when the environment variable names a directory, which must
    // already exist because save() does not create it. Otherwise the test just builds the band
    // with a date set.
    if (const QByteArray dove = qgetenv("KOLVA_PNG"); !dove.isEmpty()) {
        banda->grab().save(QString::fromUtf8(dove) + "/fascia-lavoro.png");
        chip(DataChiave::riprese)->click();
        chip(DataChiave::riprese)->popover()->grab().save(QString::fromUtf8(dove) + "/popover-data.png");
    }
}

} // namespace
