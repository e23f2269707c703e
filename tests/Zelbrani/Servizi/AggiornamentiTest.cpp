/*
 * Checks the update checker from its start to its outcome: when a run may check at all, how a
 * feed's answer is judged and what the user gets to see. Aggiornamenti owns a controller that must
 * be started before it can check, and records each finished check in eventi(). The answers come
 * from a small TLS server on loopback that lives in the test process, so client and server both
 * advance only while the event loop runs. Settings are kept in a temporary file and environment
 * variables are restored after use.
 */
#include "Zelbrani/Servizi/Aggiornamenti.h"

#include "Supporto/Finche.h"
#include "Zelbrani/Viste/EsitoAggiornamenti.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using sistema::aggiornamenti::Controllore;

namespace {

// Sets or clears a variable for the life of the value.
class Variabile {
public:
    // The old value is read before the new one is set. Unset and empty are kept apart because the
    // code under test treats them differently, and qgetenv alone returns an empty array for both.
    Variabile(const char* nome, const std::optional<QByteArray>& valore)
        : nome_(nome)
        , prima(qEnvironmentVariableIsSet(nome) ? std::optional(qgetenv(nome)) : std::nullopt)
    {
        imposta(valore);
    }
    ~Variabile() { imposta(prima); }

private:
    void imposta(const std::optional<QByteArray>& valore)
    {
        if (valore)
            qputenv(nome_, *valore);
        else
            qunsetenv(nome_);
    }
    const char* nome_;
    std::optional<QByteArray> prima;
};

// A feed on loopback over TLS, with a certificate made for the test and trusted by the client.
// openssl is installed with the build's packages: a feed that cannot start says why, and the
// test fails rather than skipping.
class Feed {
public:
    // risponde answers each request with corpo; tace accepts the connection and reads the request
    // but sends nothing back.
    enum class Modo { risponde, tace };

    // Makes the key and certificate, gives them to the server, adds the certificate to the
    // client's trust and only then listens. Each early return leaves pronto false and the reason
    // in problema, so a test must assert pronto before using the address.
    Feed()
    {
        const QString chiave = cartella.filePath("chiave.pem");
        const QString certificato = cartella.filePath("cert.pem");
        if (!QSslSocket::supportsSsl()) {
            problema = "Qt has no TLS backend";
            return;
        }
        // An elliptic-curve key: made in milliseconds, where an RSA one may take seconds.
        QProcess openssl;
        // -nodes leaves the key without a passphrase, so QSslKey can read it directly. The address
        // is also given as an IP alternative name, because the client checks the certificate
        // against the host in the URL, which here is an IP address.
        openssl.start("openssl",
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                       chiave, "-out", certificato, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                       "subjectAltName=IP:127.0.0.1"});
        // Also false when the program could not be started at all; errorString() then holds the
        // reason, while the standard error covers a run that failed.
        if (!openssl.waitForFinished(120'000) || openssl.exitCode() != 0) {
            problema = "openssl did not make a certificate: " + openssl.errorString().toStdString() + " "
                + openssl.readAllStandardError().toStdString();
            return;
        }
        QFile c(certificato), k(chiave);
        c.open(QIODevice::ReadOnly);
        k.open(QIODevice::ReadOnly);
        const QSslCertificate cert(&c, QSsl::Pem);
        QSslConfiguration server = QSslConfiguration::defaultConfiguration();
        server.setLocalCertificate(cert);
        server.setPrivateKey(QSslKey(&k, QSsl::Ec));
        tls.setSslConfiguration(server);
        // The default configuration applies to the whole process, and this is how the updater's
        // own requests come to accept the certificate. It starts from the current default, so
        // authorities already there are kept.
        QSslConfiguration client = QSslConfiguration::defaultConfiguration();
        client.addCaCertificate(cert);
        QSslConfiguration::setDefaultConfiguration(client);
        QObject::connect(&tls, &QTcpServer::pendingConnectionAvailable, [this] { accetta(); });
        // No port is given, so the system picks a free one; indirizzo() has a usable port only
        // after this succeeds.
        pronto = tls.listen(QHostAddress::LocalHost);
        if (!pronto)
            problema = "no TLS port on loopback";
    }

