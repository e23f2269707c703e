/*
 * Checks how DivisoreApple has a language model split an Italian sentence into tasks, with a
 * scripted model in place of a real one. A test first queues an answer, an error or a cancellation
 * in modello, then calls dividi(), and finally reads either the recorded call (instructions,
 * prompt, schema) or the outcome (pieces, error, log lines). The order matters, since the model
 * can only reply with what is already queued. The model in use is set through the static
 * usaModello(), so some tests swap it for another or for none.
 */
#include "ModelloDiProva.h"

#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/AI/ErroreDivisore.h"

#include <QJsonObject>

#include <optional>

using namespace linguaggio;

namespace {

// Compared character by character with the end of the instructions, so any change of wording,
// spacing or line breaks in the rules must be made here too. The final line break is part of the
// text.
const QString regoleFisse = QStringLiteral(
    R"T(Dividi la frase in task. Non calcolare date: copia le parole di tempo come sono state dette. Se il progetto non è chiaro scrivi nessuno.
Regole:
- Un task per ogni cosa da fare detta nella frase, nell'ordine in cui è detta. Non aggiungere task che non sono detti.
- titolo: la cosa da fare completa, con il verbo all'infinito e il suo oggetto (per esempio «Chiamare il commercialista per l'IVA»); senza le parole di tempo e senza il nome del progetto.
- tempo: le parole di tempo dette per quel task, copiate come sono («entro venerdì», «domani alle 9», «prima di Natale», «la settimana prossima»). Se valgono per più task, copiale in ognuno. Se per quel task non ce ne sono, scrivi nessuno.
- progetto: il progetto nominato nella frase. Se la frase ne nomina uno solo, vale per tutti i suoi task.
- primaDi: solo con «prima però…»: il task detto dopo «prima però» va fatto prima del task principale; in primaDi scrivi il numero del task principale. «prima però» non è un tempo. «prima di Natale» è un tempo, non un legame.

Esempio, con i progetti Alfa (AL) e Beta:
Frase: per AL entro lunedì devo spedire il pacco, prima però stampare l'etichetta, e chiamare Paolo
1. titolo «Spedire il pacco», progetto AL, tempo «entro lunedì»
2. titolo «Stampare l'etichetta», progetto AL, tempo nessuno, primaDi 1
3. titolo «Chiamare Paolo», progetto AL, tempo nessuno
Frase: sabato lavare la macchina
1. titolo «Lavare la macchina», progetto nessuno, tempo «sabato»
Frase: Beta domani alle 10 rivedere il contratto e mandarlo a Luca
1. titolo «Rivedere il contratto», progetto Beta, tempo «domani alle 10»
2. titolo «Mandare il contratto a Luca», progetto Beta, tempo «domani alle 10»
)T");

// "A L " has a space inside and one at the end on purpose: the instructions show it unchanged,
// while the schema's choices trim it to "A L". Beta covers a project with no abbreviations.
const std::vector<ProgettoNoto> alfaBeta{{QUuid::createUuid(), "Alfa", {"AL", "A L "}},
                                         {QUuid::createUuid(), "Beta", {}}};

class DivisoreAppleProva : public ConModelloScriptato {
protected:
    // The time zone comes from a function, here fixed to Rome, so the results do not depend on the
    // machine's own zone.
    DivisoreApple divisore{[] { return roma(); }};
    // Just after midnight in Rome: still Saturday the 3rd in UTC.
    QDateTime oggi = aRoma(2026, 1, 4, 0, 30);

    // Waits for the asynchronous call to finish and returns value, error or cancellation together,
    // so that tests can check a failure without catching it. The cancellation handle passed here
    // is never used.
    Esito<std::vector<PezzoFrase>> dividi(const QString& frase, std::vector<ProgettoNoto> progetti = alfaBeta)
    {
        return attendi(divisore.dividi(frase, std::move(progetti), oggi, Annullamento::nuovo()));
    }
};

// Rethrows the stored exception to find out its type. No error, or an error of another type, gives
// nullopt, so a test's ASSERT_TRUE on the result checks both at once.
std::optional<ErroreDivisore> erroreDi(const std::exception_ptr& errore)
{
    try {
        // Rethrowing a null exception_ptr is undefined behaviour, so success has to be sorted out
        // first.
        if (errore)
            std::rethrow_exception(errore);
    } catch (const ErroreDivisore& e) {
        return e;
    } catch (...) {
    }
    return std::nullopt;
}

