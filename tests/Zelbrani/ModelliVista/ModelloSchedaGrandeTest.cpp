/*
 * Checks the large task card, whose title and note fields save themselves after a pause in typing.
 * The fixture replaces the timer with a fake wait that a test expires by hand, and forwards the
 * archive's signals to the card so that stored changes flow back into the fields. Typing goes into
 * the field, restarts the wait and reaches the task when the wait expires or a save is called. A
 * card must appear before it is used, and a focused field keeps its text when the archive changes.
 */
#include "Zelbrani/ModelliVista/ModelloSchedaGrande.h"

#include "Supporto/AttesaFinta.h"
#include "Supporto/DatiDiProva.h"
#include "ZelbraniKit/Modello/Contenitori.h"

namespace {

class SchedaGrande : public DatiDiProva {
protected:
    SchedaGrande()
    {
        c = compito("Preventivo");
        c->nota = "Prima riga";
        dati.archivio->scritto();
        QObject::connect(dati.archivio.get(), &Archivio::salvato, [this] {
            // The archive can signal before a test has opened a card, as the card is created later
            // in apri or by the test itself.
            if (scheda)
                scheda->archivioCambiato();
        });
        QObject::connect(dati.archivio.get(), &Archivio::ripristinato, [this] {
            if (scheda)
                scheda->archivioCambiato();
        });
    }

    ModelloSchedaGrande& apri()
    {
        auto finta = std::make_unique<AttesaFinta>();
        // The raw pointer is taken before ownership moves to the card, so it is valid only as long
        // as that card exists.
        attesa = finta.get();
        scheda = std::make_unique<ModelloSchedaGrande>(dati.archivio, *dati.vista, c->id, std::move(finta));
        scheda->appare();
        // Appearing starts a wait. Expiring it here and then clearing both counters lets a test
        // count only what its own typing causes.
        attesa->scadi();
        attesa->avvii = 0;
        salvataggi = 0;
        return *scheda;
    }

