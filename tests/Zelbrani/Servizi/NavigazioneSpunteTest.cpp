#include "Zelbrani/Servizi/Navigazione.h"

#include "OrologioFinto.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Contenitori.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using sistema::GestoreAnnulla;

namespace {

class NavigazioneSpunteTest : public ::testing::Test {
protected:
    NavigazioneSpunteTest()
    {
        archivio->orologio = [] { return QDateTime(QDate(2026, 3, 13), QTime(9, 0), Qt::UTC); };
        nav.archivio = archivio.get();
        nav.gestoreAnnulla = &gestore;
        a = compito("Chiamare Rosa");
        b = compito("Preventivo");
        EXPECT_TRUE(archivio->scritto());
    }

    std::shared_ptr<Compito> compito(const QString& titolo)
    {
        auto c = std::make_shared<Compito>();
        archivio->contesto().inserisci(c);
        c->titolo = titolo;
        return c;
    }

    bool fatto(const std::shared_ptr<Compito>& c) { return archivio->fatto(c->id) == true; }
    std::optional<QUuid> avvisoDi() const
    {
        return nav.spuntaRecente() ? std::optional(nav.spuntaRecente()->id) : std::nullopt;
    }

    std::shared_ptr<Archivio> archivio = std::make_shared<Archivio>(contenitoreInMemoria());
    OrologioFinto orologio;
    GestoreAnnulla gestore;
    Navigazione nav{orologio};
    std::shared_ptr<Compito> a, b;
};

} // namespace

TEST_F(NavigazioneSpunteTest, ANewerToastOutlivesTheOlderTimer)
{
    nav.segnaFatto(a->id);
    ASSERT_EQ(avvisoDi(), a->id);
    EXPECT_EQ(nav.spuntaRecente()->titolo, "Chiamare Rosa");
    orologio.avanza(2s);
    nav.segnaFatto(b->id);
    orologio.avanza(4s);
    EXPECT_EQ(avvisoDi(), b->id) << "A's timer no longer matches";
    orologio.avanza(2s);
    EXPECT_EQ(avvisoDi(), std::nullopt);
}

TEST_F(NavigazioneSpunteTest, ASleepLongerThanTheToastEndsItAtWake)
{
    nav.segnaFatto(a->id);
    orologio.avanza(45min);
    EXPECT_EQ(avvisoDi(), std::nullopt);
    nav.annullaUltimaSpunta(); // no toast: nothing
    EXPECT_TRUE(fatto(a));
    gestore.annulla();
    EXPECT_FALSE(fatto(a)) << "the undo stays after the toast has gone";
}

TEST_F(NavigazioneSpunteTest, ToastButtonUndoesAndRedoTicksAgain)
{
    nav.segnaFatto(a->id);
    EXPECT_EQ(gestore.nomeAnnulla(), "Segna fatto");
    EXPECT_EQ(nav.pilaSpunte(), std::vector{a->id});

    nav.annullaUltimaSpunta();
    EXPECT_FALSE(fatto(a));
    EXPECT_EQ(avvisoDi(), std::nullopt);
    EXPECT_TRUE(nav.pilaSpunte().empty());
    ASSERT_TRUE(gestore.puoRipetere());
    EXPECT_EQ(gestore.nomeRipeti(), "Segna fatto");

    for (int giro = 0; giro < 2; ++giro) {
        gestore.ripeti();
        EXPECT_TRUE(fatto(a));
        EXPECT_EQ(avvisoDi(), a->id);
        EXPECT_EQ(nav.pilaSpunte(), std::vector{a->id});
        gestore.annulla();
        EXPECT_FALSE(fatto(a));
    }
}

TEST_F(NavigazioneSpunteTest, ANewerForeignActionMakesTheButtonReopenDirectly)
{
    nav.segnaFatto(a->id);
    int altro = 0;
    bool altroAnnullato = false;
    gestore.registra(&altro, [&] { altroAnnullato = true; });
    gestore.impostaNomeAzione("Digitazione");

    nav.annullaUltimaSpunta();
    EXPECT_FALSE(fatto(a));
    EXPECT_FALSE(altroAnnullato);
    EXPECT_TRUE(nav.pilaSpunte().empty());
    gestore.annulla();
    EXPECT_TRUE(altroAnnullato);
    EXPECT_FALSE(gestore.puoAnnullare()) << "A's undo entry is gone";
    EXPECT_FALSE(gestore.puoRipetere());
}

TEST_F(NavigazioneSpunteTest, TwoUndosReopenNewestFirst)
{
    nav.segnaFatto(a->id);
    nav.segnaFatto(b->id);
    gestore.annulla();
    EXPECT_FALSE(fatto(b));
    EXPECT_TRUE(fatto(a));
    gestore.annulla();
    EXPECT_FALSE(fatto(a));
    EXPECT_TRUE(nav.pilaSpunte().empty());
}

TEST_F(NavigazioneSpunteTest, ConfirmedDeleteForgetsOnlyThatTask)
{
    nav.segnaFatto(b->id);
    nav.segnaFatto(a->id);
    nav.impostaCompitoScelto(a->id);
    nav.impostaCancellaRichiesta(SpuntaRecente::nuova(a->id, a->titolo));
    nav.confermaCancella();
    EXPECT_EQ(nav.cancellaRichiesta(), std::nullopt);
    EXPECT_EQ(nav.compitoScelto(), std::nullopt) << "the page's selection named the deleted task";
    EXPECT_EQ(avvisoDi(), std::nullopt);
    EXPECT_EQ(archivio->titolo(a->id), std::nullopt);
    EXPECT_EQ(nav.pilaSpunte(), std::vector{b->id});
    gestore.annulla();
    EXPECT_FALSE(fatto(b));
    EXPECT_FALSE(gestore.puoAnnullare());

    nav.impostaCompitoScelto(b->id);
    nav.confermaCancella(); // no request: nothing
    EXPECT_EQ(nav.compitoScelto(), b->id);
    EXPECT_TRUE(archivio->titolo(b->id));
}