// Reads the allowed values of the project field from the last call: the first dependency is
// "Compito", and its property 2 is "progetto". Moving a field in the schema would break this
// index.
QStringList scelteInviate(const ModelloScriptato& modello)
{
    const Schema& radice = modello.chiamate().last().domanda.schema.dipendenze().at(0);
    return radice.proprieta.at(2).schema.valori;
}

TEST_F(DivisoreAppleProva, sendsTheDayTheProjectsAndTheFixedRulesAsInstructions)
{
    // One answer for each of the two calls below. An empty task list is accepted without error,
    // which is enough where only the question matters.
    modello->aggiungiRisposta(json(R"({"quanti": 1, "compiti": []})"));
    modello->aggiungiRisposta(json(R"({"quanti": 1, "compiti": []})"));

    ASSERT_FALSE(dividi("lavare la macchina").errore);
    ASSERT_FALSE(dividi("lavare la macchina", {}).errore);

    ASSERT_EQ(modello->chiamate().size(), 2);
    // The clock says 00:30 on the 4th in Rome, which is 23:30 on the 3rd in UTC, so "domenica 4"
    // shows that the day is counted in Rome's zone. The abbreviation keeps its trailing space
    // here.
    EXPECT_EQ(modello->chiamate()[0].istruzioni,
              "Oggi è domenica 4 gennaio 2026.\nProgetti: Alfa (AL, A L ); Beta.\n" + regoleFisse);
    EXPECT_EQ(modello->chiamate()[1].istruzioni, "Oggi è domenica 4 gennaio 2026.\nProgetti: nessuno.\n" + regoleFisse);
}

TEST_F(DivisoreAppleProva, asksWithTheSentenceUnchangedAndTheSchemaInThePrompt)
{
    modello->aggiungiRisposta(json(R"({"quanti": 1, "compiti": []})"));
    ASSERT_FALSE(dividi("  per AL: spedire il pacco ").errore);

    const Domanda& domanda = modello->chiamate().last().domanda;
    // The prompt is "Frase: " followed by the sentence untouched, so its two leading spaces make
    // three after the colon and the trailing one stays.
    EXPECT_EQ(domanda.prompt, "Frase:   per AL: spedire il pacco ");
    EXPECT_TRUE(domanda.schemaNelPrompt);
    EXPECT_EQ(modello->sessioniCreate(), 1);
}

TEST_F(DivisoreAppleProva, buildsTheSchemaOfOneDivisionOfUpToSixTasks)
{
    modello->aggiungiRisposta(json(R"({"quanti": 1, "compiti": []})"));
    ASSERT_FALSE(dividi("frase").errore);

    const SchemaGenerazione& schema = modello->chiamate().last().domanda.schema;
    EXPECT_EQ(schema.radice().nome, "Divisione");
    EXPECT_EQ(schema.radice().descrizione, "");
    ASSERT_EQ(schema.radice().proprieta.size(), 2u);
    const Proprieta& quanti = schema.radice().proprieta[0];
    EXPECT_EQ(quanti.nome, "quanti");
    EXPECT_EQ(quanti.descrizione, "Quante cose da fare dice la frase");
    EXPECT_EQ(quanti.schema.tipo, Schema::Tipo::intero);
    // The same limits, 1 to 6, apply to the declared number and to the length of the task list
    // below.
    EXPECT_EQ(quanti.schema.minimo, 1);
    EXPECT_EQ(quanti.schema.massimo, 6);
    EXPECT_FALSE(quanti.facoltativa);
    const Proprieta& compiti = schema.radice().proprieta[1];
    EXPECT_EQ(compiti.nome, "compiti");
    EXPECT_EQ(compiti.descrizione, "");
    EXPECT_EQ(compiti.schema.tipo, Schema::Tipo::elenco);
    // The list names its element by reference, and the task itself is described once, among the
    // dependencies.
    EXPECT_EQ(compiti.schema.elemento->tipo, Schema::Tipo::riferimento);
    EXPECT_EQ(compiti.schema.elemento->nome, "Compito");
    EXPECT_EQ(compiti.schema.minimo, 1);
    EXPECT_EQ(compiti.schema.massimo, 6);

    ASSERT_EQ(schema.dipendenze().size(), 1u);
    const Schema& compito = schema.dipendenze()[0];
    EXPECT_EQ(compito.nome, "Compito");
    struct Attesa {
        const char* nome;
        const char* descrizione;
        Schema::Tipo tipo;
        bool facoltativa;
    };
    // The order counts: rows are compared with the schema's properties by position, and
    // scelteInviate() relies on "progetto" being third.
    const std::vector<Attesa> attese{
        {"titolo", "Il task, breve, con un verbo all'infinito", Schema::Tipo::testo, false},
        {"tempo", "Le parole di tempo dette per questo task, copiate come sono; nessuno se non ce ne sono",
         Schema::Tipo::testo, false},
        {"progetto", "Il progetto nominato nella frase, dall'elenco; nessuno se non è detto", Schema::Tipo::scelta,
         false},
        {"primaDi", "Solo con «prima però»: il numero del task che viene dopo questo", Schema::Tipo::intero, true},
    };
    // Stops the test when the counts differ, since the loop would then index past the end of the
    // shorter list.
    ASSERT_EQ(compito.proprieta.size(), attese.size());
    for (std::size_t i = 0; i < attese.size(); ++i) {
        SCOPED_TRACE(attese[i].nome);
        EXPECT_EQ(compito.proprieta[i].nome, attese[i].nome);
        EXPECT_EQ(compito.proprieta[i].descrizione, QString::fromUtf8(attese[i].descrizione));
        EXPECT_EQ(compito.proprieta[i].schema.tipo, attese[i].tipo);
        EXPECT_EQ(compito.proprieta[i].facoltativa, attese[i].facoltativa);
        // No field of a task has limits, not even the number in primaDi: the schema alone does not
        // keep it within the list.
        EXPECT_FALSE(compito.proprieta[i].schema.minimo);
        EXPECT_FALSE(compito.proprieta[i].schema.massimo);
    }
    EXPECT_EQ(compito.proprieta[2].schema.nome, "Progetto");
}

