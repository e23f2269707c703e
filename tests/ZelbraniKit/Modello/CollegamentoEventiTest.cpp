/*
 * Checks the two calls that store calendar event ids: collegaEventi for tasks and
 * collegaEventiChiave for the key dates of projects. Both write only when a value really changes,
 * and they do so without calling observers or emitting salvato. When a read or a save fails they
 * show a sentence about the link and raise its flag. The fixture starts from a saved state in
 * which task a has event E1, task b has none and the project has R1 for its shooting date.
 */
#include "Supporto/ArchivioProva.h"

#include "Piattaforma/Sistema/Registro.h"

namespace {

class CollegamentoEventi : public ArchivioProva {
protected:
    // The order matters: the save in here calls the observer, so its count is reset afterwards,
    // and the signals are connected last so that this save is not counted.
    CollegamentoEventi()
    {
        archivio.aggiungiOsservatore(osservatore);
        job = progetto("Villa");
        job->eventoRiprese = "R1";
        a = compito("a", job);
        a->eventoCalendarioID = "E1";
        b = compito("b", job);
        salva();
        osservatore->chiamate = 0;
        contaSegnali();
    }

    void contaSegnali()
    {
        QObject::connect(&archivio, &Archivio::salvato, [this] { ++salvati; });
        QObject::connect(&archivio, &Archivio::ripristinato, [this] { ++ripristini; });
    }

    // Counts the writes that reach the store.
    void contaSalvataggi()
    {
        // Takes the place of the archive's save function, so it has to pass the write on to the
        // context itself.
        archivio.salvataggio = [this](persistenza::Contesto& c) {
            ++scritture;
            c.salva();
        };
    }

    bool fraseDelCollegamento() const
    {
        // Compares only the start of the sentence; the optional is tested first because there may
        // be no error at all.
        return archivio.ultimoErrore() && archivio.ultimoErrore()->startsWith("Non sono riuscito a collegare i task");
    }

    std::shared_ptr<OsservatoreProva> osservatore = std::make_shared<OsservatoreProva>("o");
    std::shared_ptr<Progetto> job;
    std::shared_ptr<Compito> a;
    std::shared_ptr<Compito> b;
    int scritture = 0;
    int salvati = 0;
    int ripristini = 0;
};

} // namespace

TEST_F(CollegamentoEventi, SalvaSoloQuandoUnValoreCambia)
{
    contaSalvataggi();
    struct Caso {
        const char* nome;
        // A value of none means that the link must be removed; a task missing from the map is left
        // alone.
        std::map<QUuid, std::optional<QString>> compiti;
        std::vector<CollegamentoChiave> chiavi;
        int scritture;
    };
    const QUuid ignoto = QUuid::createUuid();
    // The cases share one archive and run in this order, each starting from what the last one
    // left. "nuovi" gives b E2 and the delivery date C1; "tolti" removes E1 and R1; "diversi" then
    // sets a to E9 and turns C1 into C9. A count of 2 is one write from each call. Unknown ids
    // write nothing.
    const std::vector<Caso> casi{
        {"vuoti", {}, {}, 0},
        {"uguali",
         {{a->id, "E1"}, {b->id, std::nullopt}},
         {{job->id, DataChiave::riprese, "R1"}, {job->id, DataChiave::consegna, std::nullopt}},
         0},
        {"ignoti", {{ignoto, "X"}}, {{ignoto, DataChiave::riprese, "X"}}, 0},
        {"nuovi", {{b->id, "E2"}}, {{job->id, DataChiave::consegna, "C1"}}, 2},
        {"tolti", {{a->id, std::nullopt}}, {{job->id, DataChiave::riprese, std::nullopt}}, 2},
        {"diversi", {{a->id, "E9"}}, {{job->id, DataChiave::consegna, "C9"}}, 2},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Reset for each case, so the count covers just the two calls that follow.
        scritture = 0;
        archivio.collegaEventi(caso.compiti);
        archivio.collegaEventiChiave(caso.chiavi);
        EXPECT_EQ(scritture, caso.scritture);
    }
    EXPECT_EQ(a->eventoCalendarioID, "E9");
    EXPECT_EQ(b->eventoCalendarioID, "E2");
    EXPECT_EQ(job->eventoRiprese, std::nullopt);
    EXPECT_EQ(job->eventoConsegna, "C9");
    // Six writes were made in the loop, and none of them reached the observer or the salvato
    // signal.
    EXPECT_EQ(osservatore->chiamate, 0);
    EXPECT_EQ(salvati, 0);
    // What was written is on disk: a rollback does not bring the old links back.
    contesto().ripristina();
    EXPECT_EQ(a->eventoCalendarioID, "E9");
}

