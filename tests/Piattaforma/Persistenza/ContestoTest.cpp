/*
 * Drives a store on disk through its context and checks that lookups, saves and undone saves
 * agree. The tests change objects through the pointers they are handed, save or force a save to
 * fail, and look again, often after reopening the file. Two kinds of access are set against each
 * other: guarda() and leggi() only show an object, while trova(), primo() and tutti() hand it out
 * for changing and so add it to what the next save compares.
 */
#include "Prova.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using persistenza::Contenitore;
using persistenza::Contesto;
using persistenza::Errore;

namespace {

// A store on disk with three sheets in one folder, saved, that no one holds.
class Indice : public ::testing::Test {
protected:
    Indice() { riempi(); }

    void riempi()
    {
        // The old container goes first, so that the file is not deleted or opened a second time
        // while it is still in use.
        contenitore.reset();
        QFile::remove(percorso());
        contenitore = apri();
        {
            auto cartella = std::make_shared<Cartella>();
            ctx().inserisci(cartella);
            for (const char* titolo : {"a", "b", "c"}) {
                auto f = std::make_shared<Foglio>();
                f->id = id[titolo];
                ctx().inserisci(f);
                f->titolo = QString::fromLatin1(titolo);
                f->metti(cartella);
            }
        }
        // Held by no one at the save, so nothing is left to compare.
        ctx().salva();
    }

    QString percorso() const { return luogo.filePath("prova.store"); }
    std::unique_ptr<Contenitore> apri() { return Contenitore::suDisco(percorso(), schemaProva()); }
    // Looked up anew at each call, because riempi() and riapri() replace the container; a
    // reference kept across either of them would dangle.
    Contesto& ctx() { return contenitore->contesto(); }
    void riapri()
    {
        contenitore.reset();
        contenitore = apri();
    }
    // Uses guarda(), so asking for a title does not mark the sheet for comparison. A missing sheet
    // gives "-", which is no sheet's title here.
    QString titoloDi(const QUuid& cercato)
    {
        const auto f = ctx().guarda<Foglio>(cercato);
        return f ? f->titolo : QStringLiteral("-");
    }

    // Declared before the container, so it is destroyed after it: the store is closed before its
    // folder is deleted.
    QTemporaryDir luogo;
    std::unique_ptr<Contenitore> contenitore;
    // The same in every refill, so that a table of cases can name them.
    std::map<QString, QUuid> id{{"a", QUuid::createUuid()}, {"b", QUuid::createUuid()}, {"c", QUuid::createUuid()}};
};

} // namespace

