/*
 * Checks the side column that hosts the task panel on a splitter page: it appears with a choice,
 * makes a fresh panel when the task changes, and goes away when the choice is cleared. The fixture
 * plays the page's part by keeping the choice itself and passing it to the column through
 * scegli(), along with a callback that clears it. Closing therefore runs from the panel's button
 * through that callback and back into scegli(). Replaced panels are deleted later, so pending
 * deletions are delivered before a test looks at what is left.
 */
#include "Zelbrani/Viste/DettaglioProgetto/PannelloLaterale.h"

#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "Zelbrani/Viste/DettaglioProgetto/PannelloCompito.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// A page that selects as the project page does: the column shows exactly while a task is chosen.
class ColonnaProva : public ::testing::Test {
protected:
    // The splitter owns both widgets once they are added, the column at index 1. It is made
    // non-collapsible, so dragging the handle cannot squeeze it to nothing below its minimum
    // width.
    ColonnaProva()
    {
        navigazione.archivio = dati.archivio.get();
        progetto = dati.archivio->nuovoProgetto("Casa", {}, "#2F7DE1", std::nullopt);
        primo = dati.archivio->aggiungi("Primo", progetto, std::nullopt, false, {}, Provenienza::mac);
        secondo = dati.archivio->aggiungi("Secondo", progetto, std::nullopt, false, {}, Provenienza::mac);
        colonna = new PannelloLaterale(dati, navigazione, &pagina);
        pagina.addWidget(new QWidget(&pagina));
        pagina.addWidget(colonna);
        pagina.setCollapsible(1, false);
        pagina.resize(900, 700);
        pagina.show();
    }
    // The callback calls this same method, so it can be re-entered from a click inside the panel.
    // Deferred deletions are sent explicitly because no event loop runs between the steps of a
    // test to deliver them.
    void scegli(std::optional<QUuid> id)
    {
        scelto = id;
        colonna->imposta(scelto.has_value(), scelto, [this] { scegli(std::nullopt); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir cartella;
    Dati dati{{"kolva", "--dati-prova"}, Dati::Ambiente{cartella.path(), {}, {}, nullptr, nullptr}};
    Navigazione navigazione;
    std::shared_ptr<Progetto> progetto;
    std::shared_ptr<Compito> primo;
    std::shared_ptr<Compito> secondo;
    QSplitter pagina;
    PannelloLaterale* colonna;
    std::optional<QUuid> scelto;
};

TEST_F(ColonnaProva, NessunaSceltaNessunaColonna)
{
    scegli(std::nullopt);
    EXPECT_FALSE(colonna->isVisible());
    EXPECT_FALSE(colonna->pannello());
    EXPECT_EQ(colonna->minimumWidth(), 240);
    EXPECT_EQ(colonna->maximumWidth(), 360);
    EXPECT_EQ(colonna->sizeHint().width(), 280);
}

TEST_F(ColonnaProva, UnPannelloNuovoPerOgniTaskEIlVecchioScrive)
{
    scegli(primo->id);
    ASSERT_TRUE(colonna->isVisible());
    // The QPointer tells whether the old panel was really destroyed, where a plain pointer would
    // be left dangling.
    QPointer<PannelloCompito> vecchio = colonna->pannello();
    ASSERT_TRUE(vecchio);
    EXPECT_EQ(vecchio->compito(), primo->id);
    EXPECT_GE(colonna->width(), 240);
    EXPECT_LE(colonna->width(), 360);
    // The title is changed with no focus move and no Return, so it can reach the task only through
    // the panel's being put away.
    vecchio->findChild<QTextEdit*>("titolo")->setPlainText("Primo cambiato");
    scegli(secondo->id);
    EXPECT_FALSE(vecchio);
    EXPECT_EQ(primo->titolo, "Primo cambiato");
    ASSERT_TRUE(colonna->pannello());
    EXPECT_EQ(colonna->pannello()->compito(), secondo->id);
    EXPECT_EQ(colonna->pannello()->findChild<QTextEdit*>("titolo")->toPlainText(), "Secondo");
}

TEST_F(ColonnaProva, ChiudereIlPannelloToglieLaScelta)
{
    scegli(primo->id);
    colonna->pannello()->findChild<QPushButton*>("chiudi")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(scelto, std::nullopt);
    EXPECT_FALSE(colonna->isVisible());
    EXPECT_FALSE(colonna->pannello());
}

TEST_F(ColonnaProva, LoStessoTaskTieneIlSuoPannello)
{
    scegli(primo->id);
    QPointer<PannelloCompito> primoPannello = colonna->pannello();
    scegli(primo->id);
    // Choosing the same task again must keep the same panel object; a new one would lose the
    // cursor and the focus.
    EXPECT_EQ(colonna->pannello(), primoPannello.data());
}

} // namespace
