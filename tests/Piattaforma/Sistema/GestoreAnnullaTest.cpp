/*
 * Checks an undo manager that keeps actions by target and runs the newest first. What an action
 * registers while it is being undone becomes a redo, and what it registers while being redone
 * becomes an undo again. The tests follow this through a small bench whose actions write to a
 * diary, then check removal by target, including removal from inside a running action.
 */
#include "Piattaforma/Sistema/GestoreAnnulla.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

using sistema::GestoreAnnulla;

namespace {

// Two targets whose actions write into one diary; undoing an "a" registers its redo.
struct Banco {
    GestoreAnnulla gestore;
    QStringList diario;
    // Only the addresses of these two serve, as targets; their values are not read.
    const int a = 0;
    const int b = 0;

    void faiA(const QString& cosa)
    {
        // The action registers itself again when it runs, which lets one entry pass back and forth
        // between undo and redo. It holds its own copy of the text, as it runs after this call has
        // returned.
        gestore.registra(&a, [this, cosa] {
            diario << (gestore.staAnnullando() ? "annulla " : "ripeti ") + cosa;
            faiA(cosa);
        });
        // The name goes to the action just registered, so it has to follow registra().
        gestore.impostaNomeAzione(cosa);
    }
    void faiB(const QString& cosa)
    {
        gestore.registra(&b, [this, cosa] { diario << "b " + cosa; });
        gestore.impostaNomeAzione(cosa);
    }
};

} // namespace

TEST(GestoreAnnulla, RegistrationsDuringUndoBecomeRedoAndBack)
{
    Banco banco;
    EXPECT_FALSE(banco.gestore.puoAnnullare());
    EXPECT_EQ(banco.gestore.nomeAnnulla(), QString());
    banco.faiA("Segna fatto");
    EXPECT_EQ(banco.gestore.nomeAnnulla(), "Segna fatto");

    banco.gestore.annulla();
    EXPECT_FALSE(banco.gestore.puoAnnullare());
    ASSERT_TRUE(banco.gestore.puoRipetere());
    EXPECT_EQ(banco.gestore.nomeRipeti(), "Segna fatto");
    EXPECT_FALSE(banco.gestore.staAnnullando());

    banco.gestore.ripeti();
    EXPECT_TRUE(banco.gestore.puoAnnullare());
    EXPECT_FALSE(banco.gestore.puoRipetere());
    EXPECT_EQ(banco.gestore.nomeAnnulla(), "Segna fatto");
    EXPECT_EQ(banco.diario, QStringList({"annulla Segna fatto", "ripeti Segna fatto"}));
}

TEST(GestoreAnnulla, NewActionForgetsRedoAndUndoesNewestFirst)
{
    Banco banco;
    banco.faiB("uno");
    banco.faiB("due");
    banco.faiA("tre");
    banco.gestore.annulla();
    ASSERT_TRUE(banco.gestore.puoRipetere());
    // A registration outside undo and redo drops the waiting redo of "tre". The two undos that
    // follow run "quattro" and "due", leaving "uno" on top.
    banco.faiB("quattro");
    EXPECT_FALSE(banco.gestore.puoRipetere());
    banco.gestore.annulla();
    banco.gestore.annulla();
    EXPECT_EQ(banco.diario, QStringList({"annulla tre", "b quattro", "b due"}));
    EXPECT_EQ(banco.gestore.nomeAnnulla(), "uno");
}

TEST(GestoreAnnulla, RemovalByTargetLeavesOthers)
{
    Banco banco;
    banco.faiA("a1");
    banco.faiB("b1");
    banco.faiA("a2");
    banco.gestore.annulla(); // a2 becomes a redo
    QSignalSpy cambi(&banco.gestore, &GestoreAnnulla::cambiato);
    // One call takes a1 from the undo side and a2 from the redo side, with a single signal.
    banco.gestore.rimuoviTutto(&banco.a);
    EXPECT_EQ(cambi.count(), 1);
    EXPECT_FALSE(banco.gestore.puoRipetere());
    EXPECT_EQ(banco.gestore.nomeAnnulla(), "b1");
    banco.gestore.annulla();
    EXPECT_FALSE(banco.gestore.puoAnnullare());

    banco.gestore.rimuoviTutto(&banco.b);
    // The second signal comes from undoing b1, which had already left nothing for b.
    EXPECT_EQ(cambi.count(), 2) << "nothing removed, nothing told";
    // A name given after the named action was removed names nothing.
    banco.gestore.impostaNomeAzione("orfano");
    EXPECT_EQ(banco.gestore.nomeAnnulla(), QString());
}

TEST(GestoreAnnulla, ActionThatDropsItsTargetWhileUndoing)
{
    GestoreAnnulla gestore;
    int bersaglio = 0;
    // The running action removes the entries of its own target, so annulla() must cope with its
    // list changing under it. The first undo runs the newer action, which takes the older one away
    // too.
    gestore.registra(&bersaglio, [&] { gestore.rimuoviTutto(&bersaglio); });
    gestore.registra(&bersaglio, [&] { gestore.rimuoviTutto(&bersaglio); });
    gestore.annulla();
    EXPECT_FALSE(gestore.puoAnnullare());
    EXPECT_FALSE(gestore.staAnnullando());
    gestore.annulla(); // empty: nothing to run
    gestore.ripeti();
}
