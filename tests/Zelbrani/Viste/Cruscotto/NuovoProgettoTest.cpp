/*
 * Opens the new-project sheet over a real window and checks it from outside, through the object
 * names of its children and the projects left in the store. The fixture holds the services, the
 * window and the sheet. A test prepares the store or the tools switch first, calls apri(), then
 * types, clicks or sends keys, and reads the outcome back from dati.archivio. That order matters
 * where a test is about what the sheet offers on opening, such as the suggested colour.
 */
#include "Zelbrani/Viste/Cruscotto/NuovoProgetto.h"

#include "Supporto/Disegno.h"
#include "Zelbrani/ModelliVista/Tavolozza.h"
#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Viste/SceltaTipo.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FoglioNuovoProgetto : public ::testing::Test {
protected:
    FoglioNuovoProgetto()
    {
        AspettoApplicazione::applica(Aspetto::chiaro);
        finestra.resize(980, 680);
        finestra.show();
    }

    // open() returns at once where exec() would block, so the test goes on with the sheet showing.
    // The event pass lets the pending show and layout work happen before anything is measured.
    NuovoProgetto& apri()
    {
        foglio = new NuovoProgetto(dati, &finestra);
        foglio->open();
        QCoreApplication::processEvents();
        return *foglio;
    }
    // Gives nullptr when no child has that name and type, which some tests use to prove a part is
    // absent. It goes through foglio, so apri() must have run.
    template <class T = QWidget>
    T* trova(const char* nome) const
    {
        return foglio->findChild<T*>(nome);
    }
    QPushButton* crea() const { return trova<QPushButton>("crea"); }
    // setText() replaces the whole text and emits textChanged, not the textEdited that real typing
    // also sends.
    void scrivi(const QString& testo) { trova<QLineEdit>("nome")->setText(testo); }
    // The comparison is exact, so finding a project this way also proves how its name was trimmed.
    // No match gives nullptr.
    std::shared_ptr<Progetto> chiamato(const QString& nome)
    {
        for (const auto& p : dati.archivio->tuttiIProgetti())
            if (p->nome == nome)
                return p;
        return nullptr;
    }

    // Members are destroyed in reverse order: the window, and the sheet parented to it, go before
    // the data they use, and the folder goes last.
    QTemporaryDir cartella;
    Dati dati{{"kolva", "--dati-prova"}, Dati::Ambiente{cartella.path(), {}, {}, nullptr, nullptr}};
    QWidget finestra;
    // Turns null by itself if the sheet is deleted on closing, so a test may still ask about it
    // afterwards.
    QPointer<NuovoProgetto> foglio;
};

} // namespace

// Every part of the sheet is there, visible, drawn and in its order.
TEST_F(FoglioNuovoProgetto, OgniParteSiVedeNelSuoOrdine)
{
    // The kind choice exists just while the tools are on; without this line "sceltaTipo" would not
    // be found below.
    dati.vista->impostaStrumentiFotoVideo(true);
    // Same name as the one typed below apart from case and outer spaces, so the duplicate note
    // appears and "crea" ends up disabled.
    dati.archivio->nuovoProgetto("Matrimonio Rossi", {}, "#2F7DE1", std::nullopt);
    apri();
    scrivi(" matrimonio rossi ");
    QCoreApplication::processEvents();
    EXPECT_EQ(foglio->width(), NuovoProgetto::larghezza);
    EXPECT_EQ(foglio->windowModality(), Qt::WindowModal);
    const QImage immagine = foglio->grab().toImage();
    salvaPng(immagine, "nuovo-progetto.png");
    // Starts below zero so that a first part at y 0 still passes. The comparison is strict: two
    // parts sharing a row would fail.
    int sopra = -1;
    for (const char* nome :
         {"titoloFoglio", "sceltaTipo", "nome", "abbreviazioni", "colore", "nota", "spiegazione", "crea"}) {
        auto* parte = trova(nome);
        ASSERT_NE(parte, nullptr) << nome;
        EXPECT_TRUE(parte->isVisible()) << nome;
        EXPECT_TRUE(disegnato(immagine, *foglio, *parte)) << nome;
        // Parts may sit in nested containers, so their tops are compared in the sheet's own
        // coordinates.
        const int y = parte->mapTo(foglio, QPoint()).y();
        EXPECT_GT(y, sopra) << nome;
        sopra = y;
    }
    EXPECT_TRUE(trova("annulla")->isVisible());
    EXPECT_EQ(trova<QLabel>("titoloFoglio")->text(), "Nuovo progetto");
    EXPECT_EQ(trova<QLineEdit>("nome")->placeholderText(), "Matrimonio Rossi");
    EXPECT_EQ(trova<QLineEdit>("abbreviazioni")->placeholderText(), "ROS, sposi");
    EXPECT_EQ(trova<QComboBox>("colore")->count(), int(Tavolozza::colori().size()));
    EXPECT_FALSE(crea()->isEnabled());
}