    std::shared_ptr<Compito> c;
    AttesaFinta* attesa = nullptr;
    std::unique_ptr<ModelloSchedaGrande> scheda;
};

TEST_F(SchedaGrande, PiuTastiInMezzoSecondoFannoUnSoloSalvataggioConTuttoIlTesto)
{
    auto& m = apri();
    EXPECT_EQ(m.titolo(), "Preventivo");
    EXPECT_EQ(m.nota(), "Prima riga");
    m.scriviTitolo("Preventivo a");
    m.scriviTitolo("Preventivo ab");
    m.scriviTitolo("Preventivo abc");
    // Each keystroke starts the wait again, so three changes give three starts but a single save
    // with the last text. A second expiry finds nothing new and saves nothing.
    EXPECT_EQ(attesa->avvii, 3);
    EXPECT_EQ(salvataggi, 0);
    attesa->scadi();
    EXPECT_EQ(salvataggi, 1);
    EXPECT_EQ(c->titolo, "Preventivo abc");
    attesa->scadi();
    EXPECT_EQ(salvataggi, 1);
}

TEST_F(SchedaGrande, UnTitoloVuotoNonSiSalvaMaiERiscrittoSiSalvaPulito)
{
    auto& m = apri();
    m.scriviTitolo("  \n ");
    attesa->scadi();
    // None of the ways to save may store a blank title: not the expired wait, not the title save,
    // not the save of everything. The field still shows what was typed.
    m.salvaTitolo();
    m.salvaTutto();
    EXPECT_EQ(salvataggi, 0);
    EXPECT_EQ(c->titolo, "Preventivo");
    EXPECT_EQ(m.titolo(), "  \n ");
    m.scriviTitolo("  Offerta  \n");
    attesa->scadi();
    EXPECT_EQ(c->titolo, "Offerta");
}

TEST_F(SchedaGrande, UnTitoloConSpaziSiSalvaPulitoDopoLApertura)
{
    // The card is built by hand because apri would expire the first wait, and that wait is what is
    // being tested. It is the one that stores the trimmed title.
    c->titolo = "  Preventivo  ";
    dati.archivio->scritto();
    auto finta = std::make_unique<AttesaFinta>();
    attesa = finta.get();
    scheda = std::make_unique<ModelloSchedaGrande>(dati.archivio, *dati.vista, c->id, std::move(finta));
    EXPECT_FALSE(attesa->inAttesa()) << "nothing is read before the card appears";
    scheda->appare();
    EXPECT_TRUE(attesa->inAttesa());
    attesa->scadi();
    EXPECT_EQ(c->titolo, "Preventivo");
    EXPECT_EQ(scheda->titolo(), "Preventivo") << "the stored change reaches the field without focus";
}

TEST_F(SchedaGrande, UnaNotaRiportataComeEraNonScriveNiente)
{
    auto& m = apri();
    m.scriviNota("Altro");
    // The text is back to the stored value when the wait expires, so there is no difference to
    // write.
    m.scriviNota("Prima riga");
    attesa->scadi();
    m.salvaTutto();
    EXPECT_EQ(salvataggi, 0);
    m.scriviNota("  Seconda\n");
    attesa->scadi();
    EXPECT_EQ(c->nota, "  Seconda\n") << "the note is stored as typed";
}

TEST_F(SchedaGrande, IlCampoColFuocoTieneQuelloCheSiScriveEDopoPrendeIlNuovo)
{
    auto& m = apri();
    m.impostaFuoco(CampoScheda::titolo);
    m.scriviTitolo("Mio");
    // The empty optionals leave the other fields alone. The title has the focus, so a change from
    // elsewhere must not overwrite the text being typed.
    dati.archivio->modifica(c, QString("Da un menu"), nullptr, SceltaScadenza::lascia(), std::nullopt, std::nullopt);
    EXPECT_EQ(m.titolo(), "Mio");
    m.impostaFuoco(std::nullopt);
    // With the focus gone, the next change in the archive replaces the text in the field.
    dati.archivio->modifica(c, QString("Dal pannello"), nullptr, SceltaScadenza::lascia(), std::nullopt, std::nullopt);
    EXPECT_EQ(m.titolo(), "Dal pannello");

    m.impostaFuoco(CampoScheda::nota);
    m.scriviNota("Scrivo");
    dati.archivio->modifica(c, std::nullopt, nullptr, SceltaScadenza::lascia(), std::nullopt, QString("Altrove"));
    EXPECT_EQ(m.nota(), "Scrivo");
    EXPECT_EQ(m.titolo(), "Dal pannello");
}

TEST_F(SchedaGrande, InvioSalvaIlTitoloELasciaLaNotaAlSuoTempo)
{
    auto& m = apri();
    m.scriviTitolo("Offerta");
    m.scriviNota("Da mandare");
    m.salvaTitolo();
    EXPECT_EQ(c->titolo, "Offerta");
    EXPECT_EQ(c->nota, "Prima riga");
    // Saving the title must not cancel the wait, since the note typed before it is still unsaved.
    EXPECT_TRUE(attesa->inAttesa());
    attesa->scadi();
    EXPECT_EQ(c->nota, "Da mandare");
}

TEST_F(SchedaGrande, UnTaskCancellatoNonRiceveNiente)
{
    auto& m = apri();
    m.scriviTitolo("Offerta");
    m.scriviNota("Da mandare");
    dati.archivio->cancella(c->id);
    EXPECT_EQ(m.compito(), nullptr);
    // Reset after the deletion, so only saves attempted afterwards are counted. Both pending texts
    // have lost their task and must be dropped.
    salvataggi = 0;
    attesa->scadi();
    m.salvaTutto();
    EXPECT_EQ(salvataggi, 0);
}

TEST_F(SchedaGrande, UnSalvataggioFallitoTieneIlTestoScritto)
{
    auto& m = apri();
    m.scriviTitolo("Offerta");
    dati.archivio->contesto().fallisciSalvataggi();
    attesa->scadi();
    // The stored task goes back to its old title, but the field keeps the typed one so the user's
    // text is not lost.
    EXPECT_EQ(c->titolo, "Preventivo");
    EXPECT_TRUE(dati.archivio->ultimoErrore().has_value());
    EXPECT_EQ(m.titolo(), "Offerta");
    EXPECT_FALSE(attesa->inAttesa()) << "nothing was reloaded, so nothing more is due";
}

TEST_F(SchedaGrande, SenzaArchivioLaChiusuraNonScriveNiente)
{
    // A separate archive is used because the fixture holds on to its own. After the reset the card
    // must find no task, so it cannot be keeping the archive alive itself.
    auto archivio = std::make_shared<Archivio>(std::shared_ptr<persistenza::Contenitore>(contenitoreInMemoria()));
    const auto progetto = archivio->nuovoProgetto("Solo", {}, "#2F7DE1", std::nullopt);
    const auto solo = archivio->aggiungi("Uno", progetto, std::nullopt, false, {}, Provenienza::mac);
    auto finta = std::make_unique<AttesaFinta>();
    auto* attesaSola = finta.get();
    ModelloSchedaGrande m(archivio, *dati.vista, solo->id, std::move(finta));
    m.appare();
    m.scriviTitolo("Due");
    archivio.reset();
    EXPECT_EQ(m.compito(), nullptr);
    attesaSola->scadi();
    m.salvaTutto();
}

TEST_F(SchedaGrande, IlSegnoDelLavoroSoloConGliStrumentiAccesi)
{
    // The task is replaced before apri, which opens whatever c points to at that moment.
    c = compito("Riprese", TipoLavoro::video);
    auto& m = apri();
    EXPECT_EQ(m.nomeProgetto(), "Prova & co");
    EXPECT_FALSE(m.segnoLavoro().has_value());
    // The setting is changed while the card is open, and the badge has to appear without opening
    // it again.
    dati.vista->impostaStrumentiFotoVideo(true);
    EXPECT_EQ(m.segnoLavoro(), TipoLavoro::video);
}

} // namespace