TEST_F(DivisoreAppleProva, offersEachProjectNameAndAbbreviationOnceAndNessunoLast)
{
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    // Choices run project by project, the name and then its abbreviations, with "nessuno" closing
    // the list. Duplicates are judged without case or accents and the first spelling stays:
    // "Città" then "citta" leaves "Città", and Beta's "ALFA" gives way to the name Alfa. Blank
    // entries vanish, and so does a project called " Nessùno ", which would clash with the fixed
    // last choice; its abbreviation "N" remains.
    const struct {
        const char* caso;
        std::vector<ProgettoNoto> progetti;
        QStringList scelte;
    } casi[] = {
        {"no projects", {}, {"nessuno"}},
        {"trimmed, spaces inside kept", {{a, "Alfa", {"AL", "A L "}}}, {"Alfa", "AL", "A L", "nessuno"}},
        {"same after folding", {{a, "Città", {}}, {b, "citta", {}}}, {"Città", "nessuno"}},
        {"abbreviation equal to a name",
         {{a, "Alfa", {}}, {b, "Beta", {"ALFA", "be"}}},
         {"Alfa", "Beta", "be", "nessuno"}},
        {"a project named nessuno", {{a, " Nessùno ", {"  ", "N"}}}, {"N", "nessuno"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        modello->aggiungiRisposta(json(R"({"quanti": 1, "compiti": []})"));
        ASSERT_FALSE(dividi("frase", c.progetti).errore);
        EXPECT_EQ(scelteInviate(*modello), c.scelte);
    }
}

TEST_F(DivisoreAppleProva, namesWhyTheModelCannotBeUsed)
{
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    // State and language are crossed with the sentence the user sees, where nullopt means usable.
    // nonRaggiungibile and altro share one sentence.
    const struct {
        Disponibilita stato;
        bool italianoCapito;
        std::optional<QString> motivo;
    } casi[] = {
        {Disponibilita::si(), true, std::nullopt},
        {Disponibilita::si(), false, "Il modello di linguaggio non capisce l'italiano."},
        {Disponibilita::no(MotivoIndisponibilita::dispositivoNonIdoneo), true,
         "Questo computer non può usare il modello di linguaggio."},
        {Disponibilita::no(MotivoIndisponibilita::nonAttivato), true,
         "Il modello di linguaggio è spento: indica un server locale nella sezione [linguaggio] del file di "
         "configurazione (lo spiega il README)."},
        {Disponibilita::no(MotivoIndisponibilita::modelloNonPronto), true,
         "Il modello di linguaggio non è ancora pronto (il server lo sta caricando). Riprova più tardi."},
        {Disponibilita::no(MotivoIndisponibilita::nonRaggiungibile), true,
         "Il modello di linguaggio non è disponibile in questo momento."},
        {Disponibilita::no(MotivoIndisponibilita::altro), true,
         "Il modello di linguaggio non è disponibile in questo momento."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.motivo.value_or("available").toStdString());
        // A new model for each case, so that the list of languages it was asked about starts
        // empty.
        auto nuovo = std::make_shared<ModelloScriptato>();
        nuovo->impostaDisponibilita(c.stato);
        nuovo->impostaLocaleSupportato(c.italianoCapito);
        DivisoreApple::usaModello(nuovo);
        EXPECT_EQ(DivisoreApple::motivoNonDisponibile(), c.motivo);
        EXPECT_EQ(DivisoreApple::disponibile(), !c.motivo);
        // Italian is asked about twice, once by motivoNonDisponibile() and once by disponibile().
        // When the model is unavailable the language is not asked about at all, since the state
        // already gives the reason.
        const QList<QLocale> chiesti = c.stato.disponibile() ? QList<QLocale>{italiano, italiano} : QList<QLocale>{};
        EXPECT_EQ(nuovo->localiChiesti(), chiesti);
    }
}

TEST_F(DivisoreAppleProva, anUnusableModelIsNeverAsked)
{
    modello->impostaDisponibilita(Disponibilita::no(MotivoIndisponibilita::nonAttivato));
    const auto esito = dividi("frase");
    const auto errore = erroreDi(esito.errore);
    ASSERT_TRUE(errore);
    EXPECT_EQ(*errore,
              ErroreDivisore::nonDisponibile("Il modello di linguaggio è spento: indica un server locale nella sezione "
                                             "[linguaggio] del file di configurazione (lo spiega il README)."));
    // what() carries the case name and the quoted sentence, for logs, while messaggio() gives only
    // the sentence for the user.
    EXPECT_EQ(QString::fromUtf8(errore->what()), "ErroreDivisore.nonDisponibile(\"" + errore->descrizione() + "\")");
    EXPECT_EQ(DivisoreApple::messaggio(esito.errore), errore->descrizione());
    // The refusal comes before any session is created, so nothing of the sentence reaches the
    // model.
    EXPECT_EQ(modello->sessioniCreate(), 0);

    // Having no model at all ends in the same case as a model that is switched off.
    DivisoreApple::usaModello(nullptr);
    EXPECT_EQ(erroreDi(dividi("frase").errore)->caso(), ErroreDivisore::Caso::nonDisponibile);
}

TEST_F(DivisoreAppleProva, aFailedAnswerBecomesTheUsersSentenceAndIsLogged)
{
    // Five causes have a sentence of their own; the other five fall back to this one, which tells
    // the user to split the sentence by hand.
    const QString generico = "Il modello di linguaggio non è riuscito a dividere la frase: dividila a mano.";
    const struct {
        CasoErrore caso;
        QString testo;
    } casi[] = {
        {CasoErrore::contestoTroppoLungo,
         "La frase è troppo lunga per il modello di linguaggio: dividila in frasi più corte."},
        {CasoErrore::modelloNonPronto, "Il modello di linguaggio non è pronto. Riprova più tardi."},
        {CasoErrore::rifiuto, "Il modello di linguaggio non ha voluto dividere questa frase."},
        {CasoErrore::linguaNonSupportata, "Il modello di linguaggio non capisce la lingua di questa frase."},
        {CasoErrore::occupato, "Il modello di linguaggio è occupato. Riprova tra poco."},
        {CasoErrore::nonDisponibile, generico},
        {CasoErrore::rispostaMalformata, generico},
        {CasoErrore::nonRaggiungibile, generico},
        {CasoErrore::tempoScaduto, generico},
        {CasoErrore::altro, generico},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        modello->aggiungiErrore(ErroreGenerazione(c.caso, "descrizione del server"));
        // Created anew in each round, so exactly one log line is expected per failure.
        sistema::CatturaRegistro registro;
        const auto errore = erroreDi(dividi("frase segreta").errore);
        ASSERT_TRUE(errore);
        EXPECT_EQ(*errore, ErroreDivisore::modello(c.testo));
        // Comparing the whole entry also proves that the user's sentence, "frase segreta", stays
        // out of the log: only the server's description is written.
        EXPECT_EQ(registro.voci(),
                  QList<sistema::Voce>(
                      {{"it.tembrix.Zelbrani.AI", QtCriticalMsg, "Divisione non riuscita: descrizione del server"}}));
    }
    EXPECT_EQ(DivisoreApple::erroreGenerico(), generico);
}

TEST_F(DivisoreAppleProva, anAnswerThatCannotBeReadFailsWholeWithTheGenericSentence)
{
    // The second task lacks "tempo", which the schema requires. The first one is well formed, yet
    // it is not returned either: the answer counts as a whole or not at all.
    modello->aggiungiRisposta(json(R"({"quanti": 2, "compiti": [
        {"titolo": "Spedire il pacco", "tempo": "lunedì", "progetto": "nessuno"},
        {"titolo": "Stampare", "progetto": "nessuno"}]})"));
    sistema::CatturaRegistro registro;
    const auto errore = erroreDi(dividi("frase").errore);
    ASSERT_TRUE(errore);
    EXPECT_EQ(*errore, ErroreDivisore::modello(DivisoreApple::erroreGenerico()));
    ASSERT_EQ(registro.voci().size(), 1);
    // Only the beginning is fixed, because the rest depends on how reading the answer failed.
    // Whatever it says, it must not repeat the user's sentence.
    EXPECT_TRUE(registro.voci()[0].messaggio.startsWith("Divisione non riuscita: "));
    EXPECT_FALSE(registro.voci()[0].messaggio.contains("frase"));
}

TEST_F(DivisoreAppleProva, aCancelledCallEndsAsCancelledWithoutALogLine)
{
    // First the model itself reports a cancellation; further down the caller cancels a request
    // that is under way.
    modello->aggiungiAnnullamento();
    sistema::CatturaRegistro registro;
    EXPECT_TRUE(dividi("frase").annullato());

    // Makes the model hold its answer, so that the second call stays pending until it is
    // cancelled.
    modello->trattieni();
    auto annullamento = Annullamento::nuovo();
    // Started without waiting for it, unlike in dividi(), because the test has to act while the
    // call is running.
    auto compito = catturando(divisore.dividi("frase", alfaBeta, oggi, annullamento));
    // Cancelling before the request has reached the model would test a call that never started
    // rather than one in progress.
    ASSERT_TRUE(finche([&] { return modello->inAttesa() == 1; }));
    annullamento->annulla();
    EXPECT_TRUE(QCoro::waitFor(std::move(compito)).annullato());
    // The capture has been open since before the first call, so this covers both ways of
    // cancelling.
    EXPECT_TRUE(registro.voci().isEmpty());
}

TEST_F(DivisoreAppleProva, returnsThePiecesOfTheAnswerCleanedUp)
{
    // Four tasks against a declared three: the third repeats the first with other capitals and a
    // double space. It is dropped before any count could cut the list, since "Chiamare Paolo", the
    // fourth, survives.
    modello->aggiungiRisposta(json(R"({"quanti": 3, "compiti": [
        {"titolo": "Spedire il pacco", "tempo": " entro lunedì ", "progetto": "AL"},
        {"titolo": "Stampare l'etichetta", "tempo": "nessuno", "progetto": "AL", "primaDi": 1},
        {"titolo": "spedire  il PACCO", "tempo": "nessuno", "progetto": "AL"},
        {"titolo": "Chiamare Paolo", "tempo": "nessuno", "progetto": "Beta"}]})"));
    const auto esito = dividi("per AL entro lunedì devo spedire il pacco, prima però stampare l'etichetta, e "
                              "chiamare Paolo");
    ASSERT_TRUE(esito.valore);
    // " entro lunedì " loses its outer spaces and "nessuno" becomes an empty value. primaDi counts
    // from 1 in the answer and from 0 in the result, so 1 turns into 0, the place of "Spedire il
    // pacco". The last task comes back with no project: the model said Beta, which the sentence
    // never names, while AL is in it.
    EXPECT_EQ(*esito.valore,
              (std::vector<PezzoFrase>{{"Spedire il pacco", "AL", "entro lunedì", std::nullopt},
                                       {"Stampare l'etichetta", "AL", std::nullopt, 0},
                                       {"Chiamare Paolo", std::nullopt, std::nullopt, std::nullopt}}));
}

} // namespace
