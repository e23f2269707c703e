/*
 * Exercises the removal of old completed tasks at three levels: the date rule in PuliziaFatti, the
 * archive call that applies it, and PuliziaPeriodica, which repeats it. The rule is tested with
 * plain values. The fixture tests create tasks, save them, run the cleanup, then look at the
 * titles left, the observer's calls and the remembered reminder ids. Saving comes before the
 * cleanup, and counters are reset after the save so that they cover the cleanup alone.
 */
#include "Supporto/ArchivioProva.h"

#include "Piattaforma/Sistema/CambioGiorno.h"
#include "ZelbraniKit/Condivisione/Condivisione.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Modello/PuliziaFatti.h"
#include "ZelbraniKit/Modello/PuliziaPeriodica.h"

namespace {

// Takes a wall-clock time in Rome and returns the UTC instant, so the offset follows the date:
// 10:00 is 09:00 UTC on 24 March 2026 but 08:00 UTC on 31 March.
QDateTime roma(int a, int m, int g, int h, int min, int s = 0)
{
    return QDateTime(QDate(a, m, g), QTime(h, min, s), QTimeZone("Europe/Rome")).toUTC();
}

// Shares the observer and the preference memory with the archive and keeps its own pointers, so a
// test can still read both after the archive has let go of them.
class Pulizia : public ArchivioProva {
protected:
    Pulizia()
    {
        archivio.aggiungiOsservatore(osservatore);
        archivio.memoriaPulizia = memoria;
    }

    // Sets the completion fields directly and does not save; each test calls salva() once its
    // tasks are ready.
    std::shared_ptr<Compito> fatto(const QString& titolo, const std::optional<QDateTime>& il,
                                   const std::optional<QString>& promemoria = std::nullopt)
    {
        auto c = compito(titolo);
        c->fatto = true;
        c->fattoIl = il;
        c->promemoriaID = promemoria;
        return c;
    }

    QStringList titoli()
    {
        QStringList t;
        for (const auto& c : archivio.tuttiICompiti())
            t << c->titolo;
        return t;
    }

    // Keeps three outcomes apart: a positive count, 0 when nothing was due, and nullopt when the
    // cleanup failed.
    std::optional<int> pulisci(CancellaFattiDopo dopo = CancellaFattiDopo::unaSettimana)
    {
        return archivio.cancellaFattiVecchi(dopo, adesso, calendario);
    }

    std::optional<QString> ricordati() { return memoria->testo("pulizia.promemoriaID"); }

    std::shared_ptr<OsservatoreProva> osservatore = std::make_shared<OsservatoreProva>("o");
    std::shared_ptr<MemoriaInRAM> memoria = std::make_shared<MemoriaInRAM>();
};

} // namespace

// The limit is the same local hour seven calendar days earlier, and a completion exactly on it is
// deleted. From 31 March 10:00, 168 hours would reach back to 24 March 09:00 and wrongly keep the
// 09:30 task; from 30 October 10:00 they would reach 23 October 11:00 and wrongly delete the 10:30
// one.
TEST(PuliziaFatti, IlLimiteContaGiorniDiCalendarioAttraversoLOraLegale)
{
    const Calendario rom{QTimeZone("Europe/Rome")};
    struct Caso {
        const char* nome;
        QDateTime adesso;
        QDateTime fattoIl;
        bool cancellato;
    };
    // Seven days of 24 hours would be an hour off on either side of a clock change.
    const std::vector<Caso> casi{
        {"primavera, prima dell'ora", roma(2026, 3, 31, 10, 0), roma(2026, 3, 24, 9, 30), true},
        {"primavera, all'ora", roma(2026, 3, 31, 10, 0), roma(2026, 3, 24, 10, 0), true},
        {"primavera, un secondo dopo", roma(2026, 3, 31, 10, 0), roma(2026, 3, 24, 10, 0, 1), false},
        {"autunno, dopo l'ora", roma(2026, 10, 30, 10, 0), roma(2026, 10, 23, 10, 30), false},
        {"autunno, all'ora", roma(2026, 10, 30, 10, 0), roma(2026, 10, 23, 10, 0), true},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const auto limite = PuliziaFatti::limite(caso.adesso, 7, rom);
        // Needed because vaCancellato answers false without a limit, so the cases expecting false
        // would pass even if no limit had been computed.
        ASSERT_TRUE(limite);
        EXPECT_EQ(PuliziaFatti::vaCancellato(true, caso.fattoIl, limite), caso.cancellato);
    }
    EXPECT_EQ(PuliziaFatti::limite(roma(2026, 3, 31, 10, 0), std::nullopt, rom), std::nullopt);
}