TEST_F(CollegamentoEventi, UnGuastoNonScriveNienteENonAvvisaNessuno)
{
    using Operazione = std::function<void()>;
    struct Caso {
        const char* nome;
        std::function<void(persistenza::Contesto&)> guasto;
        Operazione operazione;
        // The expected starts of the lines logged under the archive's category. The calls for key
        // dates are expected to log none there.
        QStringList registro;
    };
    const std::vector<Caso> casi{
        {"lettura compiti",
         [](auto& c) { c.fallisciLetture(); },
         [&] {
             archivio.collegaEventi({{a->id, "N"}});
         },
         {"Compiti non letti: lettura dell'archivio non riuscita"}},
        {"salvataggio compiti",
         [](auto& c) { c.fallisciSalvataggi(); },
         [&] {
             archivio.collegaEventi({{a->id, "N"}});
         },
         {"Collegamento eventi non salvato: "}},
        {"lettura chiavi",
         [](auto& c) { c.fallisciLetture(); },
         [&] {
             archivio.collegaEventiChiave({{job->id, DataChiave::riprese, "N"}});
         },
         {}},
        {"salvataggio chiavi",
         [](auto& c) { c.fallisciSalvataggi(); },
         [&] {
             archivio.collegaEventiChiave({{job->id, DataChiave::riprese, "N"}});
         },
         {}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Removes the sentence and flag left by the previous case, so the checks below prove that
        // this case set them.
        archivio.nascondiErrore();
        // Two snapshots, before and after an unsaved change to another task. Comparing with them
        // later shows whether that change was kept or rolled back.
        const auto salvato = StatoArchivio::di(contesto());
        b->titolo = "modifica non salvata";
        const auto conModifica = StatoArchivio::di(contesto());
        // Armed only after both snapshots, so that the operation under test is the first to meet
        // the failure.
        caso.guasto(contesto());
        QStringList righe;
        {
            // Lives just for this block, so only what the operation logs is captured.
            sistema::CatturaRegistro cattura;
            caso.operazione();
            for (const auto& v : cattura.voci()) {
                if (v.categoria.endsWith(".Archivio"))
                    righe << v.messaggio;
            }
        }
        // Must stop the test on a mismatch, because the loop below uses the same index in both
        // lists.
        ASSERT_EQ(righe.size(), caso.registro.size());
        for (int i = 0; i < righe.size(); ++i)
            EXPECT_TRUE(righe[i].startsWith(caso.registro[i])) << righe[i].toStdString();
        // A failed read writes nothing; a failed save rolls every unsaved change back.
        const bool letturaFallita = QString(caso.nome).startsWith("lettura");
        EXPECT_EQ(StatoArchivio::di(contesto()), letturaFallita ? conModifica : salvato);
        // Reads the counter and sets it back to zero in one step, ready for the next case.
        EXPECT_EQ(std::exchange(ripristini, 0), letturaFallita ? 0 : 1);
        EXPECT_TRUE(fraseDelCollegamento());
        EXPECT_TRUE(archivio.erroreDelCollegamento());
        EXPECT_EQ(osservatore->chiamate, 0);
        // After a failed read the changed title is still pending; this drops it so that the next
        // case starts from the saved state. It acts on the context directly, so the archive's
        // rollback count does not move.
        contesto().ripristina();
    }
}

TEST_F(CollegamentoEventi, UnCollegamentoRiuscitoTogliSoloLaPropriaFrase)
{
    // The failure covers a single save: the first link fails here, and the later one for the key
    // date goes through.
    fallisciSalvataggio();
    archivio.collegaEventi({{a->id, "N"}});
    ASSERT_TRUE(fraseDelCollegamento());
    // An unchanged pass saves nothing and leaves the sentence.
    archivio.collegaEventi({{a->id, "E1"}});
    EXPECT_TRUE(fraseDelCollegamento());
    // A successful save by either call removes the sentence, even though the other call had caused
    // it.
    archivio.collegaEventiChiave({{job->id, DataChiave::consegna, "C"}});
    EXPECT_EQ(archivio.ultimoErrore(), std::nullopt);
    EXPECT_FALSE(archivio.erroreDelCollegamento());

    // Another failure's sentence outlives a successful link save.
    fallisciSalvataggio();
    // This change is rolled back by the failed save, which leaves its own sentence in place of any
    // about links.
    a->titolo = "x";
    ASSERT_FALSE(archivio.scritto());
    const auto fraseSalvataggio = archivio.ultimoErrore();
    ASSERT_TRUE(fraseSalvataggio);
    // The failed link at the start was rolled back to E1, so N is a real change and is written
    // this time.
    archivio.collegaEventi({{a->id, "N"}});
    EXPECT_EQ(archivio.ultimoErrore(), fraseSalvataggio);
    EXPECT_EQ(a->eventoCalendarioID, "N");

    // Any successful save clears a link failure.
    fallisciSalvataggio();
    // The id must differ from the stored N: an unchanged value would attempt no save, and the
    // failure would not be met.
    archivio.collegaEventi({{a->id, "M"}});
    ASSERT_TRUE(archivio.erroreDelCollegamento());
    salva();
    EXPECT_EQ(archivio.ultimoErrore(), std::nullopt);
    EXPECT_FALSE(archivio.erroreDelCollegamento());
}
