/*
 * Runs the split queue against a fake HTTP server, from probe to stored state. A request travels
 * from the dispatcher through DivisoreApple and ModelloServerLocale to the handler in the fixture,
 * which answers from two members the tests change: whether the model is ready and what it says.
 * The first test follows entries that wait for the model to become ready, the second checks how
 * odd answers end up as proposals or errors.
 */
#include "ModelloDiProva.h"

#include "Piattaforma/Linguaggio/ModelloServerLocale.h"
#include "Supporto/ArchivioProva.h"
#include "Supporto/ServerProva.h"
#include "ZelbraniKit/AI/CodaDaSmistare.h"
#include "ZelbraniKit/AI/Smistatore.h"

using namespace linguaggio;

namespace {

const QString nessunTask = "L'AI non ha trovato task in questa frase: dividila a mano.";
const QByteArray luca = R"({"titolo":"Chiamare Luca","tempo":"nessuno","progetto":"nessuno"})";

StatoDivisione pronta(const QString& titolo)
{
    return StatoDivisione::pronta({{titolo, std::nullopt, std::nullopt, false, {}}});
}

// Wraps the answer as a chat completion. The task list travels as a string inside the outer JSON,
// so even text that is no JSON, such as "ecco i task", gives a valid envelope and fails later,
// when the answer is read.
QByteArray completamento(const QByteArray& contenuto)
{
    const QJsonObject messaggio{{"role", "assistant"}, {"content", QString::fromUtf8(contenuto)}};
    const QJsonObject scelta{{"index", 0}, {"message", messaggio}, {"finish_reason", "stop"}};
    return QJsonDocument(QJsonObject{{"choices", QJsonArray{scelta}}}).toJson();
}

ImpostazioniServer impostazioni(const QUrl& indirizzo)
{
    ImpostazioniServer i;
    i.indirizzo = indirizzo;
    i.modello = QStringLiteral("prova");
    return i;
}

// The split queue over a model served on loopback, as the process's model. The server says
// it is loading its model until `pronto`, and answers every question with `risposta`.
class SmistatoreServer : public ArchivioProva {
protected:
    SmistatoreServer() { DivisoreApple::usaModello(modello); }
    ~SmistatoreServer() override { DivisoreApple::usaModello(nullptr); }

    RispostaProva rispondi(const RichiestaRicevuta& richiesta) const
    {
        if (richiesta.percorso != "/v1/models")
            return RispostaProva::di(200, completamento(risposta));
        if (pronto)
            return RispostaProva::di(200, R"({"object":"list","data":[{"id":"prova"}]})");
        return RispostaProva::di(503, R"({"error":{"message":"Loading model","type":"unavailable_error"}})");
    }

    // Probes the server now, as the model's own timer does.
    Disponibilita verifica(bool prontoOra)
    {
        pronto = prontoOra;
        // A probe that yields no value becomes an unavailability with its own reason, so the
        // assertions fail instead of reading an empty optional.
        return attendi(modello->verifica()).valore.value_or(Disponibilita::no(MotivoIndisponibilita::altro));
    }

    bool finisce()
    {
        bool fatto = false;
        // Context of the connection, declared after the flag and so destroyed before it: if the
        // wait ends early, a late finish no longer calls a lambda that refers to a dead local.
        QObject guardia;
        QCoro::connect(smistatore->finito(), &guardia, [&] { fatto = true; });
        return finche([&] { return fatto; });
    }

    qsizetype domande() const { return server.ricevuteSu("/v1/chat/completions").size(); }

    // True once a state exists and is no longer in progress, whether it holds proposals or an
    // error; a missing state keeps it waiting.
    bool diviso(const QUuid& chiave) const
    {
        return finche([&] {
            const auto s = smistatore->stato(chiave);
            return s && s->caso != StatoDivisione::Caso::inCorso;
        });
    }

