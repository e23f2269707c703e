/*
 * Drives a Smistatore and its CodaDaSmistare against a scripted model and checks which sentences
 * reach it, in which order, and what state each key ends in. Answers and errors are queued on the
 * model beforehand and used up in call order, so the order of the calls decides which key gets
 * which answer. Holding the model with trattieni keeps one split running while a test builds or
 * cancels the queue behind it; after rilascia, finisce waits until the queue is done. Splits start
 * only when the event loop turns, so consecutive requests in a test are queued before the next one
 * starts.
 */
#include "ModelloDiProva.h"

#include "Piattaforma/Sistema/Registro.h"
#include "Supporto/ArchivioProva.h"
#include "ZelbraniKit/AI/CodaDaSmistare.h"
#include "ZelbraniKit/AI/Smistatore.h"

#include <QCoroTimer>
#include <QJsonArray>
#include <QJsonObject>

#include <chrono>

using namespace linguaggio;

namespace {

const QString nessunTask = "L'AI non ha trovato task in questa frase: dividila a mano.";

// An answer of one task per title, without time words or project.
QJsonValue risposta(const QStringList& titoli, const QString& tempo = {})
{
    QJsonArray compiti;
    for (const QString& t : titoli)
        compiti.append(QJsonObject{{"titolo", t}, {"tempo", tempo}, {"progetto", "nessuno"}});
    // The announced count stays 6 however many titles are passed, yet the tests expect one
    // proposal per title: the list decides, not the count.
    return QJsonObject{{"quanti", 6}, {"compiti", compiti}};
}

// Builds the expected result for answers made by risposta: with no time word and no reminder there
// is no deadline, no time of day and no note, so only the title differs.
std::vector<PropostaBozza> proposte(const QStringList& titoli)
{
    std::vector<PropostaBozza> fatte;
    for (const QString& t : titoli)
        fatte.push_back({t, std::nullopt, std::nullopt, false, {}});
    return fatte;
}

// A splitter that answers only when let go, cancelled or not: each sentence is its one piece.
class DivisoreSordo : public DivisoreFrasi {
public:
    // The cancellation handle is left unnamed because it is deliberately ignored; that lets a
    // forgotten split still deliver its pieces late.
    QCoro::Task<std::vector<PezzoFrase>> dividi(QString frase, std::vector<ProgettoNoto>, QDateTime,
                                                std::shared_ptr<Annullamento>) override
    {
        frasi.append(frase);
        // Sleeping instead of spinning hands control back to the event loop, so the test can go on
        // and set libero. Until it does, this coroutine never ends and neither does the queue.
        while (!libero)
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        co_return std::vector<PezzoFrase>{{frase, std::nullopt, std::nullopt, std::nullopt}};
    }

    bool libero = false;
    QStringList frasi;
};

class SmistatoreProva : public ArchivioProva {
protected:
    // As an observer of the archive, the feeder hears of saves by itself; that is why some tests
    // only save and never call accoda. The members are already built when this body runs.
    SmistatoreProva() { archivio.aggiungiOsservatore(coda); }

    // The sentences the model was asked, in order.
    QStringList chieste() const
    {
        QStringList frasi;
        for (const auto& chiamata : usato.modello->chiamate())
            frasi.append(chiamata.domanda.prompt.mid(QStringLiteral("Frase: ").size()));
        return frasi;
    }

    // Returns false when finche gives up. The context object dies with this call, so a queue that
    // finishes later cannot call back into the local flag.
    bool finisce()
    {
        bool fatto = false;
        QObject guardia;
        QCoro::connect(smistatore->finito(), &guardia, [&] { fatto = true; });
        return finche([&] { return fatto; });
    }

    bool attende(int quante)
    {
        return finche([&] { return usato.modello->inAttesa() == quante; });
    }

    // Requests a split for a bare key, without a reminder deadline; a test that needs one goes
    // through an item instead.
    void dividi(const QString& frase, const QUuid& chiave, bool inTesta = false)
    {
        smistatore->dividi(frase, chiave, {}, adesso, std::nullopt, false, inTesta);
    }

    // Gives only the case of a state, for tests where the proposals or message don't matter. Empty
    // means that the key has no state at all, which differs from a failed one.
    std::optional<StatoDivisione::Caso> caso(const QUuid& chiave) const
    {
        const auto s = smistatore->stato(chiave);
        return s ? std::optional(s->caso) : std::nullopt;
    }