// The index answers as a scan of the table would, whatever happened to the objects.
TEST_F(Indice, LaRicercaPerIdentificativoSegueOgniCambio)
{
    const QUuid nuovoId = QUuid::createUuid();
    const QUuid nessuno = QUuid::createUuid();
    struct Caso {
        const char* nome;
        std::function<void()> fai;
        std::map<QUuid, QString> attesi;
    };
    const std::vector<Caso> casi = {
        {"salvati", [] {}, {{id["a"], "a"}, {id["b"], "b"}, {nessuno, "-"}}},
        {"inserito e non salvato",
         [&] {
             auto f = std::make_shared<Foglio>();
             f->id = nuovoId;
             f->titolo = "nuovo";
             ctx().inserisci(f);
         },
         {{nuovoId, "nuovo"}}},
        {"identificativo dato dopo l'inserimento",
         [&] {
             auto f = std::make_shared<Foglio>();
             ctx().inserisci(f);
             f->id = nuovoId;
             f->titolo = "nuovo";
         },
         {{nuovoId, "nuovo"}}},
        {"cancellato e non salvato",
         [&] { ctx().cancella(ctx().trova<Foglio>(id["a"])); },
         {{id["a"], "-"}, {id["b"], "b"}}},
        {"cancellato con la cartella", [&] { ctx().cancella(ctx().tutti<Cartella>().front()); }, {{id["b"], "-"}}},
        {"identificativo cambiato da chi lo tiene",
         [&] { ctx().trova<Foglio>(id["a"])->id = nuovoId; },
         {{id["a"], "-"}, {nuovoId, "a"}}},
        {"identificativo cambiato e salvato senza tenerlo",
         [&] {
             // The pointer from trova() is dropped at the end of this statement, so the change
             // must reach the save with no one holding the sheet.
             ctx().trova<Foglio>(id["b"])->id = nuovoId;
             ctx().salva();
         },
         {{id["b"], "-"}, {nuovoId, "b"}}},
        {"salvataggio fallito: tutto torna com'era",
         [&] {
             // A changed identifier, a deletion and an insertion are all pending when the save
             // fails, and each has to be undone: a answers to its old identifier, b is back and
             // the new sheet is gone.
             ctx().trova<Foglio>(id["a"])->id = nuovoId;
             ctx().cancella(ctx().trova<Foglio>(id["b"]));
             auto f = std::make_shared<Foglio>();
             f->id = nessuno;
             ctx().inserisci(f);
             ctx().fallisciSalvataggi();
             EXPECT_THROW(ctx().salva(), Errore);
         },
         {{id["a"], "a"}, {nuovoId, "-"}, {id["b"], "b"}, {nessuno, "-"}}},
        {"ripristinato",
         [&] {
             ctx().trova<Foglio>(id["c"])->id = nuovoId;
             ctx().ripristina();
         },
         {{id["c"], "c"}, {nuovoId, "-"}}},
        {"riaperto dopo un cancellato salvato",
         [&] {
             ctx().cancella(ctx().trova<Foglio>(id["c"]));
             ctx().salva();
             riapri();
         },
         {{id["c"], "-"}, {id["a"], "a"}}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Without the refill a case would start from what the one before it left behind.
        riempi();
        caso.fai();
        for (const auto& [cercato, titolo] : caso.attesi) {
            EXPECT_EQ(titoloDi(cercato), titolo);
            const auto trovato = ctx().trova<Foglio>(cercato);
            EXPECT_EQ(trovato ? trovato->titolo : QStringLiteral("-"), titolo);
        }
    }
}

// Of two objects that share an identifier, the first in store order is found, and the
// other once the first is gone.
TEST_F(Indice, UnIdentificativoRipetutoTrovaIlPrimo)
{
    // The sheets went in as a, b, c, so b comes before the c that now shares its identifier.
    // Deleting b must uncover c at once, before the save, and still after it and after reopening.
    ctx().trova<Foglio>(id["c"])->id = id["b"];
    ctx().salva();
    riapri();
    EXPECT_EQ(titoloDi(id["b"]), "b");
    ctx().cancella(ctx().trova<Foglio>(id["b"]));
    EXPECT_EQ(titoloDi(id["b"]), "c");
    ctx().salva();
    EXPECT_EQ(titoloDi(id["b"]), "c");
    riapri();
    EXPECT_EQ(titoloDi(id["b"]), "c");
}

TEST_F(Indice, LeRicercheVelociHannoLeLettureFallite)
{
    // Each of the three lookups below uses up one of the failures, so the fourth read succeeds and
    // shows that a failed read leaves the context usable.
    ctx().fallisciLetture(3);
    EXPECT_THROW(ctx().trova<Foglio>(id["a"]), Errore);
    EXPECT_THROW(ctx().guarda<Foglio>(id["a"]), Errore);
    EXPECT_THROW(ctx().primo<Foglio>([](const Foglio&) { return true; }), Errore);
    EXPECT_EQ(titoloDi(id["a"]), "a");
}

TEST_F(Indice, IlPrimoCheSoddisfaInOrdineDiArchivio)
{
    ctx().cancella(ctx().trova<Foglio>(id["a"]));
    // The deleted a would also satisfy this condition and comes first, so getting b shows that an
    // unsaved deletion is already skipped.
    const auto primo = ctx().primo<Foglio>([](const Foglio& f) { return f.titolo != "c"; });
    ASSERT_TRUE(primo);
    EXPECT_EQ(primo->titolo, "b");
    EXPECT_FALSE(ctx().primo<Foglio>([](const Foglio& f) { return f.titolo == "a"; }));
}

// Only what was handed out for changing is compared at the next save.
TEST_F(Indice, SoloQuelCheSiConsegnaPerCambiareVaConfrontato)
{
    struct Caso {
        const char* nome;
        std::function<void()> leggi;
        std::size_t daConfrontare;
    };
    // The count includes whatever was handed out on the way. A sheet and its folder make 2, a
    // folder and its three sheets make 4, while primo() passes over a to reach b and still counts
    // 1.
    const std::vector<Caso> casi = {
        {"una visita con la cartella",
         [&] { ctx().leggi<Foglio>([](const Foglio& f) { EXPECT_TRUE(f.cartellaLetta()); }); }, 0},
        {"i fogli letti di una cartella", [&] { ctx().leggi<Cartella>([](const Cartella& c) { c.titoliLetti(); }); },
         0},
        {"uno guardato", [&] { ctx().guarda<Foglio>(id["a"]); }, 0},
        {"uno trovato", [&] { ctx().trova<Foglio>(id["a"]); }, 1},
        {"il primo che soddisfa", [&] { ctx().primo<Foglio>([](const Foglio& f) { return f.titolo == "b"; }); }, 1},
        {"uno trovato e la sua cartella", [&] { ctx().trova<Foglio>(id["a"])->cartella(); }, 2},
        {"tutti", [&] { ctx().tutti<Foglio>(); }, 3},
        {"i fogli di una cartella", [&] { ctx().tutti<Cartella>().front()->fogli(); }, 4},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        caso.leggi();
        EXPECT_EQ(ctx().daConfrontare(), caso.daConfrontare);
        // The store is not refilled between cases; this save brings the count back to 0 for the
        // next one.
        ctx().salva();
        EXPECT_EQ(ctx().daConfrontare(), 0u);
    }
}

// A change through any handed-out object reaches the disk; a failed save puts back
// everything, the lists of children in store order too.
TEST_F(Indice, OgniCambioConsegnatoArrivaSulDiscoEUnFallimentoRimetteTutto)
{
    auto tenuto = ctx().trova<Foglio>(id["a"]);
    ctx().salva();
    tenuto->numero = 1; // held across a save
    ctx().primo<Foglio>([](const Foglio& f) { return f.titolo == "b"; })->numero = 2;
    ctx().leggi<Foglio>([](const Foglio&) {});
    ctx().salva();
    // From here on nothing is saved: c's number, the deletion of b and the folder's name must all
    // be undone, while the numbers 1 and 2 saved above stay. The list must have b back between a
    // and c, not at its end.
    ctx().trova<Foglio>(id["c"])->numero = 3;
    ctx().cancella(ctx().trova<Foglio>(id["b"]));
    tenuto->cartella()->nome = "cambiata";
    ctx().fallisciSalvataggi();
    EXPECT_THROW(ctx().salva(), Errore);
    EXPECT_EQ(ctx().guarda<Foglio>(id["c"])->numero, 0);
    EXPECT_EQ(ctx().tutti<Cartella>().front()->titoliLetti(), QStringList({"a", "b", "c"}));
    EXPECT_EQ(ctx().tutti<Cartella>().front()->nome, "");
    tenuto.reset();
    riapri();
    std::map<QString, int> numeri;
    ctx().leggi<Foglio>([&](const Foglio& f) { numeri[f.titolo] = f.numero; });
    EXPECT_EQ(numeri, (std::map<QString, int>{{"a", 1}, {"b", 2}, {"c", 0}}));
}

// A row read from the file is put back to what the file holds, and after a save to what
// that save wrote, however often it is handed out and let go in between.
TEST_F(Indice, UnaRigaLettaTornaAllUltimoSalvataggio)
{
    riapri();
    ctx().trova<Foglio>(id["a"])->numero = 1;
    ctx().fallisciSalvataggi();
    EXPECT_THROW(ctx().salva(), Errore);
    EXPECT_EQ(ctx().guarda<Foglio>(id["a"])->numero, 0);
    ctx().trova<Foglio>(id["a"])->numero = 2;
    ctx().salva();
    EXPECT_EQ(ctx().daConfrontare(), 0u);
    // The number 2 has been saved by now, so the failed save must go back to 2, neither to the 3
    // set here nor to the 0 first read from the file.
    ctx().trova<Foglio>(id["a"])->numero = 3;
    ctx().trova<Foglio>(id["b"])->titolo = "bb";
    ctx().fallisciSalvataggi();
    EXPECT_THROW(ctx().salva(), Errore);
    EXPECT_EQ(ctx().guarda<Foglio>(id["a"])->numero, 2);
    EXPECT_EQ(titoloDi(id["b"]), "b");
    ctx().trova<Foglio>(id["c"])->titolo = "cc";
    ctx().salva();
    riapri();
    EXPECT_EQ(ctx().guarda<Foglio>(id["a"])->numero, 2);
    EXPECT_EQ(titoloDi(id["b"]), "b");
    EXPECT_EQ(titoloDi(id["c"]), "cc");
}

// Many deletes from one parent, one by one or along with it, keep the lists right.
TEST_F(Indice, MoltiFigliCancellatiLascianoListeGiuste)
{
    auto cartella = ctx().tutti<Cartella>().front();
    for (int i = 0; i < 200; ++i) {
        auto f = std::make_shared<Foglio>();
        ctx().inserisci(f);
        f->titolo = QString::number(i);
        f->numero = i;
        f->metti(cartella);
    }
    ctx().salva();
    // a, b and c have the number 0, so they stay with the 100 even ones: 103 titles are left, in
    // the order of insertion.
    for (const auto& f : ctx().cerca<Foglio>([](const Foglio& f) { return f.numero % 2 == 1; }))
        ctx().cancella(f);
    QStringList restano{"a", "b", "c"};
    for (int i = 0; i < 200; i += 2)
        restano << QString::number(i);
    EXPECT_EQ(cartella->titoliLetti(), restano);
    EXPECT_EQ(cartella->fogli().size(), std::size_t(restano.size()));
    ctx().salva();
    EXPECT_EQ(cartella->titoliLetti(), restano);
    // Deleting the folder takes its sheets along; the failed save then has to bring back all 103
    // in order, under the same cartella pointer still held here.
    ctx().cancella(cartella);
    EXPECT_TRUE(ctx().tutti<Foglio>().empty());
    ctx().fallisciSalvataggi();
    EXPECT_THROW(ctx().salva(), Errore);
    EXPECT_EQ(cartella->titoliLetti(), restano);
    ctx().cancella(cartella);
    cartella.reset();
    ctx().salva();
    riapri();
    EXPECT_TRUE(ctx().tutti<Foglio>().empty());
    EXPECT_TRUE(ctx().tutti<Cartella>().empty());
}