TEST_F(FoglioNuovoProgetto, IlPulsanteSegueIlNome)
{
    // An archived project still keeps its name taken, as the " VECCHIO\t" row expects.
    dati.archivio->nuovoProgetto("Vecchio", {}, "#2F7DE1", std::nullopt)->statoRaw = "archiviato";
    ASSERT_TRUE(dati.archivio->scritto());
    apri();
    struct Caso {
        QString nome;
        bool abilitato;
        bool nota;
    };
    // Blank names disable the button without a note, since there is nothing to explain. A taken
    // name disables it and shows the note.
    for (const Caso& caso : std::vector<Caso>{{"", false, false},
                                              {"   ", false, false},
                                              {"\n\n", false, false},
                                              {" VECCHIO\t", false, true},
                                              {"Nuovo", true, false}}) {
        scrivi(caso.nome);
        EXPECT_EQ(crea()->isEnabled(), caso.abilitato) << caso.nome.toStdString();
        // isVisibleTo() leaves aside whether the sheet itself is on screen and tells just whether
        // the note was hidden inside it.
        EXPECT_EQ(trova("nota")->isVisibleTo(foglio), caso.nota) << caso.nome.toStdString();
    }
    // The last row hid the note, but its text remains from the row before. It carries the stored
    // "Vecchio", not the typed "VECCHIO".
    EXPECT_TRUE(trova<QLabel>("nota")->text().contains("Vecchio"));
}

// Return confirms: the name stored trimmed, line breaks included, the abbreviations split,
// the first free colour, and the sheet gone.
TEST_F(FoglioNuovoProgetto, InvioCreaIlProgettoEChiude)
{
    apri();
    const QString libero = trova<QComboBox>("colore")->currentData().toString();
    EXPECT_EQ(libero, Tavolozza::primoLibero(dati.archivio->tuttiIProgetti()));
    // Markup and the ampersand must survive as plain characters; just the outer blanks and line
    // breaks go.
    scrivi("\n Festa & <b>amici</b> \n");
    // Splitting at the commas gives "FE", "", " fst " and "". The empty pieces are dropped and the
    // rest trimmed, which leaves two.
    trova<QLineEdit>("abbreviazioni")->setText("FE,, fst ,");
    QTest::keyClick(trova("nome"), Qt::Key_Return);
    QCoreApplication::processEvents();
    const auto nuovo = chiamato("Festa & <b>amici</b>");
    ASSERT_TRUE(nuovo);
    EXPECT_EQ(nuovo->abbreviazioni, (QStringList{"FE", "fst"}));
    EXPECT_EQ(nuovo->coloreHex, libero);
    EXPECT_EQ(nuovo->tipo(), std::nullopt);
    EXPECT_TRUE(!foglio || !foglio->isVisible());
}

TEST_F(FoglioNuovoProgetto, EscAnnullaSenzaCreare)
{
    // Counting projects catches one created under any name, not just "Altro".
    const auto prima = dati.archivio->tuttiIProgetti().size();
    apri();
    scrivi("Altro");
    QTest::keyClick(trova("nome"), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(!foglio || !foglio->isVisible());
    EXPECT_EQ(dati.archivio->tuttiIProgetti().size(), prima);
}

// With the tools on, the File menu's kind request switches the choice; the sheet counts as an
// open add form while it shows.
TEST_F(FoglioNuovoProgetto, LaRichiestaDelTipoConGliStrumenti)
{
    dati.vista->impostaStrumentiFotoVideo(true);
    apri();
    EXPECT_TRUE(dati.aggiunta->qualcunaAperta());
    // No event pass follows, so the open sheet has to take the request before this call returns.
    dati.aggiunta->impostaRichiesta(StatoAggiunta::Richiesta::nuova(SceltaAggiunta::foto));
    EXPECT_EQ(trova<SceltaTipo>("sceltaTipo")->scelta(), SceltaAggiunta::foto);
    scrivi("Sposi");
    EXPECT_EQ(crea()->text(), "Crea lavoro Foto");
    crea()->click();
    ASSERT_TRUE(chiamato("Sposi"));
    EXPECT_EQ(chiamato("Sposi")->tipo(), TipoLavoro::foto);
    EXPECT_FALSE(dati.aggiunta->qualcunaAperta()) << "closed, even before it is deleted";
}

TEST_F(FoglioNuovoProgetto, SenzaStrumentiNessunTipoAncheDopoUnaRichiesta)
{
    // One request waits before the sheet opens and another arrives while it shows. With the tools
    // off neither may set a kind, and the sheet does not count as an open add form.
    dati.aggiunta->impostaRichiesta(StatoAggiunta::Richiesta::nuova(SceltaAggiunta::video));
    apri();
    dati.aggiunta->impostaRichiesta(StatoAggiunta::Richiesta::nuova(SceltaAggiunta::foto));
    EXPECT_EQ(trova("sceltaTipo"), nullptr);
    EXPECT_FALSE(dati.aggiunta->qualcunaAperta());
    scrivi("Piano");
    EXPECT_EQ(crea()->text(), "Crea progetto");
    crea()->click();
    ASSERT_TRUE(chiamato("Piano"));
    EXPECT_EQ(chiamato("Piano")->tipo(), std::nullopt);
}

// With no colour left free, the choice falls back to index 0 instead of staying empty.
TEST_F(FoglioNuovoProgetto, TuttiIColoriUsatiPropongonoIlPrimo)
{
    for (const ColoreTavolozza& c : Tavolozza::colori())
        dati.archivio->nuovoProgetto("P " + c.nome, {}, c.hex.toLower(), std::nullopt);
    apri();
    EXPECT_EQ(trova<QComboBox>("colore")->currentData().toString(), Tavolozza::colori().front().hex);
    EXPECT_EQ(trova<QComboBox>("colore")->currentIndex(), 0);
}
