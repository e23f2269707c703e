/*
 * Exercises the archive through the ArchivioProva fixture: saves that succeed or fail, the calls
 * to observers, the sorted and filtered reads, and the error sentence shown to the user. Failures
 * come from replacing the salvataggio function or from the fixture's own switches. A failed save
 * returns false, puts the objects back to the last saved state and leaves a sentence in
 * ultimoErrore; a later successful save clears it.
 */
#include "Supporto/ArchivioProva.h"

#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"

#include <QSignalSpy>

namespace {

// Failed saves and reported read errors all show this one sentence, whatever the cause. It is
// compared whole, so a change to the wording must be made here too.
const QString fraseSalvataggio =
    QStringLiteral("Non sono riuscito a salvare l'ultima modifica: non è stata salvata. Rifalla; se torna, "
                   "chiudi Kolva con Ctrl+Q e riaprila.");

} // namespace

TEST_F(ArchivioProva, UnSalvataggioSenzaModificheAvvisaComunqueOgniOsservatore)
{
    int salvataggi = 0;
    // The replacement takes the place of the real write, so it must call salva on the context
    // itself.
    archivio.salvataggio = [&](persistenza::Contesto& c) {
        ++salvataggi;
        c.salva();
    };
    auto o = std::make_shared<OsservatoreProva>("o");
    archivio.aggiungiOsservatore(o);
    EXPECT_TRUE(archivio.scritto());
    EXPECT_EQ(salvataggi, 1);
    // Nothing was pending, yet the observer is still called once: a save notifies even when it had
    // no change to write.
    EXPECT_EQ(o->chiamate, 1);
}

TEST_F(ArchivioProva, UnSalvataggioFallitoScartaTuttoENonAvvisaNessuno)
{
    auto p = progetto("Casa");
    auto vecchio = compito("vecchio", p);
    // Fixes the state that the rollback must return to. The observer is added after it, so this
    // save does not enter its count.
    salva();
    auto o = std::make_shared<OsservatoreProva>("o");
    archivio.aggiungiOsservatore(o);
    QSignalSpy ripristini(&archivio, &Archivio::ripristinato);

    vecchio->titolo = "cambiato";
    auto nuovo = compito("nuovo", p);
    fallisciSalvataggio();
    // Created before the failing save so that the log line it writes is captured.
    sistema::CatturaRegistro registro;
    EXPECT_FALSE(archivio.scritto());

    EXPECT_EQ(vecchio->titolo, "vecchio");
    // The test still holds the pointer, so the object can be asked, but the rollback has removed
    // it from the archive. The project's list shrinks with it, from two tasks back to one.
    EXPECT_FALSE(nuovo->ancoraVivo());
    EXPECT_EQ(archivio.tuttiICompiti().size(), 1u);
    EXPECT_EQ(p->compiti().size(), 1u);
    EXPECT_EQ(o->chiamate, 0);
    EXPECT_EQ(ripristini.count(), 1);
    EXPECT_EQ(archivio.ultimoErrore(), fraseSalvataggio);
    // The line is searched for among all the captured ones, so other entries in the log do not
    // disturb the check.
    bool riga = false;
    for (const auto& v : registro.voci())
        riga |= v.categoria == "it.tembrix.Zelbrani.Archivio"
            && v.messaggio == "Salvataggio non riuscito: salvataggio dell'archivio non riuscito";
    EXPECT_TRUE(riga);
}

TEST_F(ArchivioProva, UnSalvataggioCheLanciaQualsiasiErroreVieneRipristinato)
{
    auto c = compito("x");
    salva();
    c->titolo = "y";
    // An exception of a type unrelated to persistenza::Errore must be caught inside scritto too,
    // with the same rollback and the same sentence.
    archivio.salvataggio = [](persistenza::Contesto&) { throw std::runtime_error("disco pieno"); };
    EXPECT_FALSE(archivio.scritto());
    EXPECT_EQ(c->titolo, "x");
    EXPECT_EQ(archivio.ultimoErrore(), fraseSalvataggio);
}