    // The order of these members matters: the handler reads the first two, the model needs the
    // server's address, and the queue needs the dispatcher.
    bool pronto = false;
    QByteArray risposta = R"({"quanti":1,"compiti":[)" + luca + "]}";
    ServerProva server{[this](const RichiestaRicevuta& r) { return rispondi(r); }};
    std::shared_ptr<ModelloServerLocale> modello =
        std::make_shared<ModelloServerLocale>(impostazioni(server.indirizzo()));
    std::shared_ptr<Smistatore> smistatore = Smistatore::crea(std::make_shared<DivisoreApple>([] { return roma(); }),
                                                              Smistatore::motivoPredefinito(), [] { return roma(); });
    std::shared_ptr<CodaDaSmistare> coda = std::make_shared<CodaDaSmistare>(smistatore);
};

TEST_F(SmistatoreServer, theInboxAtLaunchIsSplitOnceTheModelIsReady)
{
    const auto prima = voce("chiamare Luca", adesso.addDays(-1));
    salva();
    archivio.aggiungiOsservatore(coda);
    coda->accoda(archivio);
    ASSERT_EQ(verifica(false), Disponibilita::no(MotivoIndisponibilita::modelloNonPronto));
    EXPECT_FALSE(smistatore->stato(prima->id));

    ASSERT_TRUE(verifica(true).disponibile());
    ASSERT_TRUE(diviso(prima->id));
    EXPECT_EQ(smistatore->stato(prima->id), pronta("Chiamare Luca"));
    EXPECT_EQ(domande(), 1);

    // Ready again after a pause: what was captured meanwhile is split, the rest only once.
    ASSERT_FALSE(verifica(false).disponibile());
    // Captured while the server is loading, so it stays without a state until the next successful
    // probe.
    const auto dopo = voce("chiamare Luca di nuovo", adesso);
    salva();
    EXPECT_FALSE(smistatore->stato(dopo->id));
    ASSERT_TRUE(verifica(true).disponibile());
    ASSERT_TRUE(diviso(dopo->id));
    EXPECT_EQ(smistatore->stato(dopo->id), pronta("Chiamare Luca"));
    // One more save with nothing new must not ask again: the total stays at two questions, one for
    // each entry.
    salva();
    ASSERT_TRUE(finisce());
    EXPECT_EQ(domande(), 2);
}

TEST_F(SmistatoreServer, anAnswerIsReadAsTheSplitReadsItNotRefusedByTheSchema)
{
    ASSERT_TRUE(verifica(true).disponibile());
    // An empty list is a readable answer with nothing in it and gets its own message; a missing
    // list, a numeric title or plain prose gives the generic error. A count of 0 or "uno" does not
    // stop the task from being read.
    const struct {
        const char* caso;
        QByteArray risposta;
        StatoDivisione atteso;
    } casi[] = {
        {"no tasks", R"({"quanti":1,"compiti":[]})", StatoDivisione::errore(nessunTask)},
        {"no tasks and no count", R"({"compiti":[]})", StatoDivisione::errore(nessunTask)},
        {"a count out of range", R"({"quanti":0,"compiti":[)" + luca + "]}", pronta("Chiamare Luca")},
        {"a count that is no number", R"({"quanti":"uno","compiti":[)" + luca + "]}", pronta("Chiamare Luca")},
        {"a project off the list",
         R"({"quanti":1,"compiti":[{"titolo":"Chiamare Luca","tempo":"nessuno","progetto":"Gamma"}]})",
         pronta("Chiamare Luca")},
        {"no task list", R"({"quanti":1})", StatoDivisione::errore(DivisoreApple::erroreGenerico())},
        {"a title that is no text", R"({"quanti":1,"compiti":[{"titolo":3,"tempo":"nessuno","progetto":"nessuno"}]})",
         StatoDivisione::errore(DivisoreApple::erroreGenerico())},
        {"no JSON", "ecco i task", StatoDivisione::errore(DivisoreApple::erroreGenerico())},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        risposta = c.risposta;
        // A fresh key, since the finished state of an earlier case would end the wait at once.
        const QUuid chiave = QUuid::createUuid();
        smistatore->dividi("chiamare Luca", chiave, {}, adesso, std::nullopt, false, false);
        ASSERT_TRUE(diviso(chiave));
        EXPECT_EQ(smistatore->stato(chiave), c.atteso);
    }
}

} // namespace