    QString indirizzo() const { return QStringLiteral("https://127.0.0.1:%1/feed.json").arg(tls.serverPort()); }

    bool pronto = false;
    std::string problema;
    // Read, like corpo, when a request arrives, so a test can change either between checks on the
    // same feed.
    Modo modo = Modo::risponde;
    QByteArray corpo = R"({"versione":"2.1"})";
    int connessioni = 0;

private:
    void accetta()
    {
        // One signal may stand for several waiting connections, so the queue is emptied until it
        // returns null.
        while (auto* presa = qobject_cast<QSslSocket*>(tls.nextPendingConnection())) {
            ++connessioni;
            QObject::connect(presa, &QSslSocket::readyRead, presa, [this, presa] {
                // In silent mode the connection stays open with no answer, which leaves the
                // client's own timeout as the way out.
                if (!presa->readAll().contains("\r\n\r\n") || modo == Modo::tace)
                    return;
                presa->write(
                    "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                    + QByteArray::number(corpo.size()) + "\r\n\r\n" + corpo);
                // Qt sends what is still in the write buffer before it closes, so the body is not
                // cut off.
                presa->disconnectFromHost();
            });
        }
    }

    QTemporaryDir cartella;
    QSslServer tls;
};

class AggiornamentiTest : public ::testing::Test {
protected:
    std::shared_ptr<QSettings> impostazioni()
    {
        // Each call makes a new object on the same file, so within one test the values carry over
        // from one call to the next.
        return std::make_shared<QSettings>(cartella.filePath("impostazioni.ini"), QSettings::IniFormat);
    }
    // Started, ready to check, with the feed address given.
    std::unique_ptr<Aggiornamenti> pronti(const QString& feed, std::chrono::milliseconds attesa = 5s)
    {
        auto i = impostazioni();
        // An empty address writes nothing and leaves a feed set earlier in the same test in force.
        // A table that wants the no-feed case must therefore put it first.
        if (!feed.isEmpty())
            i->setValue(Controllore::chiaveFeed, feed);
        // Automatic checks are off so that the only check counted is the one the test asks for.
        i->setValue(Controllore::chiaveAutomatici, "false");
        auto a = std::make_unique<Aggiornamenti>(i, attesa);
        a->controller().avvia();
        return a;
    }
    // Waits in up to five rounds for a check to end, then wants exactly one. A second finished
    // check also gives false, so use a new Aggiornamenti for each check.
    static bool finito(Aggiornamenti& a)
    {
        for (int volte = 0; volte < 5 && a.eventi().terminati == 0; ++volte)
            finche([&] { return a.eventi().terminati > 0; });
        return a.eventi().terminati == 1;
    }

