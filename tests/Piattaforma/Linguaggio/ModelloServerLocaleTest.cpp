/*
 * Runs the local server model against a small HTTP server inside the test process. The helpers
 * build the answers of that server and the settings pointing to it; a question then goes through a
 * session, and the tests look at the request that arrived, at the typed result and at the
 * availability the model reports afterwards. Two tables map server replies to errors and probe
 * replies to availability. The remaining tests cover time limits, cancellation, redirects,
 * addresses and object lifetimes. Everything runs on one event loop, so a test must keep it
 * turning while it waits.
 */
#include "Attesa.h"
#include "Supporto/ServerProva.h"

#include "Piattaforma/Linguaggio/ModelloServerLocale.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace linguaggio;
using namespace std::chrono_literals;

namespace {

const QString istruzioni = QStringLiteral("Rispondi in breve.");
// The quotation marks are outside ASCII, so the comparison with the received prompt also covers
// its encoding.
const QString prompt = QStringLiteral("Frase: comprare il pane «domani»");

// Voce is passed as a separate definition and used by reference inside the list. The limits matter
// to the cases below: quante runs from 1 to 3, voci holds 1 to 3 items, and numero is optional.
SchemaGenerazione schemaProva()
{
    Schema voce =
        Schema::oggetto("Voce", {{"titolo", "Il titolo", Schema::testo()}, {"numero", {}, Schema::intero(), true}});
    return SchemaGenerazione(Schema::oggetto("Lista",
                                             {{"quante", {}, Schema::intero(1, 3)},
                                              {"voci", {}, Schema::elenco(Schema::riferimento("Voce"), 1, 3)}}),
                             {voce});
}

// Leaves out numero, and must be accepted all the same.
const QByteArray rispostaValida = R"({"quante":1,"voci":[{"titolo":"Comprare il pane"}]})";

// Wraps the content in the shape of a chat completion. The content is a JSON value rather than a
// string so that a case can send null.
QByteArray completamento(const QJsonValue& contenuto, const char* fine = "stop")
{
    QJsonObject messaggio{{"role", "assistant"}, {"content", contenuto}};
    QJsonObject scelta{{"index", 0}, {"message", messaggio}, {"finish_reason", fine}};
    return QJsonDocument(QJsonObject{{"choices", QJsonArray{scelta}}}).toJson();
}

RispostaProva valida()
{
    return RispostaProva::di(200, completamento(QString::fromUtf8(rispostaValida)));
}

RispostaProva modelli()
{
    return RispostaProva::di(200, R"({"object":"list","data":[{"id":"prova"}]})");
}

// The server answers the probe with a model list and every completion with `completamenti`.
ServerProva::Gestore gestore(std::function<RispostaProva()> completamenti)
{
    return [completamenti](const RichiestaRicevuta& r) {
        return r.percorso == "/v1/models" ? modelli() : completamenti();
    };
}

// Leaves the time limit and the probe interval at their defaults; the tests that depend on them
// set their own values.
ImpostazioniServer impostazioni(const QUrl& indirizzo)
{
    ImpostazioniServer i;
    i.indirizzo = indirizzo;
    i.modello = QStringLiteral("prova");
    return i;
}

// Waits for the end before returning, so the local session lives as long as the question.
Esito<ContenutoGenerato> chiedi(ModelloServerLocale& modello, bool schemaNelPrompt = true,
                                std::shared_ptr<Annullamento> annullamento = Annullamento::nuovo())
{
    auto sessione = modello.nuovaSessione(istruzioni);
    return attendi(sessione->rispondi({prompt, schemaProva(), schemaNelPrompt}, annullamento));
}

TEST(ModelloServerLocale, asksForASchemaConstrainedGreedyAnswer)
{
    ServerProva server(gestore([] { return valida(); }));
    ModelloServerLocale modello(impostazioni(server.indirizzo()));

    const auto esito = chiedi(modello);
    ASSERT_TRUE(esito.valore);
    EXPECT_EQ(esito.valore->intero("quante"), 1);
    EXPECT_EQ(esito.valore->elenco("voci").at(0).testo("titolo"), "Comprare il pane");
    // No probe was requested explicitly: a successful answer is enough for the model to report
    // itself available.
    EXPECT_TRUE(modello.disponibilita().disponibile());

    const auto inviate = server.ricevuteSu("/v1/chat/completions");
    ASSERT_EQ(inviate.size(), 1);
    EXPECT_EQ(inviate[0].metodo, "POST");
    const QByteArray schema = schemaProva().jsonSchema().testo();
    const QJsonObject corpo = QJsonDocument::fromJson(inviate[0].corpo).object();
    EXPECT_EQ(corpo.value("model").toString(), "prova");
    // The fallback of -1 makes a missing field fail, where the usual default of 0 would look like
    // the expected value. The fallback of true for stream on the next line does the same.
    EXPECT_EQ(corpo.value("temperature").toDouble(-1), 0.0);
    EXPECT_EQ(corpo.value("stream").toBool(true), false);
    const QJsonArray messaggi = corpo.value("messages").toArray();
    ASSERT_EQ(messaggi.size(), 2);
    // The extra parentheses keep the commas inside the braces from being read as macro arguments.
    EXPECT_EQ(messaggi[0].toObject(), (QJsonObject{{"role", "system"}, {"content", istruzioni}}));
    EXPECT_EQ(messaggi[1].toObject().value("role").toString(), "user");
    EXPECT_EQ(messaggi[1].toObject().value("content").toString(),
              prompt + "\n\nRispondi con JSON conforme a questo schema:\n" + QString::fromUtf8(schema));
    const QJsonObject formato = corpo.value("response_format").toObject();
    EXPECT_EQ(formato.value("type").toString(), "json_schema");
    const QJsonObject jsonSchema = formato.value("json_schema").toObject();
    EXPECT_EQ(jsonSchema.value("name").toString(), "Lista");
    EXPECT_TRUE(jsonSchema.value("strict").toBool());
    EXPECT_EQ(jsonSchema.value("schema").toObject(), QJsonDocument::fromJson(schema).object());
    // The model generates properties in the order it reads them.
    EXPECT_TRUE(inviate[0].corpo.contains(R"("properties":{"quante":)"));
}

// Only the prompt changes when the schema is kept out of it. The schema still travels in
// response_format, so the answer stays constrained.
TEST(ModelloServerLocale, leavesThePromptAloneWhenTheSchemaStaysOutOfIt)
{
    ServerProva server(gestore([] { return valida(); }));
    ModelloServerLocale modello(impostazioni(server.indirizzo()));

    ASSERT_TRUE(chiedi(modello, false).valore);
    const QJsonObject corpo = QJsonDocument::fromJson(server.ricevuteSu("/v1/chat/completions").at(0).corpo).object();
    EXPECT_EQ(corpo.value("messages").toArray().at(1).toObject().value("content").toString(), prompt);
    EXPECT_TRUE(corpo.value("response_format").isObject());
}

TEST(ModelloServerLocale, takesAnAnswerOutsideTheSchemaOnlyWhenTheQuestionSaysSo)
{
    // Breaks the schema twice: 9 is above the maximum of 3, and the empty list is below the
    // minimum of one item.
    const QByteArray fuori = R"({"quante":9,"voci":[]})";
    QByteArray contenuto = fuori;
    // Captures the content by reference, so the assignment near the end of the test changes what
    // the server sends next.
    ServerProva server(gestore([&] { return RispostaProva::di(200, completamento(QString::fromUtf8(contenuto))); }));
    ModelloServerLocale modello(impostazioni(server.indirizzo()));
    const auto chiedendo = [&](bool rifiuta) {
        return attendi(
            modello.nuovaSessione(istruzioni)->rispondi({prompt, schemaProva(), true, rifiuta}, Annullamento::nuovo()));
    };

    EXPECT_EQ(chiedendo(true).caso(), CasoErrore::rispostaMalformata);
    const auto preso = chiedendo(false);
    ASSERT_TRUE(preso.valore);
    EXPECT_EQ(preso.valore->valore(), QJsonDocument::fromJson(fuori).object());
    const auto inviate = server.ricevuteSu("/v1/chat/completions");
    ASSERT_EQ(inviate.size(), 2);
    // The choice to accept such an answer is applied after it arrives. It does not alter the
    // request, so the two bodies are identical byte by byte.
    EXPECT_EQ(inviate[0].corpo, inviate[1].corpo);

    // Plain text is still refused with the check turned off: the answer has to be JSON even when
    // it may ignore the schema.
    contenuto = "ecco i task: ...";
    EXPECT_EQ(chiedendo(false).caso(), CasoErrore::rispostaMalformata);
}

// The address already ends in /v1/, with a trailing slash. The request must still arrive at
// /v1/chat/completions, with the version neither repeated nor preceded by a double slash.
TEST(ModelloServerLocale, acceptsAnAddressThatAlreadyEndsInTheApiVersion)
{
    ServerProva server(gestore([] { return valida(); }));
    ModelloServerLocale modello(impostazioni(QUrl(server.indirizzo().toString() + "/v1/")));

    EXPECT_TRUE(chiedi(modello).valore);
    EXPECT_EQ(server.ricevuteSu("/v1/chat/completions").size(), 1);
}

struct CasoFallimento {
    const char* nome;
    int stato;
    QByteArray corpo;
    CasoErrore atteso;
    // Availability expected after the failure. Most errors concern a single question and leave the
    // model available, so that is the default.
    Disponibilita dopo = Disponibilita::si();
};

class FallimentoServer : public ::testing::TestWithParam<CasoFallimento> { };

TEST_P(FallimentoServer, becomesATypedError)
{
    const CasoFallimento caso = GetParam();
    ServerProva server(gestore([caso] { return RispostaProva::di(caso.stato, caso.corpo); }));
    ModelloServerLocale modello(impostazioni(server.indirizzo()));
    // Starts from a known available state. Without it, the final check could not tell a state left
    // untouched from one that had not been established yet.
    ASSERT_TRUE(attendi(modello.verifica()).valore->disponibile());

    const auto esito = chiedi(modello);
    EXPECT_FALSE(esito.valore);
    EXPECT_EQ(esito.caso(), caso.atteso);
    EXPECT_EQ(modello.disponibilita(), caso.dopo);
}

// Builds an error body with the details in an object. Servers may also send the error as a plain
// string, which the table covers with literal bodies.
QByteArray errore(const char* messaggio, const char* tipo = "")
{
    return QJsonDocument(QJsonObject{{"error", QJsonObject{{"message", messaggio}, {"type", tipo}}}}).toJson();
}

// A 503 is split by its body: a loading model is not ready and changes the availability, while a
// lack of free slots only means busy. Context overflow is recognised from either the type or the
// code of the error. An answer cut off with finish reason length counts as too long, although its
// partial JSON would also be malformed, and a filter or refusal takes precedence over the null
// content. The enorme case is a valid answer followed by 2 << 20 = 2,097,152 spaces; JSON allows
// trailing spaces, so what makes it fail is its size.
INSTANTIATE_TEST_SUITE_P(
    Risposte, FallimentoServer,
    ::testing::Values(
        CasoFallimento{"caricamento", 503, errore("Loading model", "unavailable_error"), CasoErrore::modelloNonPronto,
                       Disponibilita::no(MotivoIndisponibilita::modelloNonPronto)},
        CasoFallimento{"senzaPostiLiberi", 503, errore("no slot available"), CasoErrore::occupato},
        CasoFallimento{"troppeRichieste", 429, R"({"error":"rate limited"})", CasoErrore::occupato},
        CasoFallimento{
            "contesto", 400,
            errore("the request exceeds the available context size, try increasing it", "exceed_context_size_error"),
            CasoErrore::contestoTroppoLungo},
        CasoFallimento{"contestoOpenAI", 400, R"({"error":{"message":"too long","code":"context_length_exceeded"}})",
                       CasoErrore::contestoTroppoLungo},
        CasoFallimento{"altraRichiestaSbagliata", 400, errore("invalid schema"), CasoErrore::altro},
        CasoFallimento{"modelloSconosciuto", 404, errore("model 'prova' not found"), CasoErrore::altro},
        CasoFallimento{"guasto", 500, "", CasoErrore::altro},
        CasoFallimento{"nonJson", 200, "<html>", CasoErrore::rispostaMalformata},
        CasoFallimento{"senzaScelte", 200, R"({"choices":[]})", CasoErrore::rispostaMalformata},
        CasoFallimento{"senzaTesto", 200, completamento(QJsonValue()), CasoErrore::rispostaMalformata},
        CasoFallimento{"testoNonJson", 200, completamento("ecco i task: ..."), CasoErrore::rispostaMalformata},
        CasoFallimento{"dueValori", 200, completamento("1, 2"), CasoErrore::rispostaMalformata},
        CasoFallimento{"fuoriSchema", 200, completamento(R"({"quante":9,"voci":[{"titolo":"a"}]})"),
                       CasoErrore::rispostaMalformata},
        CasoFallimento{"troncata", 200, completamento(R"({"quante":1,"vo)", "length"), CasoErrore::contestoTroppoLungo},
        CasoFallimento{"filtrata", 200, completamento(QJsonValue(), "content_filter"), CasoErrore::rifiuto},
        CasoFallimento{"rifiutata", 200,
                       R"({"choices":[{"message":{"content":null,"refusal":"no"},"finish_reason":"stop"}]})",
                       CasoErrore::rifiuto},
        CasoFallimento{"enorme", 200, completamento(QString::fromUtf8(rispostaValida)) + QByteArray(2 << 20, ' '),
                       CasoErrore::rispostaMalformata}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// A 307 asks the client to repeat the same POST, body included, at the new address, so following
// it would hand the prompt to another server. The second server would give a valid answer, which
// makes a followed redirect visible both in the result and in its list of requests.
TEST(ModelloServerLocale, neverFollowsARedirect)
{
    ServerProva altrove(gestore([] { return valida(); }));
    const QByteArray destinazione = altrove.indirizzo().toString().toUtf8() + "/v1/chat/completions";
    ServerProva server(
        gestore([destinazione] { return RispostaProva::di(307, "", "Location: " + destinazione + "\r\n"); }));
    ModelloServerLocale modello(impostazioni(server.indirizzo()));

    EXPECT_EQ(chiedi(modello).caso(), CasoErrore::altro);
    EXPECT_TRUE(altrove.ricevuteSu("/v1/chat/completions").isEmpty());
}

// The server is local to this function, so by the time the caller uses the address nothing is
// listening on it.
QUrl indirizzoChiuso()
{
    ServerProva chiuso([](const RichiestaRicevuta&) { return RispostaProva{}; });
    return chiuso.indirizzo();
}

// The failed question itself updates the availability; the test requests no separate probe.
TEST(ModelloServerLocale, aServerThatIsNotThereIsNotReachable)
{
    ModelloServerLocale modello(impostazioni(indirizzoChiuso()));

    EXPECT_EQ(chiedi(modello).caso(), CasoErrore::nonRaggiungibile);
    EXPECT_EQ(modello.disponibilita(), Disponibilita::no(MotivoIndisponibilita::nonRaggiungibile));
}

TEST(ModelloServerLocale, aSlowAnswerTimesOutAndTheNextRequestIsServed)
{
    int chiamate = 0;
    // The counter advances only for completions, since the probe is answered elsewhere. The first
    // question therefore gets silence even if a background probe arrives before it.
    ServerProva server(gestore([&chiamate] { return ++chiamate == 1 ? RispostaProva::muta() : valida(); }));
    ImpostazioniServer i = impostazioni(server.indirizzo());
    i.limiteRisposta = 300ms;
    ModelloServerLocale modello(i);

    QElapsedTimer orologio;
    orologio.start();
    EXPECT_EQ(chiedi(modello).caso(), CasoErrore::tempoScaduto);
    // Leaves wide room above the 300 ms limit for a slow machine, while still far below the
    // default limit.
    EXPECT_LT(orologio.elapsed(), 3000);
    // The expired request must also be dropped on the wire, not just forgotten by the client; the
    // server counts the connection closed on it.
    EXPECT_TRUE(finche([&] { return server.abbandonate() == 1; }));
    EXPECT_TRUE(chiedi(modello).valore);
}

TEST(ModelloServerLocale, cancellingAbortsTheRequest)
{
    ServerProva server(gestore([] { return RispostaProva::muta(); }));
    ModelloServerLocale modello(impostazioni(server.indirizzo()));
    auto sessione = modello.nuovaSessione(istruzioni);
    auto annullamento = Annullamento::nuovo();

    auto compito = catturando(sessione->rispondi({prompt, schemaProva()}, annullamento));
    // Cancelling before the request arrives would test a different path, in which the server has
    // nothing to abandon.
    ASSERT_TRUE(finche([&] { return !server.ricevuteSu("/v1/chat/completions").isEmpty(); }));
    annullamento->annulla();
    const auto esito = QCoro::waitFor(compito);

    EXPECT_TRUE(esito.annullato());
    EXPECT_TRUE(finche([&] { return server.abbandonate() == 1; }));
}

TEST(ModelloServerLocale, aCancelledTokenSendsNothing)
{
    ServerProva server(gestore([] { return valida(); }));
    ModelloServerLocale modello(impostazioni(server.indirizzo()));
    auto annullamento = Annullamento::nuovo();
    annullamento->annulla();

    EXPECT_TRUE(chiedi(modello, true, annullamento).annullato());
    // Gives a request sent by mistake the chance to reach the server before the list is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(server.ricevuteSu("/v1/chat/completions").isEmpty());
}

// One reply to the probe and the availability it must lead to.
struct CasoVerifica {
    const char* nome;
    RispostaProva risposta;
    Disponibilita attesa;
};

class VerificaServer : public ::testing::TestWithParam<CasoVerifica> { };

TEST_P(VerificaServer, probesTheModelList)
{
    const CasoVerifica caso = GetParam();
    ServerProva server([caso](const RichiestaRicevuta&) { return caso.risposta; });
    ImpostazioniServer i = impostazioni(server.indirizzo());
    // Keeps the silent case short: the probe obeys the same time limit as the answers.
    i.limiteRisposta = 300ms;
    ModelloServerLocale modello(i);

    EXPECT_EQ(attendi(modello.verifica()).valore, caso.attesa);
    // The probe both returns the state and stores it in the model, and the two must agree.
    EXPECT_EQ(modello.disponibilita(), caso.attesa);
    EXPECT_EQ(server.ricevute().at(0).metodo, "GET");
    EXPECT_EQ(server.ricevute().at(0).percorso, "/v1/models");
}

// A reply that says the model is loading is kept apart from a server without a model list, which
// gives altro. Silence counts as not reachable here, whereas a question that runs out of time
// gives tempoScaduto.
INSTANTIATE_TEST_SUITE_P(Stati, VerificaServer,
                         ::testing::Values(CasoVerifica{"pronto", modelli(), Disponibilita::si()},
                                           CasoVerifica{"caricamento", RispostaProva::di(503, errore("Loading model")),
                                                        Disponibilita::no(MotivoIndisponibilita::modelloNonPronto)},
                                           CasoVerifica{"senzaElenco", RispostaProva::di(404, ""),
                                                        Disponibilita::no(MotivoIndisponibilita::altro)},
                                           CasoVerifica{"bloccato", RispostaProva::muta(),
                                                        Disponibilita::no(MotivoIndisponibilita::nonRaggiungibile)}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// The server starts by saying that the model is loading and changes its reply when the flag is
// set, while the model probes it every 50 ms. The test does not call verifica, so the requests
// that arrive come from the model's own checks.
TEST(ModelloServerLocale, keepsItsStateFreshInTheBackground)
{
    bool pronto = false;
    ServerProva server([&pronto](const RichiestaRicevuta&) {
        return pronto ? modelli() : RispostaProva::di(503, errore("Loading model"));
    });
    ImpostazioniServer i = impostazioni(server.indirizzo());
    i.intervalloVerifica = 50ms;
    ModelloServerLocale modello(i);
    int cambi = 0;
    QObject::connect(&modello, &ModelloLinguaggio::disponibilitaCambiata, [&cambi] { ++cambi; });

    // Not checked yet: reported as not ready, without waiting for the server.
    EXPECT_EQ(modello.disponibilita(), Disponibilita::no(MotivoIndisponibilita::modelloNonPronto));
    // Two requests show that the probe repeats. Both replies confirm the state already reported,
    // so no change is signalled.
    ASSERT_TRUE(finche([&] { return server.ricevute().size() >= 2; }));
    EXPECT_EQ(cambi, 0);
    pronto = true;
    // Polls the stored state until a later probe brings the new reply. Going from not ready to
    // available is one change, hence one signal.
    EXPECT_TRUE(finche([&] { return modello.disponibilita().disponibile(); }));
    EXPECT_EQ(cambi, 1);
}

// An address elsewhere on the network is treated like a feature that is not activated, and an
// explicit probe reports the same state. A question is refused by the call itself, before any task
// exists, so the exception can be checked without awaiting.
TEST(ModelloServerLocale, refusesAnAddressOffThisComputer)
{
    ModelloServerLocale modello(impostazioni(QUrl("http://192.0.2.10:8080")));

    const Disponibilita rifiutato = Disponibilita::no(MotivoIndisponibilita::nonAttivato);
    EXPECT_EQ(modello.disponibilita(), rifiutato);
    EXPECT_EQ(attendi(modello.verifica()).valore, rifiutato);
    EXPECT_THROW(modello.nuovaSessione(istruzioni)->rispondi({prompt, schemaProva()}, Annullamento::nuovo()),
                 ErroreGenerazione);
}

TEST(ModelloServerLocale, anAnswerOutlivesItsSession)
{
    ServerProva server(gestore([] { return valida(); }));
    ModelloServerLocale modello(impostazioni(server.indirizzo()));
    auto sessione = modello.nuovaSessione(istruzioni);
    auto compito = catturando(sessione->rispondi({prompt, schemaProva()}, Annullamento::nuovo()));
    // Destroys the session while its question is pending. The task must hold on its own whatever
    // it needs to finish, so callers may drop a session as soon as they have asked; the model and
    // the server stay alive here.
    sessione.reset();

    EXPECT_TRUE(QCoro::waitFor(compito).valore);
}

} // namespace