TEST_F(ArchivioProva, LErroreSiCancellaAlSalvataggioRiuscitoESoloSeCambia)
{
    QSignalSpy cambi(&archivio, &Archivio::ultimoErroreCambiato);
    // The text of the error itself, "x", never reaches the user: the general sentence is shown in
    // its place.
    archivio.segnalaErroreDiLettura(persistenza::Errore(persistenza::Errore::Tipo::lettura, "x"));
    EXPECT_EQ(archivio.ultimoErrore(), fraseSalvataggio);
    fallisciSalvataggio();
    EXPECT_FALSE(archivio.scritto()); // the same sentence again: nobody is told
    EXPECT_EQ(cambi.count(), 1);
    salva();
    EXPECT_FALSE(archivio.ultimoErrore());
    EXPECT_EQ(cambi.count(), 2);
    // There is no error left to hide, so the signal count stays at 2.
    archivio.nascondiErrore();
    EXPECT_EQ(cambi.count(), 2);
}

TEST_F(ArchivioProva, GliOsservatoriSonoAvvisatiInOrdineAncheQuandoSalvanoDaDentro)
{
    QStringList diario;
    auto primo = std::make_shared<OsservatoreProva>("primo", &diario);
    int annidati = 0;
    auto salvatore = std::make_shared<OsservatoreProva>("salvatore", &diario, [&](Archivio& a) {
        // Saves only on its first call. The nested save calls this observer again, and without the
        // counter the two would go on calling each other without end.
        if (annidati++ == 0)
            a.scritto();
    });
    auto terzo = std::make_shared<OsservatoreProva>("terzo", &diario);
    archivio.aggiungiOsservatore(primo);
    archivio.aggiungiOsservatore(salvatore);
    archivio.aggiungiOsservatore(terzo);
    archivio.aggiungiOsservatore(primo);
    salva();
    // The first observer was added twice and is called twice per round. The outer round calls
    // primo and salvatore, whose save runs a full inner round (primo, salvatore, terzo, primo);
    // the outer one then resumes with terzo and primo. That makes eight entries.
    EXPECT_EQ(diario, QStringList({"primo", "salvatore", "primo", "salvatore", "terzo", "primo", "terzo", "primo"}));
}

TEST_F(ArchivioProva, UnOsservatoreAggiuntoDuranteIlGiroParteDalProssimo)
{
    auto tardivo = std::make_shared<OsservatoreProva>("tardivo");
    // Adds the newcomer while a round is under way. In the second round its count is still 0 when
    // this runs, so it is added once more, but that entry too waits for the next round and the
    // count ends at 1.
    auto aggiunge = std::make_shared<OsservatoreProva>("aggiunge", nullptr, [&](Archivio& a) {
        if (tardivo->chiamate == 0 && a.erroreDelCollegamento() == false)
            a.aggiungiOsservatore(tardivo);
    });
    archivio.aggiungiOsservatore(aggiunge);
    salva();
    EXPECT_EQ(tardivo->chiamate, 0);
    salva();
    EXPECT_EQ(tardivo->chiamate, 1);
}

TEST_F(ArchivioProva, ProgettiPerStato)
{
    progetto("pausa", 2, "inPausa");
    // The state is compared by exact spelling, so "Attivo" is neither paused nor archived, and a
    // project with such an unknown state is listed among the active ones.
    progetto("strano", 4, "Attivo");
    progetto("archiviato", 1, "archiviato");
    progetto("attivo", 3);
    progetto("primo", 0);
    auto nomi = [](const std::vector<std::shared_ptr<Progetto>>& v) {
        QStringList n;
        for (const auto& p : v)
            n << p->nome;
        return n;
    };
    EXPECT_EQ(nomi(archivio.progettiAttivi()), QStringList({"primo", "attivo", "strano"}));
    EXPECT_EQ(nomi(archivio.progettiNonArchiviati()), QStringList({"primo", "pausa", "attivo", "strano"}));
    EXPECT_EQ(archivio.tuttiIProgetti().size(), 5u);
}