TEST(PuliziaFatti, SoloIFattiConDataEConLimite)
{
    const QDateTime limite = roma(2026, 3, 6, 10, 0);
    // Well before the limit, so in the three negative checks only the changed argument can decide
    // the answer.
    const QDateTime prima = limite.addDays(-3);
    EXPECT_TRUE(PuliziaFatti::vaCancellato(true, prima, limite));
    EXPECT_FALSE(PuliziaFatti::vaCancellato(false, prima, limite));
    EXPECT_FALSE(PuliziaFatti::vaCancellato(true, std::nullopt, limite));
    EXPECT_FALSE(PuliziaFatti::vaCancellato(true, prima, std::nullopt));

    const Calendario rom{QTimeZone("Europe/Rome")};
    const std::vector<PuliziaFatti::Voce> voci{{QUuid::createUuid(), true, prima},
                                               {QUuid::createUuid(), false, prima},
                                               {QUuid::createUuid(), true, limite.addDays(7)},
                                               {QUuid::createUuid(), true, prima.addDays(-30)}};
    // Here the limit falls back on 6 March 10:00. Entry 1 is not done and entry 2 was completed at
    // the moment of the call, so both stay. Entry 3 is older than entry 0 but comes after it: the
    // result keeps the input order.
    EXPECT_EQ(PuliziaFatti::scaduti(voci, limite.addDays(7), 7, rom), (std::vector<QUuid>{voci[0].id, voci[3].id}));
    EXPECT_TRUE(PuliziaFatti::scaduti(voci, limite.addDays(7), std::nullopt, rom).empty());
}

TEST_F(Pulizia, CancellaIFattiVecchiERicordaILoroPromemoria)
{
    // An id left by an earlier cleanup, which the new ones must join rather than replace.
    memoria->scrivi("c", "pulizia.promemoriaID");
    fatto("vecchio b", adesso.addDays(-8), "b");
    fatto("al limite a", roma(2026, 3, 6, 10, 0), "a");
    fatto("recente", adesso.addDays(-6), "d");
    fatto("senza data", std::nullopt);
    auto aperto = compito("aperto");
    // An old completion date on a task not marked as done must not be enough to delete it.
    aperto->fattoIl = adesso.addDays(-30);
    fatto("vecchio senza promemoria", adesso.addDays(-20));
    salva();
    osservatore->chiamate = 0;

    EXPECT_EQ(pulisci(), 3);
    EXPECT_EQ(titoli(), QStringList({"recente", "senza data", "aperto"}));
    EXPECT_EQ(osservatore->chiamate, 1);
    // The ids come out sorted and one per line, although b's task was created before a's. The id d
    // is absent because its task is recent and stays.
    EXPECT_EQ(ricordati(), "a\nb\nc");
    EXPECT_EQ(archivio.promemoriaPuliti(), (std::set<QString>{"a", "b", "c"}));

    // Nothing left to delete: no save, no observer, the list as it was.
    EXPECT_EQ(pulisci(), 0);
    EXPECT_EQ(osservatore->chiamate, 1);
    EXPECT_EQ(ricordati(), "a\nb\nc");
}

TEST_F(Pulizia, SenzaPromemoriaLaListaNonCambia)
{
    fatto("x", adesso.addDays(-9));
    salva();
    EXPECT_EQ(pulisci(), 1);
    EXPECT_EQ(ricordati(), std::nullopt);
    // Without a memory the archive still deletes, but the id r is recorded nowhere. The fixture's
    // own pointer keeps ricordati() usable.
    archivio.memoriaPulizia.reset();
    fatto("y", adesso.addDays(-9), "r");
    salva();
    EXPECT_EQ(pulisci(), 1);
    EXPECT_EQ(ricordati(), std::nullopt);
}

// A shared task may go only when its stored signature matches its present content. Here "vecchia"
// holds back a task ten days old, and the matching signature releases it.
TEST_F(Pulizia, UnCompitoCondivisoAspettaCheLElencoAbbiaIlSuoStato)
{
    auto c = fatto("condiviso", adesso.addDays(-10));
    c->condivisoID = "R1";
    c->condivisoFirma = "vecchia";
    salva();
    EXPECT_EQ(pulisci(), 0);
    EXPECT_EQ(titoli(), QStringList({"condiviso"}));
    c->condivisoFirma = Condivisione::firma(*c, calendario);
    salva();
    EXPECT_EQ(pulisci(), 1);
    EXPECT_TRUE(titoli().isEmpty());
}