    QTemporaryDir cartella;
};

} // namespace

TEST(AggiornamentiAttivo, EnvironmentAndCommandLine)
{
    const struct {
        std::optional<QByteArray> xctest;
        std::optional<QByteArray> prova;
        QStringList argomenti;
        bool attivo;
    } casi[] = {
        {std::nullopt, std::nullopt, {"kolva"}, true},
        {std::nullopt, std::nullopt, {"kolva", "--dati-prova"}, false},
        {std::nullopt, "", {"kolva", "--dati-prova"}, true},
        {std::nullopt, "1", {"kolva"}, true},
        {"", "1", {"kolva"}, false},
        {"x", std::nullopt, {"kolva"}, false},
        {std::nullopt, std::nullopt, {"kolva", "--dati-prova=1"}, true},
    };
    // XCTestConfigurationFilePath turns updates off as soon as it is set, even if empty, and wins
    // over the other variable. The exact argument --dati-prova also turns them off, unless
    // KOLVA_PROVA_AGGIORNAMENTI is set, again even if empty; --dati-prova=1 is a different
    // argument and has no effect.
    for (const auto& caso : casi) {
        // Both are restored at the end of each turn, so no case inherits the values of the one
        // before.
        Variabile xctest("XCTestConfigurationFilePath", caso.xctest);
        Variabile prova("KOLVA_PROVA_AGGIORNAMENTI", caso.prova);
        EXPECT_EQ(Aggiornamenti::attivo(caso.argomenti), caso.attivo) << caso.argomenti.join(' ').toStdString();
    }
}

TEST_F(AggiornamentiTest, CreatedStoppedAndStartedAfterTheDelay)
{
    // Both variables are fixed so that the result does not depend on the environment the tests are
    // launched from.
    Variabile xctest("XCTestConfigurationFilePath", std::nullopt);
    Variabile prova("KOLVA_PROVA_AGGIORNAMENTI", "1");
    Aggiornamenti aggiornamenti(impostazioni());
    QSignalSpy puo(&aggiornamenti, &Aggiornamenti::puoControllareCambiato);
    EXPECT_FALSE(aggiornamenti.puoControllare());
    EXPECT_EQ(aggiornamenti.eventi().esito, "nessun controllo");
    EXPECT_TRUE(aggiornamenti.controller().controlliAutomatici()) << "on by default";

    aggiornamenti.controllaAllApertura(50ms);
    // The call only schedules the start: nothing has changed until the delay is over and the event
    // loop runs.
    EXPECT_FALSE(aggiornamenti.puoControllare());
    // No feed set: the background check ends at once, without a connection.
    ASSERT_TRUE(finito(aggiornamenti));
    EXPECT_EQ(aggiornamenti.eventi().esito, "non riuscito, in silenzio (Aggiornamenti 1)");
    EXPECT_TRUE(aggiornamenti.puoControllare());
    // The value goes true when the controller starts, false while it checks and true again at the
    // end.
    EXPECT_EQ(puo.count(), 3) << "started, checking, done";
}

TEST_F(AggiornamentiTest, InactiveRunOrAutomaticChecksOff)
{
    {
        Variabile xctest("XCTestConfigurationFilePath", "1");
        Variabile prova("KOLVA_PROVA_AGGIORNAMENTI", "1");
        Aggiornamenti spento(impostazioni());
        spento.controllaAllApertura(0ms);
        // Lets the event loop run, so that a start scheduled with no delay would have had time to
        // happen.
        QTest::qWait(50);
        EXPECT_FALSE(spento.puoControllare()) << "never started";
        EXPECT_EQ(spento.eventi().terminati, 0);
    }
    Variabile xctest("XCTestConfigurationFilePath", std::nullopt);
    Variabile prova("KOLVA_PROVA_AGGIORNAMENTI", "");
    auto i = impostazioni();
    Aggiornamenti manuale(i);
    manuale.controller().impostaControlliAutomatici(false);
    EXPECT_EQ(i->value(Controllore::chiaveAutomatici), "false");
    // With automatic checks off the controller still starts, so a check by hand is possible, but
    // no background check follows. The later wait gives an unwanted one the time to show up.
    manuale.controllaAllApertura(0ms);
    ASSERT_TRUE(finche([&] { return manuale.puoControllare(); }));
    QTest::qWait(50);
    EXPECT_EQ(manuale.eventi().terminati, 0) << "started, but no background check";
}

TEST_F(AggiornamentiTest, FoundNoneAndFailureOverTls)
{
    Feed feed;
    ASSERT_TRUE(feed.pronto) << feed.problema;
    {
        auto a = pronti(feed.indirizzo());
        a->controller().controllaInBackground();
        // Read before the event loop runs again, so the check cannot have finished yet.
        EXPECT_FALSE(a->puoControllare()) << "not during a check";
        ASSERT_TRUE(finito(*a));
        EXPECT_EQ(a->eventi().esito, "trovata la 2.1");
    }
    // A version that is not newer is no failure. Code 6 covers a body that cannot be used: extra
    // text after the version, a number instead of a string, an array, or no JSON at all. The last
    // body is well formed and offers 9.9, but is longer than rispostaMassima, so its size alone
    // gives code 5.
    const struct {
        QByteArray corpo;
        QString esito;
    } casi[] = {
        {R"({"versione":"0.1.0"})", "nessuna novità"},
        {R"({"versione":"0.0.9"})", "nessuna novità"},
        {R"({"versione":"2.1; rm -rf"})", "non riuscito, in silenzio (Aggiornamenti 6)"},
        {R"({"versione":2})", "non riuscito, in silenzio (Aggiornamenti 6)"},
        {R"([1,2])", "non riuscito, in silenzio (Aggiornamenti 6)"},
        {"non json", "non riuscito, in silenzio (Aggiornamenti 6)"},
        {R"({"versione":"9.9","x":")" + QByteArray(Controllore::rispostaMassima, 'a') + "\"}",
         "non riuscito, in silenzio (Aggiornamenti 5)"},
    };
    for (const auto& caso : casi) {
        feed.corpo = caso.corpo;
        auto a = pronti(feed.indirizzo());
        a->controller().controllaInBackground();
        ASSERT_TRUE(finito(*a));
        EXPECT_EQ(a->eventi().esito, caso.esito) << caso.corpo.left(40).toStdString();
        EXPECT_TRUE(a->puoControllare());
    }
}