TEST_F(ArchivioProva, DaSmistareDalPiuVecchio)
{
    voce("nuova", adesso);
    voce("vecchia", adesso.addDays(-2));
    // The oldest of the three, yet absent from the result because it has already been sorted.
    voce("smistata", adesso.addDays(-5))->smistata = true;
    const auto voci = archivio.daSmistare();
    ASSERT_EQ(voci.size(), 2u);
    EXPECT_EQ(voci[0]->testo, "vecchia");
    EXPECT_EQ(voci[1]->testo, "nuova");
}

TEST_F(ArchivioProva, NomeGiaPresenteAncheTraGliArchiviati)
{
    auto villa = progetto("Matrimonio in Villa", 0, "archiviato");
    // Outer white space and case are ignored in the comparison, and the name comes back as it is
    // stored.
    EXPECT_EQ(archivio.progettoConNome("  matrimonio IN VILLA\n"), "Matrimonio in Villa");
    // Passing an id leaves that project out of the search, so a project does not clash with its
    // own name.
    EXPECT_FALSE(archivio.progettoConNome("matrimonio in villa", villa->id));
}

TEST_F(ArchivioProva, LettureFalliteVuoteONone)
{
    auto c = compito("x");
    salva();
    EXPECT_EQ(archivio.compito(c->id), c);
    EXPECT_FALSE(archivio.compito(QUuid::createUuid()));
    EXPECT_FALSE(archivio.ultimoErrore());

    // With -1 the failure lasts for all the reads below. Those that return a value answer with
    // none or an empty list, the two full lists throw, and neither kind sets the error sentence.
    contesto().fallisciLetture(-1);
    EXPECT_FALSE(archivio.compito(c->id));
    EXPECT_TRUE(archivio.progettiAttivi().empty());
    EXPECT_TRUE(archivio.progettiNonArchiviati().empty());
    EXPECT_TRUE(archivio.daSmistare().empty());
    EXPECT_FALSE(archivio.progettoConNome("x"));
    EXPECT_THROW(archivio.tuttiICompiti(), persistenza::Errore);
    EXPECT_THROW(archivio.tuttiIProgetti(), persistenza::Errore);
    EXPECT_FALSE(archivio.ultimoErrore());
}

TEST_F(ArchivioProva, GliErroriDelCollegamentoAlCalendario)
{
    const std::runtime_error guasto("x");
    archivio.segnalaErroreDiLettura(guasto);
    archivio.collegamentoRiuscito(); // not its sentence: it stays
    EXPECT_EQ(archivio.ultimoErrore(), fraseSalvataggio);

    // The link sentence replaces the one already shown and raises its own flag.
    archivio.segnalaErroreDelCollegamento(guasto);
    EXPECT_TRUE(archivio.erroreDelCollegamento());
    EXPECT_TRUE(archivio.ultimoErrore()->startsWith("Non sono riuscito a collegare i task al calendario «Scadenze»."));
    fallisciSalvataggio();
    archivio.scritto();
    EXPECT_TRUE(archivio.erroreDelCollegamento()); // a failed save keeps the flag
    // The failed save put its own sentence in place, so the link error is reported again:
    // collegamentoRiuscito removes the sentence only when it is the one about the link.
    archivio.segnalaErroreDelCollegamento(guasto);
    archivio.collegamentoRiuscito();
    EXPECT_FALSE(archivio.ultimoErrore());
    EXPECT_FALSE(archivio.erroreDelCollegamento());

    // Besides a successful link, two other ways clear both flag and sentence: any successful save,
    // and the user hiding the error.
    archivio.segnalaErroreDelCollegamento(guasto);
    salva();
    EXPECT_FALSE(archivio.erroreDelCollegamento());
    archivio.segnalaErroreDelCollegamento(guasto);
    archivio.nascondiErrore();
    EXPECT_FALSE(archivio.ultimoErrore());
    EXPECT_FALSE(archivio.erroreDelCollegamento());
}
