/*
 * Counts the statiCambiati notices a Smistatore sends, first for states set and forgotten by hand,
 * then for a real split over a scripted model. A notice is due only when the state of a key
 * changes, and states of different keys are independent. The second test has to wait for finito
 * before it reads the state, because the split runs asynchronously.
 */
#include "ModelloDiProva.h"

#include "ZelbraniKit/AI/Smistatore.h"

#include <QCoroTask>

#include <functional>

namespace {

std::vector<PropostaBozza> proposte(const QString& titolo)
{
    return {{titolo, std::nullopt, std::nullopt, false, {}}};
}

// Views redraw on every notice, so a state set again to what it already holds says nothing.
TEST(SmistatoreAvvisi, onlyARealChangeOfAStateIsAnnounced)
{
    const QUuid x = QUuid::createUuid(), y = QUuid::createUuid();
    const struct {
        const char* caso;
        // Forgetting an existing state counts as a change, so set, forget and set again give three
        // notices, though the last proposals equal the first.
        std::function<void(Smistatore&)> passi;
        int avvisi;
    } casi[] = {
        {"the same proposals twice",
         [&](Smistatore& s) {
             s.imposta(proposte("a"), x);
             s.imposta(proposte("a"), x);
         },
         1},
        {"other proposals",
         [&](Smistatore& s) {
             s.imposta(proposte("a"), x);
             s.imposta(proposte("b"), x);
         },
         2},
        {"the same proposals for two keys",
         [&](Smistatore& s) {
             s.imposta(proposte("a"), x);
             s.imposta(proposte("a"), y);
         },
         2},
        {"forgetting what has no state", [&](Smistatore& s) { s.dimentica(x); }, 0},
        {"forgetting, then the same proposals",
         [&](Smistatore& s) {
             s.imposta(proposte("a"), x);
             s.dimentica(x);
             s.imposta(proposte("a"), x);
         },
         3},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // Declared before the dispatcher, so it is destroyed after this local handle and the model
        // stays installed until then.
        ModelloDelProcesso usato;
        const auto smistatore = Smistatore::crea(std::make_shared<DivisoreApple>([] { return roma(); }));
        int avvisi = 0;
        QObject::connect(smistatore.get(), &Smistatore::statiCambiati, [&] { ++avvisi; });
        c.passi(*smistatore);
        EXPECT_EQ(avvisi, c.avvisi);
    }
}

TEST(SmistatoreAvvisi, aSplitAnnouncesItsStartAndItsOutcome)
{
    ModelloDelProcesso usato;
    usato.modello->aggiungiRisposta(
        json(R"({"quanti": 1, "compiti": [{"titolo": "a", "tempo": "", "progetto": ""}]})"));
    const auto smistatore = Smistatore::crea(std::make_shared<DivisoreApple>([] { return roma(); }));
    int avvisi = 0;
    QObject::connect(smistatore.get(), &Smistatore::statiCambiati, [&] { ++avvisi; });
    const QUuid x = QUuid::createUuid();

    smistatore->dividi("a", x, {}, aRoma(2026, 3, 11), std::nullopt, false, false);
    // Asks again for the same key before anything is awaited. It adds no notice, so the two
    // expected are the start and the outcome of a single split.
    smistatore->dividi("a", x, {}, aRoma(2026, 3, 11), std::nullopt, false, true);
    QCoro::waitFor(smistatore->finito());

    EXPECT_EQ(smistatore->stato(x), StatoDivisione::pronta(proposte("a")));
    EXPECT_EQ(avvisi, 2);
}

} // namespace
