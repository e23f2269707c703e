/*
 * Checks how sentence pieces become proposals and what later steps do to them: filling in a
 * fallback deadline, clearing projects that are gone, and confirming. Proposals are built against
 * fixed moments in March 2026 and the Rome calendar, so that relative words such as "domani" give
 * the same dates on every run. Links between pieces are positions in the input list, counted from
 * zero.
 */
#include "ModelloDiProva.h"

#include "ZelbraniKit/AI/Proposte.h"
#include "ZelbraniKit/Date/RisolutoreDate.h"

#include <QSet>

#include <ostream>

// Stays outside the anonymous namespace so that gtest finds it by argument-dependent lookup.
// Deadlines are shown in Rome time whatever zone they carry, to match the dates in the tables.
void PrintTo(const PropostaBozza& p, std::ostream* uscita)
{
    *uscita << '{' << p.titolo.toStdString() << " | " << (p.progettoID ? p.progettoID->toString().toStdString() : "-")
            << " | "
            << (p.scadenza ? p.scadenza->toTimeZone(QTimeZone("Europe/Rome")).toString(Qt::ISODate).toStdString() : "-")
            << (p.haOra ? " con ora" : "") << " | " << p.nota.toStdString() << '}';
}

namespace {

const std::nullopt_t _ = std::nullopt;
const QUuid idAlfa = QUuid::createUuid();
const std::vector<ProgettoNoto> progetti{{idAlfa, "Alfa", {"AL"}}};

PezzoFrase pezzo(const char* titolo, std::optional<QString> tempo = _, std::optional<qint64> primaDi = _,
                 std::optional<QString> progetto = _)
{
    return {titolo, std::move(progetto), std::move(tempo), primaDi};
}

PropostaBozza proposta(const char* titolo, std::optional<QDateTime> scadenza = _, bool haOra = false,
                       const QString& nota = {}, std::optional<QUuid> progetto = _)
{
    return {titolo, progetto, scadenza, haOra, nota};
}

// Midnight in Rome, the form of a deadline without a time; haOra tells it apart from a real
// midnight.
QDateTime giorno(int mese, int g)
{
    return aRoma(2026, mese, g);
}

// Wednesday 11 March 2026, 08:00 in Rome.
QDateTime mercoledi()
{
    return aRoma(2026, 3, 11, 8);
}

TEST(Proposte, oneProposalPerTitledPieceWithItsDeadlineNoteAndProject)
{
    // A linked piece is due at the latest the day before its target: with a target on Monday 16,
    // no day and Tuesday 17 both give 15, while Saturday 14 stays. Today is the floor, so a target
    // on the 11th gives the 11th and not the 10th. "oggi alle 9" before a task due on the 12th
    // loses its time, since 09:00 lies after the limit of midnight on the 11th. In the cycle, a
    // gets the 12th from b's own Friday 13, and b keeps that Friday.
    const struct {
        const char* caso;
        std::vector<PezzoFrase> pezzi;
        std::vector<PropostaBozza> attese;
    } casi[] = {
        {"no pieces", {}, {}},
        {"blank titles give nothing", {pezzo(""), pezzo(" \n ")}, {}},
        {"a day", {pezzo("  Spedire il pacco ", "venerdì")}, {proposta("Spedire il pacco", giorno(3, 13))}},
        {"a day and a time", {pezzo("Chiamare", "domani alle 9")}, {proposta("Chiamare", aRoma(2026, 3, 12, 9), true)}},
        {"words nobody can read",
         {pezzo("Chiamare", "  quando capita ")},
         {proposta("Chiamare", _, false, "Detto: «quando capita» (data da scegliere)")}},
        {"blank time words", {pezzo("Chiamare", "   ")}, {proposta("Chiamare")}},
        {"said the long way",
         {pezzo("a", "dopo  domani"), pezzo("b", "entro QUESTO venerdì")},
         {proposta("a", giorno(3, 13)), proposta("b", giorno(3, 13))}},
        {"a project chosen",
         {pezzo("a", _, _, "al"), pezzo("b", _, _, "Beta")},
         {proposta("a", _, false, {}, idAlfa), proposta("b")}},
        {"the day before the task it precedes",
         {pezzo("Spedire il pacco", "lunedì"), pezzo("Stampare l'etichetta", _, 0)},
         {proposta("Spedire il pacco", giorno(3, 16)), proposta("Stampare l'etichetta", giorno(3, 15))}},
        {"an own later day is pulled forward",
         {pezzo("Spedire il pacco", "lunedì"), pezzo("Stampare", "martedì", 0)},
         {proposta("Spedire il pacco", giorno(3, 16)), proposta("Stampare", giorno(3, 15))}},
        {"an own earlier day stays",
         {pezzo("Spedire il pacco", "lunedì"), pezzo("Stampare", "sabato", 0)},
         {proposta("Spedire il pacco", giorno(3, 16)), proposta("Stampare", giorno(3, 14))}},
        {"never before today",
         {pezzo("Stampare", _, 1), pezzo("Spedire", "oggi"), pezzo("Pesare", "oggi alle 9", 3),
          pezzo("Partire", "domani")},
         {proposta("Stampare", giorno(3, 11)), proposta("Spedire", giorno(3, 11)), proposta("Pesare", giorno(3, 11)),
          proposta("Partire", giorno(3, 12))}},
        {"a chain",
         {pezzo("a", "lunedì"), pezzo("b", _, 0), pezzo("c", _, 1)},
         {proposta("a", giorno(3, 16)), proposta("b", giorno(3, 15)), proposta("c", giorno(3, 14))}},
        {"a cycle is cut",
         {pezzo("a", "lunedì", 1), pezzo("b", "venerdì", 0)},
         {proposta("a", giorno(3, 12)), proposta("b", giorno(3, 13))}},
        {"a link to itself or nowhere",
         {pezzo("a", "lunedì", 0), pezzo("b", "lunedì", 7), pezzo("c", "lunedì", -1)},
         {proposta("a", giorno(3, 16)), proposta("b", giorno(3, 16)), proposta("c", giorno(3, 16))}},
        {"a link to an untitled piece counts",
         {pezzo(" ", "lunedì"), pezzo("b", _, 0)},
         {proposta("b", giorno(3, 15))}},
        {"a link to an undated piece",
         {pezzo("a"), pezzo("b", "sabato", 0)},
         {proposta("a"), proposta("b", giorno(3, 14))}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // The current moment is passed as UTC, so hours and days must come from the calendar:
        // "domani alle 9" means 09:00 in Rome. QDateTime compares instants, so a difference in
        // zone alone does not make two deadlines unequal.
        EXPECT_EQ(Proposte::costruisci(c.pezzi, progetti, mercoledi().toUTC(), roma()), c.attese);
    }
}

TEST(Proposte, aTimeSkippedByTheClockChangeMovesToTheNextValidOne)
{
    const QDateTime sabato = aRoma(2026, 3, 28, 10);
    // Rome clocks jump from 02:00 to 03:00 on Sunday 29 March 2026, so 02:30 does not exist. The
    // expected result is 03:00, the first valid time, and not 03:30.
    const auto proposte = Proposte::costruisci({pezzo("a", "domani alle 2:30")}, {}, sabato.toUTC(), roma());
    ASSERT_EQ(proposte.size(), 1u);
    EXPECT_EQ(proposte[0], proposta("a", aRoma(2026, 3, 29, 3, 0), true));
}

TEST(Proposte, theReminderDeadlineFillsOnlyProposalsWithoutOne)
{
    const QString nota = "Data presa dalla scadenza del promemoria.";
    EXPECT_EQ(Proposte::notaScadenzaDiRiserva(), nota);
    const QDateTime alleTre = aRoma(2026, 3, 12, 15);
    // An empty note is replaced, while other text gets the new note on a line of its own: even the
    // single blank of c is kept in front. A day without a time, as in d, counts as a deadline, so
    // d stays untouched.
    const auto riempite = Proposte::conScadenzaDiRiserva(
        {proposta("a"), proposta("b", _, false, "Detto: «x» (data da scegliere)"), proposta("c", _, false, " "),
         proposta("d", giorno(3, 20)), proposta("e", aRoma(2026, 3, 20, 9), true, "tenuta")},
        alleTre, true);
    EXPECT_EQ(riempite,
              (std::vector<PropostaBozza>{
                  proposta("a", alleTre, true, nota),
                  proposta("b", alleTre, true, "Detto: «x» (data da scegliere)\n" + nota),
                  proposta("c", alleTre, true, " \n" + nota),
                  proposta("d", giorno(3, 20)),
                  proposta("e", aRoma(2026, 3, 20, 9), true, "tenuta"),
              }));
}

TEST(Proposte, revalidationDropsProjectsThatCanNoLongerBeChosen)
{
    const QUuid altro = QUuid::createUuid();
    const std::vector<PropostaBozza> proposte{proposta("a", _, false, {}, idAlfa), proposta("b", _, false, {}, altro),
                                              proposta("c")};
    // A project missing from the allowed list is cleared, but its proposal stays, so the list
    // keeps its length and order.
    EXPECT_EQ(Proposte::rivalida(proposte, {}),
              (std::vector<PropostaBozza>{proposta("a"), proposta("b"), proposta("c")}));
    EXPECT_EQ(Proposte::rivalida(proposte, {idAlfa, altro}), proposte);
    EXPECT_EQ(Proposte::rivalida(proposte, {altro}),
              (std::vector<PropostaBozza>{proposta("a"), proposta("b", _, false, {}, altro), proposta("c")}));
}

TEST(Proposte, confirmationNeedsATitleAndAProject)
{
    const auto giorno20 = giorno(3, 20);
    EXPECT_EQ(proposta("  Chiamare Luca \n", giorno20, false, "n", idAlfa).confermata(),
              (PropostaConfermata{"Chiamare Luca", idAlfa, giorno20, false, "n"}));
    // A title that is blank once trimmed, or a missing project, gives an empty result instead of a
    // confirmed proposal.
    EXPECT_FALSE(proposta("   ", giorno20, false, {}, idAlfa).confermata());
    EXPECT_FALSE(proposta("Chiamare Luca").confermata());
}

TEST(Proposte, equalProposalsHashAlike)
{
    // Equal values must hash equally or the set could keep both copies; the third proposal
    // differs, which leaves two of three.
    const QSet<PropostaBozza> insieme{proposta("a", giorno(3, 20), true, "n", idAlfa),
                                      proposta("a", giorno(3, 20), true, "n", idAlfa), proposta("a")};
    EXPECT_EQ(insieme.size(), 2);
}

} // namespace