TEST_F(AggiornamentiTest, ASilentFeedTimesOut)
{
    Feed feed;
    ASSERT_TRUE(feed.pronto) << feed.problema;
    feed.modo = Feed::Modo::tace;
    // A short limit in place of the usual five seconds keeps the test quick. The connection itself
    // succeeds; it is the missing answer that ends the check with code 4.
    auto a = pronti(feed.indirizzo(), 300ms);
    a->controller().controllaInBackground();
    ASSERT_TRUE(finito(*a));
    EXPECT_EQ(a->eventi().esito, "non riuscito, in silenzio (Aggiornamenti 4)");
}

TEST_F(AggiornamentiTest, NoFeedOrPlainHttpMakesNoConnection)
{
    // Listens but accepts nothing, so an attempt to connect would stay visible as a pending
    // connection.
    QTcpServer chiaro;
    ASSERT_TRUE(chiaro.listen(QHostAddress::LocalHost));
    const struct {
        QString feed;
        QString esito;
    } casi[] = {
        {"", "non riuscito, in silenzio (Aggiornamenti 1)"},
        {"   ", "non riuscito, in silenzio (Aggiornamenti 1)"},
        {QStringLiteral("http://127.0.0.1:%1/feed.json").arg(chiaro.serverPort()),
         "non riuscito, in silenzio (Aggiornamenti 2)"},
        {QStringLiteral("file:///etc/passwd"), "non riuscito, in silenzio (Aggiornamenti 2)"},
        {QStringLiteral("https:///senza-host"), "non riuscito, in silenzio (Aggiornamenti 2)"},
    };
    for (const auto& caso : casi) {
        auto a = pronti(caso.feed);
        a->controller().controllaInBackground();
        // These feeds are turned down inside the call itself, before the event loop runs: code 1
        // for an empty or blank address, code 2 for one that is not https or has no host.
        EXPECT_EQ(a->eventi().terminati, 1) << "at once";
        EXPECT_EQ(a->eventi().esito, caso.esito) << caso.feed.toStdString();
    }
    // A connection is noticed only when events are processed, so without this wait the next check
    // would pass even if one had been attempted.
    QTest::qWait(50);
    EXPECT_FALSE(chiaro.hasPendingConnections());
}

TEST_F(AggiornamentiTest, AUserCheckShowsItsOutcome)
{
    auto a = pronti({});
    // Must come before the check: with no feed the outcome arrives during the call, and the window
    // is expected right after it.
    EsitoAggiornamenti::segui(*a);
    a->controller().controllaAggiornamenti();
    QMessageBox* finestra = EsitoAggiornamenti::aperta();
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->objectName(), "aggiornamenti");
    EXPECT_EQ(finestra->text(), "Il controllo degli aggiornamenti non è riuscito.");
    EXPECT_EQ(a->eventi().esito, "non riuscito, in silenzio (Aggiornamenti 1)");
    a->controller().controllaInBackground();
    EXPECT_EQ(EsitoAggiornamenti::aperta(), finestra) << "a background check shows nothing";
    finestra->close();
    // Closing leaves the deletion to a posted event, which processing events by hand does not
    // deliver by itself here; sending that type explicitly destroys the window, and aperta() then
    // returns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(EsitoAggiornamenti::aperta(), nullptr);
}
