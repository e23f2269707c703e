/*
 * Imports reminders into a store and checks which are skipped, how dates and order are set, and
 * what remains after a failure. A reminder is dropped when its id is known, when its id is in the
 * cleanup memory, or when its imprint of title and day matches an imported task or an earlier item
 * of the batch. The fixture shares an observer, which counts notifications, and an in-memory
 * preference store with the archive under test. Tests reset the observer's count after their own
 * setup so that it reflects the import alone.
 */
#include "Supporto/ArchivioProva.h"

#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"

namespace {

// Takes a Rome wall-clock time and returns it in UTC, with daylight saving applied: noon on 7
// March 2025 becomes 11:00 UTC.
QDateTime roma(int a, int m, int g, int h, int min)
{
    return QDateTime(QDate(a, m, g), QTime(h, min), QTimeZone("Europe/Rome")).toUTC();
}

// The id comes second here but last in the built value, and the note is derived from the title so
// that a test can recognise it.
CompitoDaImportare promemoria(const QString& titolo, const QString& id,
                              const std::optional<QDateTime>& scadenza = std::nullopt, bool haOra = false)
{
    return {titolo, scadenza, haOra, "nota di " + titolo, id};
}

class Importa : public ArchivioProva {
protected:
    // The project is created but not saved here, so tests call salva() once their own data is in
    // place.
    Importa()
    {
        archivio.aggiungiOsservatore(osservatore);
        archivio.memoriaPulizia = memoria;
        casa = progetto("Casa", 3);
    }

    // Sorts a copy by manual order and writes each task as title@order, so that one list
    // comparison checks both the titles and their positions.
    QStringList titoli(const std::shared_ptr<Progetto>& p)
    {
        auto compiti = p->compiti();
        std::sort(compiti.begin(), compiti.end(),
                  [](const auto& a, const auto& b) { return a->ordineManuale < b->ordineManuale; });
        QStringList t;
        for (const auto& c : compiti)
            t << QString("%1@%2").arg(c->titolo).arg(c->ordineManuale);
        return t;
    }

    std::shared_ptr<OsservatoreProva> osservatore = std::make_shared<OsservatoreProva>("o");
    std::shared_ptr<MemoriaInRAM> memoria = std::make_shared<MemoriaInRAM>();
    std::shared_ptr<Progetto> casa;
};

} // namespace