TEST_F(Pulizia, ConMaiNonLeggeNemmenoLArchivio)
{
    fatto("vecchio", adesso.addDays(-100));
    salva();
    osservatore->chiamate = 0;
    // With reads failing, any look at the archive would throw or leave an error, so the clean
    // results below show that "mai" returns before reading.
    contesto().fallisciLetture(-1);
    EXPECT_TRUE(archivio.fattiDaCancellare(CancellaFattiDopo::mai, adesso, calendario).empty());
    EXPECT_EQ(pulisci(CancellaFattiDopo::mai), 0);
    EXPECT_EQ(archivio.ultimoErrore(), std::nullopt);
    contesto().fallisciLetture(0);
    EXPECT_EQ(titoli(), QStringList({"vecchio"}));
}

TEST_F(Pulizia, UnGuastoNonCancellaNienteENonNascondeIPromemoria)
{
    for (const bool lettura : {true, false}) {
        SCOPED_TRACE(lettura ? "lettura" : "salvataggio");
        // Clears the error of the previous turn, so that the check on ultimoErrore() speaks for
        // this one.
        archivio.nascondiErrore();
        fatto("vecchio", adesso.addDays(-10), "r");
        salva();
        osservatore->chiamate = 0;
        const auto prima = StatoArchivio::di(contesto());
        if (lettura) {
            contesto().fallisciLetture();
            // The query throws on a failed read, whereas the cleanup turns the same failure into
            // nullopt and a stored error.
            EXPECT_THROW(archivio.fattiDaCancellare(CancellaFattiDopo::unaSettimana, adesso, calendario),
                         persistenza::Errore);
            // Armed again because the query above has already met the first failure.
            contesto().fallisciLetture();
        } else {
            fallisciSalvataggio();
        }
        EXPECT_EQ(pulisci(), std::nullopt);
        EXPECT_EQ(StatoArchivio::di(contesto()), prima);
        EXPECT_EQ(osservatore->chiamate, 0);
        EXPECT_TRUE(archivio.ultimoErrore());
        // The task is still there, so its reminder must not be listed as cleaned up.
        EXPECT_EQ(ricordati(), std::nullopt);
        for (const auto& c : archivio.tuttiICompiti())
            contesto().cancella(c);
        salva();
    }
}

TEST_F(Pulizia, PeriodicaGiraSubitoEAOgniNuovoGiorno)
{
    // Captured by reference below: changing it moves the time for both the day-change source and
    // the cleanup.
    QDateTime ora = roma(2026, 3, 13, 23, 0);
    sistema::CambioGiorno giorno([&] { return ora; }, [] { return QTimeZone("Europe/Rome"); });
    auto scelta = CancellaFattiDopo::unaSettimana;
    auto pulizia = std::make_unique<PuliziaPeriodica>(
        archivio, [&] { return scelta; }, [&] { return ora; }, [this] { return calendario; }, &giorno);
    EXPECT_EQ(pulizia->orologio(), nullptr);
    EXPECT_EQ(pulizia->avviso(), nullptr);

    // At 23:00 on 13 March the limit is 6 March 23:00, so only a goes. At 00:40 on the 14th it is
    // 7 March 00:40, and b goes too.
    fatto("a", roma(2026, 3, 6, 22, 0));
    fatto("b", roma(2026, 3, 7, 0, 30));
    salva();
    pulizia->avvia();
    EXPECT_EQ(pulizia->ultimiCancellati(), 1);
    ASSERT_TRUE(pulizia->orologio());
    EXPECT_TRUE(pulizia->orologio()->isActive());
    EXPECT_EQ(pulizia->orologio()->interval(), 21600 * 1000);
    EXPECT_FALSE(pulizia->orologio()->isSingleShot());
    ASSERT_TRUE(pulizia->avviso());
    EXPECT_TRUE(bool(*pulizia->avviso()));

    ora = roma(2026, 3, 14, 0, 40);
    giorno.riarma();
    // The count belongs to the latest run alone; a running total would be 2 here.
    EXPECT_EQ(pulizia->ultimiCancellati(), 1);
    EXPECT_TRUE(titoli().isEmpty());

    // A failed run counts 0.
    fatto("c", roma(2026, 3, 1, 9, 0));
    salva();
    fallisciSalvataggio();
    EXPECT_EQ(pulizia->controlla(), 0);
    EXPECT_EQ(pulizia->ultimiCancellati(), 0);

    // Gone, it no longer reacts to the day changes.
    pulizia.reset();
    ora = roma(2026, 3, 15, 0, 1);
    giorno.riarma();
    EXPECT_EQ(titoli(), QStringList({"c"}));
}