    // Declared before the splitter and the queue so that it is built first and destroyed last.
    ModelloDelProcesso usato;
    std::shared_ptr<Smistatore> smistatore = Smistatore::crea(std::make_shared<DivisoreApple>([] { return roma(); }),
                                                              Smistatore::motivoPredefinito(), [] { return roma(); });
    std::shared_ptr<CodaDaSmistare> coda = std::make_shared<CodaDaSmistare>(smistatore);
    const QUuid x = QUuid::createUuid(), a = QUuid::createUuid(), b = QUuid::createUuid(), c = QUuid::createUuid();
};

// With x held, the queue grows to a, b, c. Asking for c in front makes it c, a, b; asking for the
// running x or for the waiting a again changes nothing. The model therefore sees x, c, a, b and
// hands out uno, due, tre, quattro in that order.
TEST_F(SmistatoreProva, runsOneSplitAtATimeWithRequestsInTestaMovedToTheFront)
{
    for (const char* titolo : {"uno", "due", "tre", "quattro"})
        usato.modello->aggiungiRisposta(risposta({titolo}));
    usato.modello->trattieni();
    dividi("x", x);
    ASSERT_TRUE(attende(1));
    dividi("a", a);
    dividi("b", b);
    dividi("c", c);
    dividi("c", c, true);
    dividi("x", x, true);
    dividi("a", a);
    // A key that only waits reports the same case as the one being split.
    EXPECT_EQ(caso(c), StatoDivisione::Caso::inCorso);
    usato.modello->rilascia();
    ASSERT_TRUE(finisce());

    EXPECT_EQ(chieste(), QStringList({"x", "c", "a", "b"}));
    EXPECT_EQ(smistatore->stato(x), StatoDivisione::pronta(proposte({"uno"})));
    EXPECT_EQ(smistatore->stato(c), StatoDivisione::pronta(proposte({"due"})));
    EXPECT_EQ(smistatore->stato(a), StatoDivisione::pronta(proposte({"tre"})));
    EXPECT_EQ(smistatore->stato(b), StatoDivisione::pronta(proposte({"quattro"})));
}

TEST_F(SmistatoreProva, aRequestNeverRunsInsideTheCallerAndAReadyKeyIsSplitAgain)
{
    usato.modello->aggiungiRisposta(risposta({"prima"}));
    usato.modello->aggiungiRisposta(risposta({"dopo"}));
    dividi("x", x);
    dividi("x", x);
    // The event loop has not turned yet, so no call was made, and the second request for the same
    // key has merged with the first.
    EXPECT_TRUE(usato.modello->chiamate().isEmpty());
    ASSERT_TRUE(finisce());
    EXPECT_EQ(chieste(), QStringList({"x"}));
    EXPECT_EQ(smistatore->stato(x), StatoDivisione::pronta(proposte({"prima"})));

    dividi("x", x, true);
    // The old proposals are gone as soon as the new request is made, before the model is asked
    // again.
    EXPECT_EQ(smistatore->stato(x), StatoDivisione::inCorso());
    ASSERT_TRUE(finisce());
    EXPECT_EQ(smistatore->stato(x), StatoDivisione::pronta(proposte({"dopo"})));
}

TEST_F(SmistatoreProva, forgettingARunningKeyDropsItsAnswerAndANewRequestRunsAfter)
{
    // One answer for two calls: the cancelled call must not use it up, or the new request would
    // find none.
    usato.modello->aggiungiRisposta(risposta({"nuova"}));
    usato.modello->trattieni();
    dividi("x", x);
    dividi("b", b);
    ASSERT_TRUE(attende(1));
    smistatore->dimentica(b);
    smistatore->dimentica(x);
    EXPECT_FALSE(smistatore->stato(x));
    EXPECT_FALSE(smistatore->stato(b));
    dividi("x di nuovo", x);
    // The cancelled answer stops waiting; the new request is the only one left held.
    ASSERT_TRUE(finche([&] { return chieste().size() == 2 && usato.modello->inAttesa() == 1; }));
    EXPECT_EQ(smistatore->stato(x), StatoDivisione::inCorso());
    usato.modello->rilascia();
    ASSERT_TRUE(finisce());

    EXPECT_EQ(chieste(), QStringList({"x", "x di nuovo"}));
    EXPECT_EQ(smistatore->stato(x), StatoDivisione::pronta(proposte({"nuova"})));
    EXPECT_FALSE(smistatore->stato(b));
}

TEST_F(SmistatoreProva, aForgottenSplitThatAnswersAnywayWritesNothing)
{
    const auto sordo = std::make_shared<DivisoreSordo>();
    // Replaces the splitter of the fixture with one that reports no reason for being unavailable,
    // so the requests reach the deaf splitter.
    smistatore = Smistatore::crea(
        sordo, [] { return std::nullopt; }, [] { return roma(); });
    dividi("vecchia", x);
    ASSERT_TRUE(finche([&] { return sordo->frasi.size() == 1; }));
    smistatore->dimentica(x);
    dividi("nuova", x);
    // Frees both runs. They share key x, so the key alone cannot tell the late answer from the
    // wanted one; writing by key would let "vecchia" show up as a result.
    sordo->libero = true;
    ASSERT_TRUE(finisce());
    EXPECT_EQ(sordo->frasi, QStringList({"vecchia", "nuova"}));
    EXPECT_EQ(smistatore->stato(x), StatoDivisione::pronta(proposte({"nuova"})));
}

TEST_F(SmistatoreProva, proposalsSetByTheCallerWinOverARunningSplit)
{
    usato.modello->aggiungiRisposta(risposta({"dal modello"}));
    usato.modello->trattieni();
    dividi("x", x);
    ASSERT_TRUE(attende(1));
    smistatore->imposta(proposte({"a mano"}), x);
    // Proposals can also be set for a key that was never requested; it becomes ready without a
    // model call.
    smistatore->imposta(proposte({"senza richiesta"}), a);
    usato.modello->rilascia();
    ASSERT_TRUE(finisce());
    EXPECT_EQ(smistatore->stato(x), StatoDivisione::pronta(proposte({"a mano"})));
    EXPECT_EQ(smistatore->stato(a), StatoDivisione::pronta(proposte({"senza richiesta"})));
}

// Four failures in a row, one per key: no tasks, a blank title only, a busy model, and a list that
// is a number. The first two share one sentence, the last gets the generic one, and the queue goes
// on after each.
TEST_F(SmistatoreProva, failuresBecomeTheirSentenceOnce)
{
    usato.modello->aggiungiRisposta(risposta({}));
    usato.modello->aggiungiRisposta(risposta({"  "}));
    usato.modello->aggiungiErrore(ErroreGenerazione(CasoErrore::occupato, "occupato"));
    usato.modello->aggiungiRisposta(QJsonObject{{"compiti", 3}});
    sistema::CatturaRegistro registro;
    dividi("vuota", x);
    dividi("bianca", a);
    dividi("occupato", b);
    dividi("illeggibile", c);
    ASSERT_TRUE(finisce());

    EXPECT_EQ(smistatore->stato(x), StatoDivisione::errore(nessunTask));
    EXPECT_EQ(smistatore->stato(a), StatoDivisione::errore(nessunTask));
    EXPECT_EQ(smistatore->stato(b), StatoDivisione::errore("Il modello di linguaggio è occupato. Riprova tra poco."));
    EXPECT_EQ(smistatore->stato(c), StatoDivisione::errore(DivisoreApple::erroreGenerico()));
    QStringList righe;
    for (const auto& v : registro.voci())
        righe.append(v.messaggio);
    EXPECT_TRUE(righe.contains(
        "Divisione non riuscita: ErroreDivisore.modello(\"Il modello di linguaggio è occupato. Riprova tra poco.\")"));
    EXPECT_TRUE(
        righe.contains("Divisione non riuscita: ErroreDivisore.modello(\"" + DivisoreApple::erroreGenerico() + "\")"));
}

TEST_F(SmistatoreProva, anUnavailableModelQueuesNothing)
{
    usato.modello->impostaDisponibilita(Disponibilita::no(MotivoIndisponibilita::modelloNonPronto));
    int cambi = 0;
    QObject::connect(smistatore.get(), &Smistatore::statiCambiati, [&] { ++cambi; });
    const auto v = voce("chiamare Luca", adesso);
    salva();
    // From here each way into the queue is tried: by key, by item, by list and through the feeder.
    // None may leave a state, emit a change or even open a session.
    dividi("x", x, true);
    smistatore->dividi(*v, {}, true);
    smistatore->dividiInAttesa({v}, {});
    coda->accoda(archivio);
    ASSERT_TRUE(finisce());

    EXPECT_EQ(smistatore->motivoNonDisponibile(), DivisoreApple::motivoNonDisponibile());
    EXPECT_TRUE(smistatore->motivoNonDisponibile());
    EXPECT_TRUE(smistatore->stati().isEmpty());
    EXPECT_EQ(cambi, 0);
    EXPECT_EQ(usato.modello->sessioniCreate(), 0);

    usato.modello->impostaDisponibilita(Disponibilita::si());
    usato.modello->aggiungiRisposta(risposta({"Chiamare Luca"}));
    // The item skipped before was not marked as failed, so the same call now queues it.
    coda->accoda(archivio);
    ASSERT_TRUE(finisce());
    EXPECT_EQ(caso(v->id), StatoDivisione::Caso::pronta);
}

TEST_F(SmistatoreProva, theFeederQueuesUnsortedItemsOldestFirstBehindWhatWaits)
{
    usato.modello->trattieni();
    dividi("x", x);
    ASSERT_TRUE(attende(1));
    dividi("a", a);
    const auto nuova = voce("nuova", adesso.addDays(-1));
    const auto vecchia = voce("vecchia", adesso.addDays(-3));
    const auto smistata = voce("smistata", adesso.addDays(-5));
    // Set before the save, so the feeder finds the item already sorted. At five days old it would
    // otherwise come before "vecchia".
    smistata->smistata = true;
    salva();
    const auto cancellata = voce("cancellata", adesso.addDays(-4));
    contesto().cancella(cancellata);
    for (int i = 0; i < 4; ++i)
        usato.modello->aggiungiRisposta(risposta({"t"}));
    usato.modello->rilascia();
    ASSERT_TRUE(finisce());

    EXPECT_EQ(chieste(), QStringList({"x", "a", "vecchia", "nuova"}));
    EXPECT_FALSE(smistatore->stato(smistata->id));
    // A direct request, even one for the front, is refused for sorted and deleted items just as
    // the feeder skips them.
    smistatore->dividi(*smistata, {}, true);
    smistatore->dividi(*cancellata, {}, true);
    EXPECT_FALSE(smistatore->stato(smistata->id));
    EXPECT_FALSE(smistatore->stato(cancellata->id));
}

TEST_F(SmistatoreProva, theFeederNeverRetriesAFailedItemNorKeepsTheQueueAlive)
{
    usato.modello->aggiungiErrore(ErroreGenerazione(CasoErrore::rifiuto, "rifiuto"));
    sistema::CatturaRegistro registro;
    const auto v = voce("frase", adesso);
    salva();
    ASSERT_TRUE(finisce());
    ASSERT_EQ(caso(v->id), StatoDivisione::Caso::errore);
    salva();
    // The save and this direct notice both offer the failed item again; the count of one call
    // shows that its error state keeps it out.
    coda->archivioCambiato(archivio);
    ASSERT_TRUE(finisce());
    EXPECT_EQ(usato.modello->chiamate().size(), 1);
    EXPECT_EQ(caso(v->id), StatoDivisione::Caso::errore);

    // The feeder must not own the splitter: once the fixture lets go, nothing else may keep it
    // alive, and accoda has to cope with its absence.
    std::weak_ptr<Smistatore> debole = smistatore;
    smistatore.reset();
    EXPECT_TRUE(debole.expired());
    coda->accoda(archivio);
}

TEST_F(SmistatoreProva, anItemIsReadAgainstItsArrivalAndTakesItsReminderDeadline)
{
    // "domani" counts from the arrival on 2 March, so it gives 3 March without a time, whatever
    // the current day is. The second task has no time word and takes the reminder's 20 March
    // 15:00, its time flag and a note saying where the date came from.
    const auto arrivata = aRoma(2026, 3, 2, 18).toUTC();
    const auto promemoria = aRoma(2026, 3, 20, 15).toUTC();
    const auto v = voce("domani chiamare Luca e scrivere a Sara", arrivata);
    v->scadenzaPromemoria = promemoria;
    v->scadenzaPromemoriaHaOra = true;
    QJsonArray compiti{QJsonObject{{"titolo", "Chiamare Luca"}, {"tempo", "domani"}, {"progetto", "nessuno"}},
                       QJsonObject{{"titolo", "Scrivere a Sara"}, {"tempo", "nessuno"}, {"progetto", "nessuno"}}};
    usato.modello->aggiungiRisposta(QJsonObject{{"quanti", 2}, {"compiti", compiti}});
    smistatore->dividi(*v, {}, false);
    ASSERT_TRUE(finisce());

    EXPECT_EQ(smistatore->stato(v->id),
              StatoDivisione::pronta(
                  {{"Chiamare Luca", std::nullopt, aRoma(2026, 3, 3).toUTC(), false, {}},
                   {"Scrivere a Sara", std::nullopt, promemoria, true, "Data presa dalla scadenza del promemoria."}}));
}

TEST_F(SmistatoreProva, waitingForTheQueueEndsAtOnceWhenIdle)
{
    EXPECT_TRUE(finisce());
    usato.modello->aggiungiRisposta(risposta({"t"}));
    dividi("x", x);
    EXPECT_TRUE(finisce());
    EXPECT_EQ(caso(x), StatoDivisione::Caso::pronta);
}

} // namespace