TEST_F(NavigazioneSpunteTest, ChecklistClosingAndReopeningTheTask)
{
    nav.aggiungiRighe(a->id, {"Batterie"});
    const QUuid riga = a->checklist().at(0).id;
    nav.spuntaRiga(a->id, riga);
    ASSERT_TRUE(fatto(a));
    EXPECT_EQ(avvisoDi(), a->id);
    EXPECT_EQ(nav.pilaSpunte(), std::vector{a->id});

    nav.spuntaRiga(a->id, riga);
    EXPECT_FALSE(fatto(a));
    EXPECT_EQ(avvisoDi(), std::nullopt);
    EXPECT_TRUE(nav.pilaSpunte().empty());
    EXPECT_FALSE(gestore.puoAnnullare());
}

TEST_F(NavigazioneSpunteTest, WaitingForPromptAndItsToggle)
{
    nav.impostaTestoAspetto("vecchio");
    nav.alternaAspetto(a->id);
    ASSERT_TRUE(nav.aspettoRichiesto());
    EXPECT_EQ(nav.aspettoRichiesto()->id, a->id);
    EXPECT_EQ(nav.testoAspetto(), "");
    nav.confermaAspetto();
    EXPECT_TRUE(archivio->inAttesa(a->id)) << "an empty party still waits";
    EXPECT_EQ(nav.aspettoRichiesto(), std::nullopt);

    nav.alternaAspetto(a->id);
    EXPECT_FALSE(archivio->inAttesa(a->id));
    EXPECT_EQ(nav.aspettoRichiesto(), std::nullopt) << "ending a wait asks nothing";

    nav.segnaFatto(b->id);
    nav.alternaAspetto(b->id);
    nav.chiediAspetto(QUuid::createUuid());
    EXPECT_EQ(nav.aspettoRichiesto(), std::nullopt) << "done or missing tasks get no prompt";

    nav.chiediAspetto(a->id);
    nav.impostaTestoAspetto("Marco");
    nav.confermaAspetto();
    EXPECT_EQ(archivio->compito(a->id)->aspettoDa, "Marco");
    EXPECT_EQ(nav.testoAspetto(), "");
}

TEST_F(NavigazioneSpunteTest, WithoutUndoManagerTheToastStillComesAndGoes)
{
    nav.gestoreAnnulla = nullptr;
    nav.segnaFatto(a->id);
    EXPECT_FALSE(gestore.puoAnnullare());
    EXPECT_TRUE(nav.pilaSpunte().empty());
    nav.annullaUltimaSpunta();
    EXPECT_FALSE(fatto(a));
    nav.segnaFatto(a->id);
    orologio.avanza(6s);
    EXPECT_EQ(avvisoDi(), std::nullopt);
}

TEST_F(NavigazioneSpunteTest, FailedSavesRegisterNothing)
{
    archivio->contesto().fallisciSalvataggi();
    nav.segnaFatto(a->id);
    EXPECT_FALSE(fatto(a));
    EXPECT_EQ(avvisoDi(), std::nullopt);
    EXPECT_FALSE(gestore.puoAnnullare());

    nav.segnaFatto(a->id);
    archivio->contesto().fallisciSalvataggi();
    gestore.annulla();
    EXPECT_TRUE(fatto(a)) << "the reopening was rolled back";
    EXPECT_TRUE(nav.pilaSpunte().empty());
    EXPECT_FALSE(gestore.puoRipetere());
}

TEST_F(NavigazioneSpunteTest, UndoOutlivingItsOwnerRunsIntoNothing)
{
    auto breve = std::make_unique<Navigazione>(orologio);
    breve->archivio = archivio.get();
    breve->gestoreAnnulla = &gestore;
    breve->segnaFatto(a->id);
    breve.reset();
    gestore.annulla();
    EXPECT_TRUE(fatto(a));
    orologio.avanza(6s);
}

TEST_F(NavigazioneSpunteTest, EqualWritesTellNobody)
{
    QSignalSpy avvisi(&nav, &Navigazione::spuntaRecenteCambiata);
    QSignalSpy testi(&nav, &Navigazione::testoAspettoCambiato);
    const auto s = SpuntaRecente::nuova(a->id, "x");
    nav.impostaSpuntaRecente(s);
    nav.impostaSpuntaRecente(s);
    nav.impostaSpuntaRecente(SpuntaRecente{s.id, s.titolo, QUuid::createUuid()});
    nav.impostaTestoAspetto("");
    EXPECT_EQ(avvisi.count(), 2);
    EXPECT_EQ(testi.count(), 0);
}

TEST_F(NavigazioneSpunteTest, WithoutStoreRequestsStillClear)
{
    nav.impostaCancellaRichiesta(SpuntaRecente::nuova(a->id, a->titolo));
    nav.impostaAspettoRichiesto(SpuntaRecente::nuova(a->id, a->titolo));
    nav.impostaTestoAspetto("Marco");
    nav.archivio.clear();
    nav.confermaCancella();
    nav.confermaAspetto();
    EXPECT_EQ(nav.cancellaRichiesta(), std::nullopt);
    EXPECT_EQ(nav.aspettoRichiesto(), std::nullopt);
    EXPECT_EQ(nav.testoAspetto(), "");
    EXPECT_TRUE(archivio->titolo(a->id));
}