TEST(Impronta, TitoloEGiorno)
{
    const Calendario rom{QTimeZone("Europe/Rome")};
    struct Caso {
        QString titolo;
        std::optional<QDateTime> scadenza;
        QString impronta;
    };
    // The imprint is the trimmed, lower-case title, a bar, then the day without padding zeros, or
    // a dash when there is no date. An empty title still keeps its bar and day.
    const std::vector<Caso> casi{
        {"  Pagare IMU \n", std::nullopt, "pagare imu|-"},
        {"Pagare IMU", roma(2025, 3, 7, 12, 0), "pagare imu|2025-3-7"},
        // The day is the calendar's: 00:30 in Rome is still the previous day in UTC.
        {"X", roma(2025, 11, 1, 0, 30), "x|2025-11-1"},
        {"", roma(2025, 12, 25, 23, 59), "|2025-12-25"},
        // An accent typed as a separate mark gives the imprint of the accented letter.
        {QStringLiteral("Caffe") + QChar(0x0300), std::nullopt, QString::fromUtf8("caffè|-")},
        {QString::fromUtf8("CAFFÈ"), std::nullopt, QString::fromUtf8("caffè|-")},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(Archivio::impronta(caso.titolo, caso.scadenza, rom), caso.impronta);
}

TEST_F(Importa, SaltaGliIdNotiIPulitiELeImpronte)
{
    auto vecchio = compito("Bollette", casa);
    vecchio->promemoriaID = "noto";
    vecchio->scadenza = roma(2026, 3, 20, 12, 0);
    auto aMano = compito("Fatto a mano", casa);
    aMano->scadenza = roma(2026, 3, 21, 12, 0);
    // Sets the highest manual order in the project, so the imported tasks must continue from 5.
    aMano->ordineManuale = 4;
    // Cleaned-up ids are stored one per line under this key. The blank line in the middle must not
    // become an empty id.
    memoria->scrivi("pulito\n\naltro", "pulizia.promemoriaID");
    salva();
    osservatore->chiamate = 0;
    EXPECT_EQ(archivio.promemoriaImportati(), (std::set<QString>{"noto", "pulito", "altro"}));
    EXPECT_EQ(archivio.improntePromemoriaImportati(), (std::set<QString>{"bollette|2026-3-20"}));

    const std::vector<CompitoDaImportare> elenco{
        promemoria("Nuovo", "noto"), // known id
        promemoria("Dal passato", "pulito"), // deleted by the cleanup
        promemoria(" BOLLETTE ", "n1", roma(2026, 3, 20, 18, 30), true), // known imprint
        promemoria("Fatto a mano", "n2", roma(2026, 3, 21, 9, 0), true), // hand-made tasks do not count
        promemoria("Doppio", "n3", roma(2026, 3, 5, 8, 0), true),
        promemoria("doppio  ", "n4", roma(2026, 3, 5, 20, 0), true), // same title and day in the batch
        promemoria("Altro", "n3"), // same id in the batch
        promemoria("Senza data", "n5"),
    };
    // Three of the eight pass: n2, n3 and n5. "Altro" is refused although its title is new,
    // because n3 was taken two rows earlier.
    EXPECT_EQ(archivio.importa(elenco, casa), 3);
    // The whole batch gives a single notification, not one per task.
    EXPECT_EQ(osservatore->chiamate, 1);
    EXPECT_EQ(titoli(casa),
              QStringList({"Bollette@0", "Fatto a mano@4", "Fatto a mano@5", "Doppio@6", "Senza data@7"}));
    for (const auto& c : casa->compiti()) {
        if (c->promemoriaID == "n5") {
            EXPECT_EQ(c->provenienzaRaw, "promemoria");
            EXPECT_EQ(c->nota, "nota di Senza data");
            EXPECT_FALSE(c->haOra);
        }
    }

    // The same list again: nothing new, nothing saved.
    EXPECT_EQ(archivio.importa(elenco, casa), 0);
    EXPECT_EQ(osservatore->chiamate, 1);

    // A task deleted by hand no longer counts: its reminder comes back.
    for (const auto& c : casa->compiti()) {
        if (c->promemoriaID == "n5")
            archivio.cancella(c);
    }
    EXPECT_EQ(archivio.importa(elenco, casa), 1);
}

TEST_F(Importa, UnaDataSenzaOraVaAMezzogiorno)
{
    // The first due date is midnight in Rome, which is 23:00 UTC of the day before. Noon must
    // therefore be set on the calendar's day, 5 March, and not on the UTC day.
    ASSERT_EQ(archivio.importa({promemoria("Senza ora", "a", roma(2026, 3, 5, 0, 0), false),
                                promemoria("Con ora", "b", roma(2026, 3, 5, 8, 15), true),
                                promemoria("Ora senza data", "c", std::nullopt, true)},
                               casa),
              3);
    std::map<QString, std::pair<std::optional<QDateTime>, bool>> visti;
    for (const auto& c : casa->compiti())
        visti[c->titolo] = {c->scadenza, c->haOra};
    EXPECT_EQ(visti["Senza ora"], std::pair(std::optional(roma(2026, 3, 5, 12, 0)), false));
    EXPECT_EQ(visti["Con ora"], std::pair(std::optional(roma(2026, 3, 5, 8, 15)), true));
    // A time flag without a date means nothing, so it is cleared on import.
    EXPECT_EQ(visti["Ora senza data"], std::pair(std::optional<QDateTime>(), false));
}

TEST_F(Importa, InUnNuovoProgetto)
{
    // Archived projects count when the new place is chosen: with 3 and 7 taken, the new project
    // gets 8.
    progetto("Archiviato", 7, "archiviato");
    salva();
    const auto esito = archivio.importa({promemoria("a", "a"), promemoria("b", "b")}, "Dal telefono", "#AABBCC");
    ASSERT_TRUE(esito);
    ASSERT_TRUE(esito->progetto);
    EXPECT_EQ(esito->importati, 2);
    EXPECT_EQ(esito->progetto->nome, "Dal telefono");
    EXPECT_EQ(esito->progetto->coloreHex, "#AABBCC");
    EXPECT_EQ(esito->progetto->posto, 8);
    EXPECT_EQ(esito->progetto->statoRaw, "attivo");
    EXPECT_EQ(titoli(esito->progetto), QStringList({"a@0", "b@1"}));

    // Nothing new: no project, no save.
    const int chiamate = osservatore->chiamate;
    const auto vuoto = archivio.importa({promemoria("a", "a")}, "Ancora", "#000000");
    // Having nothing to import is a success: the result is present, with a null project and a
    // count of zero. A failure gives no result at all.
    ASSERT_TRUE(vuoto);
    EXPECT_EQ(vuoto->progetto, nullptr);
    EXPECT_EQ(vuoto->importati, 0);
    // The three are "Casa", "Archiviato" and "Dal telefono"; "Ancora" was not created.
    EXPECT_EQ(archivio.tuttiIProgetti().size(), 3u);
    EXPECT_EQ(osservatore->chiamate, chiamate);
}

TEST_F(Importa, UnGuastoNonImportaNiente)
{
    salva();
    enum class Guasto { lettura, salvataggio };
    // Both faults are tried on both forms of the import, into an existing project and into a new
    // one, giving four rounds on the same store.
    for (const auto guasto : {Guasto::lettura, Guasto::salvataggio}) {
        for (const bool nuovo : {false, true}) {
            SCOPED_TRACE(testing::Message() << (guasto == Guasto::lettura ? "lettura" : "salvataggio") << nuovo);
            // Clears the error of the previous round, so that the one found below belongs to this
            // round.
            archivio.nascondiErrore();
            osservatore->chiamate = 0;
            // The snapshot is taken before the fault is set up and compared after the import,
            // which shows that no half-made task or project stays in the context.
            const auto prima = StatoArchivio::di(contesto());
            if (guasto == Guasto::lettura)
                contesto().fallisciLetture();
            else
                fallisciSalvataggio();
            sistema::CatturaRegistro cattura;
            const std::vector<CompitoDaImportare> elenco{promemoria("a", "a")};
            // Failure is an empty optional. A present zero would not count as failed, so the
            // negation tells the two apart.
            const bool fallito = nuovo ? !archivio.importa(elenco, "N", "#000000") : !archivio.importa(elenco, casa);
            EXPECT_TRUE(fallito);
            EXPECT_EQ(StatoArchivio::di(contesto()), prima);
            EXPECT_EQ(osservatore->chiamate, 0);
            ASSERT_TRUE(archivio.ultimoErrore());
            const auto voci = cattura.voci();
            const bool rigaLettura = std::any_of(voci.begin(), voci.end(), [](const auto& v) {
                return v.messaggio.startsWith("Importati non letti: ");
            });
            // The log line and the matching message belong to the read fault alone; a failed save
            // must set a different error.
            EXPECT_EQ(rigaLettura, guasto == Guasto::lettura);
            EXPECT_EQ(archivio.ultimoErrore()->startsWith("Non sono riuscito a controllare quali task"),
                      guasto == Guasto::lettura);
        }
    }
    // Called directly, the read throws. The import above meets the same fault but turns it into an
    // error the archive holds.
    EXPECT_THROW(
        {
            contesto().fallisciLetture();
            archivio.promemoriaImportati();
        },
        persistenza::Errore);
}

TEST_F(Importa, UnProgettoCancellatoNonRiceveNiente)
{
    salva();
    // The fixture's pointer keeps the object alive after it has left the store, so the import
    // receives a valid pointer to a deleted project.
    contesto().cancella(casa);
    salva();
    EXPECT_EQ(archivio.importa({promemoria("a", "a")}, casa), std::nullopt);
    // The refusal gives no result but also no error, unlike a failed read or save.
    EXPECT_EQ(archivio.ultimoErrore(), std::nullopt);
    EXPECT_TRUE(archivio.tuttiICompiti().empty());
}
