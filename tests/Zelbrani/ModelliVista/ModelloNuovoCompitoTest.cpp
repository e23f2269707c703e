/*
 * Exercises the entry row that adds tasks to a project. The fixture sets the clock to 13 March
 * 2026, 10:00 in Rome, and saves one project. A typical test builds a row on that project's id,
 * feeds it a title and deadline settings, calls aggiungi and reads the result back from the
 * project's tasks. Parameter tables cover title trimming and the day and time switches; the later
 * tests cover refusals, a failed save and settings kept between tasks.
 */
#include "Zelbrani/ModelliVista/ModelloNuovoCompito.h"

#include "Supporto/ArchivioProva.h"

#include <QTimeZone>

namespace {

// Takes Rome wall-clock time and converts it to UTC, so the expectations don't depend on the
// machine's zone: 15 March 12:00 becomes 11:00 UTC.
QDateTime aRoma(int mese, int giorno, int ora, int minuto = 0)
{
    return QDateTime(QDate(2026, mese, giorno), QTime(ora, minuto), QTimeZone("Europe/Rome")).toUTC();
}

class NuovoCompitoProva : public ArchivioProva {
protected:
    NuovoCompitoProva()
    {
        adesso = aRoma(3, 13, 10);
        casa = progetto("Casa");
        salva();
    }
    // Clock and calendar go in as lambdas that read the fixture's members when called, so a test
    // can move adesso after the row exists.
    ModelloNuovoCompito riga()
    {
        return ModelloNuovoCompito(
            archivio, casa->id, [this] { return adesso; }, [this] { return calendario; });
    }
    // Sorts a local copy by ordineManuale and takes the highest, which is the task added last; an
    // empty project gives null.
    std::shared_ptr<Compito> ultimo()
    {
        auto compiti = casa->compiti();
        std::sort(compiti.begin(), compiti.end(),
                  [](const auto& a, const auto& b) { return a->ordineManuale < b->ordineManuale; });
        return compiti.empty() ? nullptr : compiti.back();
    }
    std::shared_ptr<Progetto> casa;
};

TEST_F(NuovoCompitoProva, ValoriDiPartenzaPresiQuandoNasceLaRiga)
{
    auto r = riga();
    EXPECT_FALSE(r.conData());
    EXPECT_FALSE(r.conOra());
    EXPECT_EQ(r.giorno(), aRoma(3, 13, 0));
    EXPECT_EQ(r.ora(), aRoma(3, 13, 9));
    // Moving the clock to the next day must not move the row's day, which was fixed at
    // construction.
    adesso = aRoma(3, 14, 10);
    EXPECT_EQ(r.giornoScelto(), QDate(2026, 3, 13));
}

struct CasoPulito {
    const char* dato;
    const char* atteso;
};

class Pulizia : public ::testing::TestWithParam<CasoPulito> { };

TEST_P(Pulizia, SoloSpaziETabulazioni)
{
    EXPECT_EQ(ModelloNuovoCompito::pulito(QString::fromUtf8(GetParam().dato)), QString::fromUtf8(GetParam().atteso));
}

// Non-breaking and thin spaces are trimmed like ordinary ones, while newlines stay even at the
// ends.
INSTANTIATE_TEST_SUITE_P(Casi, Pulizia,
                         ::testing::Values(CasoPulito{"  Chiama Anna \t", "Chiama Anna"}, CasoPulito{" \t ", ""},
                                           CasoPulito{"\u00a0Preventivo\u2009", "Preventivo"},
                                           CasoPulito{"\nDue\nrighe\n", "\nDue\nrighe\n"},
                                           CasoPulito{"%1 & <b>x</b>", "%1 & <b>x</b>"}));

struct CasoDataOra {
    const char* nome;
    bool conData;
    bool conOra;
    std::optional<QDateTime> scadenza;
    bool haOra;
    friend void PrintTo(const CasoDataOra& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

class DataEOra : public NuovoCompitoProva, public ::testing::WithParamInterface<CasoDataOra> { };

TEST_P(DataEOra, LeQuattroCombinazioni)
{
    const CasoDataOra& caso = GetParam();
    auto r = riga();
    // Day and time are picked in every case, so a switch that is off has to suppress a value that
    // is really there.
    r.scegliGiorno(QDate(2026, 3, 15));
    r.scegliOra(QTime(14, 35));
    r.impostaConData(caso.conData);
    r.impostaConOra(caso.conOra);
    r.impostaTitolo("  Scatti ");
    ASSERT_TRUE(r.aggiungi()) << caso.nome;
    const auto c = ultimo();
    ASSERT_TRUE(c) << caso.nome;
    EXPECT_EQ(c->titolo, "Scatti");
    EXPECT_EQ(c->scadenza, caso.scadenza) << caso.nome;
    EXPECT_EQ(c->haOra, caso.haOra) << caso.nome;
    EXPECT_EQ(c->nota, "");
    EXPECT_EQ(c->provenienzaRaw, "mac");
    EXPECT_EQ(r.titolo(), "");
}

// A time without a day stores no deadline. A day without a time stores noon with haOra false, so
// haOra, not the hour, tells whether a time was chosen.
INSTANTIATE_TEST_SUITE_P(Casi, DataEOra,
                         ::testing::Values(CasoDataOra{"niente", false, false, std::nullopt, false},
                                           CasoDataOra{"ora senza data", false, true, std::nullopt, false},
                                           CasoDataOra{"solo data: mezzogiorno", true, false, aRoma(3, 15, 12), false},
                                           CasoDataOra{"data e ora", true, true, aRoma(3, 15, 14, 35), true}));

TEST_F(NuovoCompitoProva, VuotoNonAggiungeNiente)
{
    auto r = riga();
    r.impostaTitolo(" \t ");
    EXPECT_FALSE(r.puoAggiungere());
    const auto prima = StatoArchivio::di(contesto());
    EXPECT_FALSE(r.aggiungi());
    EXPECT_EQ(StatoArchivio::di(contesto()), prima);
}

TEST_F(NuovoCompitoProva, SalvataggioFallitoTieneIlTitolo)
{
    auto r = riga();
    r.impostaTitolo("Preventivo");
    // The failure hits one save: the first aggiungi leaves no task behind and keeps the title, so
    // the second succeeds without retyping.
    fallisciSalvataggio();
    EXPECT_FALSE(r.aggiungi());
    EXPECT_EQ(r.titolo(), "Preventivo");
    EXPECT_TRUE(casa->compiti().empty());
    EXPECT_TRUE(archivio.ultimoErrore().has_value());
    EXPECT_TRUE(r.aggiungi());
    EXPECT_EQ(casa->compiti().size(), 1u);
}

TEST_F(NuovoCompitoProva, LeImpostazioniRestanoTraUnTaskELAltro)
{
    auto r = riga();
    r.impostaConData(true);
    r.impostaConOra(true);
    r.scegliGiorno(QDate(2026, 3, 20));
    r.scegliOra(QTime(8, 10));
    r.impostaTitolo("Primo");
    ASSERT_TRUE(r.aggiungi());
    r.impostaTitolo("Secondo");
    ASSERT_TRUE(r.aggiungi());
    EXPECT_EQ(ultimo()->titolo, "Secondo");
    EXPECT_EQ(ultimo()->scadenza, aRoma(3, 20, 8, 10));
    EXPECT_TRUE(r.conData());
    EXPECT_TRUE(r.conOra());
}

TEST_F(NuovoCompitoProva, ProgettoSparitoNonAggiunge)
{
    auto r = riga();
    r.impostaTitolo("Dopo");
    // The row was given the project's id, so it has to notice at aggiungi that the project is
    // gone, and keep the typed title.
    contesto().cancella(casa);
    salva();
    EXPECT_FALSE(r.aggiungi());
    EXPECT_EQ(r.titolo(), "Dopo");
}

} // namespace
