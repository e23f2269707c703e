/*
 * A fixture seeds and saves a store, then installs a save hook that notes how many objects each
 * later save is about to compare. One test runs the read-only calls and expects that number to
 * stay at zero. The other runs a series of changes on the same store and expects an exact count
 * for each. An operation that loads more objects than it needs therefore fails here even when its
 * result is right.
 */
#include "Supporto/ArchivioProva.h"

#include <functional>

namespace {

// A saved store that no one holds, with ten ordinary open tasks beside the ones the
// cases use: whatever the next save compares beyond what an operation changes shows.
class Confronti : public ArchivioProva {
protected:
    Confronti()
    {
        {
            // The local handles live in this inner block so that they are gone before the save
            // below. A handle kept longer could leave its object in the counts of every test; the
            // fixture keeps ids for that reason.
            auto casa = progetto("Casa", 0);
            casa->tipoRaw = "foto";
            auto lavoro = progetto("Lavoro", 1);
            lavoroID = lavoro->id;
            for (int i = 0; i < 10; ++i)
                compito(QStringLiteral("fermo %1").arg(i), casa);
            auto attesa = compito("Fattura", casa);
            attesa->aspettoDal = adesso.addDays(-3);
            attesa->promemoriaID = "P1";
            attesaID = attesa->id;
            auto mezzanotte = compito("senza ora", casa);
            // 23:00 UTC on 20 March is midnight of 21 March in Rome, still at UTC+1 on that date.
            // The task has a date but no time of its own, which is what the noon case looks for.
            mezzanotte->scadenza = QDateTime(QDate(2026, 3, 20), QTime(23, 0), Qt::UTC);
            mezzanotteID = mezzanotte->id;
            for (int i = 0; i < 2; ++i) {
                auto vecchio = compito(QStringLiteral("vecchio %1").arg(i), lavoro);
                vecchio->fatto = true;
                // Thirty days is well past the one-week limit used by the cleanup case.
                vecchio->fattoIl = adesso.addDays(-30);
            }
            auto v = voce("da smistare", adesso);
            v->promemoriaID = "P2";
        }
        salva();
        // The count has to be read before c.salva(), because it tells what that save is going to
        // compare. The hook must also do the save itself.
        archivio.salvataggio = [this](persistenza::Contesto& c) {
            confrontati.push_back(c.daConfrontare());
            c.salva();
        };
    }

    QUuid lavoroID;
    QUuid attesaID;
    QUuid mezzanotteID;
    std::vector<std::size_t> confrontati;
};

} // namespace

// A read-only pass hands nothing out, so the next save has nothing to compare.
TEST_F(Confronti, LeLettureNonLascianoNullaDaConfrontare)
{
    ASSERT_EQ(contesto().daConfrontare(), 0u);
    // The expected sizes come from the seed. The view shows 11 tasks, the ten "fermo" ones plus
    // "senza ora", while "Fattura" is waiting and the two "vecchio" tasks are done. The imported
    // ids hold P1 from the task and not P2, which belongs to an entry still to be sorted.
    const std::vector<std::pair<const char*, std::function<void()>>> letture = {
        {"vista", [&] { EXPECT_EQ(archivio.vista(adesso).size(), 11u); }},
        {"vistaInAttesa", [&] { EXPECT_EQ(archivio.vistaInAttesa().size(), 1u); }},
        {"quantiInAttesa", [&] { EXPECT_EQ(archivio.quantiInAttesa(), 1u); }},
        {"titolo", [&] { EXPECT_EQ(archivio.titolo(attesaID), "Fattura"); }},
        {"colore", [&] { EXPECT_FALSE(archivio.colore(attesaID)); }},
        {"fatto", [&] { EXPECT_EQ(archivio.fatto(attesaID), false); }},
        {"inAttesa", [&] { EXPECT_TRUE(archivio.inAttesa(attesaID)); }},
        {"promemoriaImportati", [&] { EXPECT_EQ(archivio.promemoriaImportati(), std::set<QString>{"P1"}); }},
        {"improntePromemoriaImportati", [&] { EXPECT_EQ(archivio.improntePromemoriaImportati().size(), 1u); }},
        {"vociDaPromemoria", [&] { EXPECT_EQ(archivio.vociDaPromemoria().size(), 1u); }},
        {"vociDaPromemoria scelte",
         [&] {
             // P3 matches no entry, so asking for two ids gives one result.
             EXPECT_EQ(archivio.vociDaPromemoria({"P2", "P3"}).size(), 1u);
         }},
    };
    for (const auto& [nome, leggi] : letture) {
        SCOPED_TRACE(nome);
        leggi();
        EXPECT_EQ(contesto().daConfrontare(), 0u);
        // Saving after each reading keeps whatever one of them left behind from being blamed on
        // the next.
        contesto().salva();
    }
}

// A change compares what it changed and what it had to reach for, not the whole store.
TEST_F(Confronti, UnCambioConfrontaSoloQuelCheTocca)
{
    struct Caso {
        const char* nome;
        std::function<void()> cambia;
        std::size_t confrontati;
    };
    // The cases run in order on one store and their effects add up. "Fattura", for instance, is
    // already ticked when it is coloured and moved.
    const std::vector<Caso> casi = {
        {"spunta", [&] { EXPECT_EQ(archivio.spunta(attesaID), EsitoSpunta::salvata); }, 1},
        {"colore", [&] { archivio.colora(attesaID, ColoreEtichetta::rosso); }, 1},
        {"evento di un compito, un altro invariato",
         [&] {
             // The second task has no event and is given none, so it must not add to the count:
             // one, not two.
             archivio.collegaEventi({{attesaID, "E1"}, {mezzanotteID, std::nullopt}});
         },
         1},
        {"evento di un lavoro",
         [&] {
             archivio.collegaEventiChiave({{lavoroID, DataChiave::riprese, QStringLiteral("R1")}});
         },
         1},
        {"nuovo compito",
         [&] {
             // The two objects are the new task and the project it joins.
             EXPECT_TRUE(
                 archivio.aggiungi("nuovo", archivio.progetto(lavoroID), std::nullopt, false, {}, Provenienza::mac));
         },
         2},
        {"spostato: il compito e i due progetti", [&] { EXPECT_TRUE(archivio.sposta(attesaID, lavoroID)); }, 3},
        {"scadenze a mezzogiorno", [&] { EXPECT_EQ(archivio.scadenzeSenzaOraAMezzogiorno(calendario), 1); }, 1},
        {"pulizia dei fatti vecchi",
         [&] { EXPECT_EQ(archivio.cancellaFattiVecchi(CancellaFattiDopo::unaSettimana, adesso, calendario), 2); }, 2},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        confrontati.clear();
        caso.cambia();
        // The hook adds one entry per save, so a one-element vector also proves that the operation
        // saved exactly once.
        EXPECT_EQ(confrontati, std::vector<std::size_t>{caso.confrontati});
        // What the operation still held at its save is compared once more, then let go.
        contesto().salva();
    }
}
