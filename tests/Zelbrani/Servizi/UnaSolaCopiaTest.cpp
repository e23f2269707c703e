/*
 * Checks that only one copy of the program holds the data folder and that a later copy hands its
 * links to the holder and ends. Real processes are needed, so the test binary starts itself again
 * with a role in the environment; the child reports through lines on its output and through its
 * exit code. The Copie tests cover the lock file and the handover between processes, while the
 * Presa tests speak to a RichiamoCopia listening inside the test process. Tests that play another
 * user need root and are skipped without it.
 */
#include "Zelbrani/Servizi/UnaSolaCopia.h"

#include "Piattaforma/Sistema/Registro.h"
#include "Supporto/Finche.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Set by the parent in avviaCopia or in a test, and read by the child in UnaSolaCopiaFiglio.Ruolo.
const char* variabileRuolo = "KOLVA_RUOLO_COPIA";
const char* variabileCartella = "KOLVA_CARTELLA_COPIA";
const char* variabileUrl = "KOLVA_URL_COPIA";

// Flushes after each line: stdout is a pipe here, so the text would stay in the buffer while the
// parent waits, and _exit would drop it.
void scrivi(const QByteArray& riga)
{
    std::fputs(riga.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The filter makes the child run only the Ruolo test. What follows "--" is for the role itself,
// which finds it again by looking for that mark. The environment is taken by value, so the role
// and link set here do not leak into the caller's copy.
std::unique_ptr<QProcess> avviaCopia(QProcessEnvironment ambiente, const QString& ruolo, const QString& url,
                                     const QStringList& argomenti = {})
{
    auto copia = std::make_unique<QProcess>();
    ambiente.insert(variabileRuolo, ruolo);
    ambiente.insert(variabileUrl, url);
    copia->setProcessEnvironment(ambiente);
    copia->start(QCoreApplication::applicationFilePath(),
                 QStringList{"--gtest_filter=UnaSolaCopiaFiglio.Ruolo", "--"} + argomenti);
    EXPECT_TRUE(copia->waitForStarted());
    return copia;
}

// Two copies of the program: this test binary started again in one of the roles below.
class Copie : public ::testing::Test {
protected:
    Copie()
    {
        // Copies started by one test share both folders, and so compete for the same lock and find
        // the same socket. Other tests and a running program stay out of it because the folders
        // are temporary.
        ambiente.insert("XDG_RUNTIME_DIR", runtime.path());
        ambiente.insert(variabileCartella, dati.filePath("Zelbrani"));
    }

    std::unique_ptr<QProcess> avvia(const QString& ruolo, const QString& url = {})
    {
        return avviaCopia(ambiente, ruolo, url);
    }

    // Waits up to about ten seconds, in 100 rounds of 100 ms. Output is added to letto, which the
    // caller keeps between calls, so a line that arrived together with an earlier one is still
    // found. The match is on the end of a line, so tests that need a whole line look for a leading
    // newline as well.
    static bool aspettaRiga(QProcess& copia, const QByteArray& riga, QByteArray& letto)
    {
        for (int volte = 0; volte < 100 && !letto.contains(riga + '\n'); ++volte) {
            copia.waitForReadyRead(100);
            letto += copia.readAllStandardOutput();
        }
        return letto.contains(riga + '\n');
    }

    QString lucchetto() const { return dati.filePath("Zelbrani/Zelbrani.lucchetto"); }

    QTemporaryDir runtime;
    QTemporaryDir dati;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
};

std::optional<qint32> pidDi(const QByteArray& contenuto)
{
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(contenuto);
    // pidScritto gets the bare descriptor, so bytes still in QFile's buffer would be invisible to
    // it. The descriptor's offset is left at the end of the content, so the reading must not
    // depend on it.
    file.flush();
    return UnaSolaCopia::pidScritto(int(file.handle()));
}

uid_t nessuno()
{
    const passwd* voce = ::getpwnam("nobody");
    return voce ? voce->pw_uid : uid_t(65534);
}

} // namespace

// Not a test of its own: the body of a copy that a test below starts.
TEST(UnaSolaCopiaFiglio, Ruolo)
{
    // Without a role this is an ordinary run of the suite and nothing is done. The roles end with
    // _exit, so that neither gtest's summary nor its result replaces the exit code the parent
    // checks. A role not named in the branches, such as "tiene", goes on to the end and acts as
    // the holder.
    const QByteArray ruolo = qgetenv(variabileRuolo);
    if (ruolo.isEmpty())
        GTEST_SKIP() << "run only as a copy started by another test";
    if (ruolo == "chiama") {
        const QStringList argomenti = QCoreApplication::arguments();
        // Exit code 0 means chiama returned a process id, 1 that it returned nothing.
        const auto pid =
            RichiamoCopia::chiama(qEnvironmentVariable(variabileCartella), argomenti.mid(argomenti.indexOf("--") + 1));
        ::_exit(pid ? 0 : 1);
    }
    // An unset link must give an empty list, not a list with one empty link.
    const QStringList url =
        qEnvironmentVariableIsEmpty(variabileUrl) ? QStringList() : QStringList{qEnvironmentVariable(variabileUrl)};
    UnaSolaCopia::controlla(qEnvironmentVariable(variabileCartella), url);
    // With the lock held by another copy, controlla ends the process itself with 0. Getting here
    // means it returned, which "tornato" and exit code 3 make visible.
    if (ruolo == "cede") {
        scrivi("tornato");
        ::_exit(3);
    }
    if (ruolo == "tieneEFiglio") {
        // Outlives this process on purpose, to show whether a child inherits the lock.
        QProcess::startDetached("sleep", {"4"});
        scrivi("pronto");
        ::_exit(0);
    }
    RichiamoCopia* richiamo = UnaSolaCopia::richiamo();
    ASSERT_NE(richiamo, nullptr);
    QWidget finestra;
    finestra.show();
    // Minimised first, so that coming forward shows as a change of state: "attiva ridotta" would
    // mean the window was still minimised when the signal arrived.
    finestra.setWindowState(Qt::WindowMinimized);
    UnaSolaCopia::collega(url, [](const QString& testo) { scrivi("url " + testo.toUtf8()); });
    // Connected after collega: the windows have already come forward.
    QObject::connect(richiamo, &RichiamoCopia::attiva, [&finestra] {
        scrivi(finestra.windowState() & Qt::WindowMinimized ? "attiva ridotta" : "attiva");
    });
    scrivi("pronto");
    // Keeps events running so that messages from later copies are handled. The parent normally
    // kills the process before the ten seconds are over.
    QTest::qWait(10000);
    ::_exit(0);
}

TEST_F(Copie, TheSecondCopyHandsOverAndEndsWithZero)
{
    auto prima = avvia("tiene", "zelbrani://cruscotto");
    QByteArray letto;
    ASSERT_TRUE(aspettaRiga(*prima, "pronto", letto));
    EXPECT_TRUE(letto.contains("\nurl zelbrani://cruscotto\npronto\n")) << "its own link, once the services exist";
    QFile file(lucchetto());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray::number(prima->processId()) + '\n');
    struct stat modo { };
    ASSERT_EQ(::stat(QFile::encodeName(lucchetto()).constData(), &modo), 0);
    // umask can be read only by setting it, so it is set to 0 and put back at once. With a mask of
    // 022 the expected mode stays 0644, with 077 it is 0600.
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    EXPECT_EQ(modo.st_mode & 0777, 0644 & ~maschera);
    EXPECT_TRUE(UnaSolaCopia::pidConta(qint32(prima->processId())));

    auto seconda = avvia("cede", "zelbrani://cattura");
    ASSERT_TRUE(seconda->waitForFinished(10000));
    EXPECT_EQ(seconda->exitStatus(), QProcess::NormalExit);
    // Together with the missing "tornato" this shows that controlla ended the process and did not
    // return.
    EXPECT_EQ(seconda->exitCode(), 0);
    EXPECT_FALSE(seconda->readAllStandardOutput().contains("tornato"));
    EXPECT_TRUE(seconda->readAllStandardError().contains("Un'altra copia di Kolva ha già l'archivio"));
    EXPECT_TRUE(aspettaRiga(*prima, "url zelbrani://cattura", letto));
    ASSERT_TRUE(letto.contains("\nattiva\n")) << "its window came forward: " << letto.toStdString();
    // The window must come forward before the link is opened.
    EXPECT_LT(letto.indexOf("\nattiva\n"), letto.indexOf("url zelbrani://cattura\n"));
    prima->kill();
    prima->waitForFinished();
}

TEST_F(Copie, AForeignProcessInTheLockFileStillReachesTheHolder)
{
    auto prima = avvia("tiene");
    QByteArray letto;
    ASSERT_TRUE(aspettaRiga(*prima, "pronto", letto));
    QProcess estraneo;
    estraneo.start("sleep", {"10"});
    ASSERT_TRUE(estraneo.waitForStarted());
    QFile file(lucchetto());
    // Truncate rewrites the same file instead of replacing it, so the holder's flock, which
    // belongs to the open file and not to its content, stays in force.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::number(estraneo.processId()) + '\n');
    file.close();
    EXPECT_FALSE(UnaSolaCopia::pidConta(qint32(estraneo.processId())));

    auto seconda = avvia("cede", "zelbrani://cattura");
    ASSERT_TRUE(seconda->waitForFinished(10000));
    EXPECT_EQ(seconda->exitCode(), 0);
    // The handover reaches the holder through its socket, even though the file names another
    // process.
    EXPECT_TRUE(aspettaRiga(*prima, "url zelbrani://cattura", letto));
    EXPECT_TRUE(letto.contains("attiva\n"));
    EXPECT_EQ(estraneo.state(), QProcess::Running) << "the foreign process is left alone";
    estraneo.kill();
    estraneo.waitForFinished();
    prima->kill();
    prima->waitForFinished();
}

TEST_F(Copie, NobodyAnsweringStillEndsWithZero)
{
    // A holder that is not Kolva: the lock is taken, nobody listens.
    QDir().mkpath(dati.filePath("Zelbrani"));
    // The test process takes the lock itself. The folder has to exist first, since O_CREAT makes
    // only the file.
    const int fd = ::open(QFile::encodeName(lucchetto()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    auto seconda = avvia("cede", "zelbrani://cruscotto");
    ASSERT_TRUE(seconda->waitForFinished(10000));
    EXPECT_EQ(seconda->exitCode(), 0);
    ::close(fd);
}

TEST_F(Copie, StaleFileAndAHoldersChildThatOutlivesIt)
{
    QDir().mkpath(dati.filePath("Zelbrani"));
    QFile vecchio(lucchetto());
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    // A file left behind without a lock must not stop a new copy. It is longer than a process id,
    // so leftovers would show in the final comparison if the new holder did not cut the file.
    vecchio.write("4321\n-- un tempo --\n");
    vecchio.close();

    // A flock lasts until the last descriptor sharing it is closed. If the sleep had inherited the
    // descriptor, the next copy would find the lock taken and would never print "pronto".
    auto prima = avvia("tieneEFiglio");
    ASSERT_TRUE(prima->waitForFinished(10000));
    ASSERT_TRUE(prima->readAllStandardOutput().contains("pronto\n"));

    // The sleep it started still runs, without the lock.
    auto dopo = avvia("tiene");
    QByteArray letto;
    ASSERT_TRUE(aspettaRiga(*dopo, "pronto", letto));
    QFile file(lucchetto());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray::number(dopo->processId()) + '\n');
    dopo->kill();
    dopo->waitForFinished();
}

TEST(UnaSolaCopia, ALinkInPlaceOfTheLockIsRefusedAndStartGoesOnUnguarded)
{
    QTemporaryDir cartella;
    const QString bersaglio = cartella.filePath("prezioso");
    QFile file(bersaglio);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("prezioso");
    file.close();
    ASSERT_TRUE(QFile::link(bersaglio, cartella.filePath("Zelbrani.lucchetto")));

    sistema::CatturaRegistro registro;
    // Runs in the test process, so it must return here: refusing the link means one logged line,
    // no listener and an untouched target.
    UnaSolaCopia::controlla(cartella.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "prezioso");
    ASSERT_EQ(registro.voci().size(), 1);
    EXPECT_TRUE(registro.voci()[0].messaggio.startsWith("Lucchetto non aperto: "));
    EXPECT_EQ(registro.voci()[0].categoria, "it.tembrix.Zelbrani.Avvio");
    EXPECT_EQ(UnaSolaCopia::richiamo(), nullptr);
}

TEST(UnaSolaCopia, WrittenProcessIds)
{
    // Spaces around the number and one sign are accepted, anything else gives nothing, and the
    // value must fit 32 bits. Length counts too: 30 spaces and a digit make 31 bytes and are read,
    // one more space makes 32 and gives nothing. The lowest value is written as -2147483647 - 1
    // because 2147483648 does not fit an int literal.
    const struct {
        QByteArray contenuto;
        std::optional<qint32> pid;
    } casi[] = {
        {"4321\n", 4321},
        {"  4321\n", 4321},
        {"\t 12 \r\n", 12},
        {"+77", 77},
        {"-5", -5},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"12ab", std::nullopt},
        {"1 2", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"   \n", std::nullopt},
        {"\xff\xfe", std::nullopt},
        {"0x10", std::nullopt},
        {QByteArray(30, ' ') + "7", 7},
        {QByteArray(31, ' ') + "7", std::nullopt},
        {QByteArray(40, '1'), std::nullopt},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(pidDi(caso.contenuto), caso.pid) << caso.contenuto.toStdString();
}

TEST(UnaSolaCopia, OnlyAnotherProcessOfOurProgramAndUserCounts)
{
    EXPECT_FALSE(UnaSolaCopia::pidConta(qint32(::getpid())));
    EXPECT_FALSE(UnaSolaCopia::pidConta(-5));
    EXPECT_FALSE(UnaSolaCopia::pidConta(0));

    QProcess estraneo;
    estraneo.start("sleep", {"5"});
    ASSERT_TRUE(estraneo.waitForStarted());
    EXPECT_FALSE(UnaSolaCopia::pidConta(qint32(estraneo.processId())));
    estraneo.kill();
    estraneo.waitForFinished();

    if (::getuid() != 0)
        GTEST_SKIP() << "skipped the half with a copy of another user: playing another user takes setuid, "
                        "which only root may do (CI runs as root)";
    const uid_t straniero = nessuno();
    // A forked child runs the same executable, so the user is the only thing that tells it apart
    // from a real copy.
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        if (::setuid(straniero) != 0)
            ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    // Same program, another user: wait until the drop has happened.
    struct stat suo { };
    // The owner of the process's folder in /proc shows its current user. Until setuid has run the
    // child still belongs to root, as this test does, so the loop waits for the change, at most
    // about one second.
    const QByteArray proc = "/proc/" + QByteArray::number(figlio);
    for (int volte = 0; volte < 100 && (::stat(proc.constData(), &suo) != 0 || suo.st_uid == 0); ++volte)
        ::usleep(10000);
    EXPECT_FALSE(UnaSolaCopia::pidConta(qint32(figlio)));
    ::kill(figlio, SIGKILL);
    ::waitpid(figlio, nullptr, 0);
}

TEST(UnaSolaCopia, UrlArgumentsAreTheNonSwitches)
{
    // The program's name and the switch are dropped. "x" stays, so no check of the scheme happens
    // at this step.
    EXPECT_EQ(UnaSolaCopia::urlTraArgomenti({"kolva", "--dati-prova", "zelbrani://cattura", "x"}),
              QStringList({"zelbrani://cattura", "x"}));
    EXPECT_TRUE(UnaSolaCopia::urlTraArgomenti({"kolva"}).isEmpty());
}

namespace {

// Holds a listener in this process and records its signals. Member order matters: the path is
// built from the folder, and the spies need the listener.
class Presa : public ::testing::Test {
protected:
    Presa() { EXPECT_TRUE(ascolto.ascolta(percorso)); }

    // Sends raw bytes and waits a little for the holder to read them.
    void manda(const QByteArray& byte)
    {
        QLocalSocket presa;
        presa.connectToServer(percorso);
        ASSERT_TRUE(presa.waitForConnected(1000));
        presa.write(byte);
        presa.waitForBytesWritten(1000);
        // The listener lives in this same thread, so it can read and close the connection only
        // while events run. The result is ignored, since closing in time is not what is tested.
        finche([&] { return presa.state() == QLocalSocket::UnconnectedState; });
    }

    QTemporaryDir cartella;
    const QString percorso = cartella.filePath("copia");
    RichiamoCopia ascolto;
    QSignalSpy attive{&ascolto, &RichiamoCopia::attiva};
    QSignalSpy url{&ascolto, &RichiamoCopia::url};
};

} // namespace

TEST_F(Presa, MessagesAreBoundedLinesAndStrangersAreIgnored)
{
    // One activation, one unknown line that is skipped, one link whose percent signs must arrive
    // undecoded, and one empty link that still counts.
    manda("attiva\nciao\nurl zelbrani://cruscotto?a=%C3%A8\nurl \n");
    ASSERT_TRUE(finche([&] { return url.count() == 2; }));
    EXPECT_EQ(attive.count(), 1);
    EXPECT_EQ(url.at(0).at(0).toString(), "zelbrani://cruscotto?a=%C3%A8");
    EXPECT_EQ(url.at(1).at(0).toString(), "");

    // With "url " in front the line is four bytes over the limit. The "attiva" after it must not
    // be obeyed, because the connection has already ended.
    const QByteArray lunga = "url " + QByteArray(RichiamoCopia::rigaMassima, 'x') + "\nattiva\n";
    manda(lunga);
    // No newline at all: the limit must work before a line is complete.
    manda(QByteArray(RichiamoCopia::rigaMassima + 10, 'y'));
    QTest::qWait(100);
    EXPECT_EQ(attive.count(), 1) << "an over-long line ends the connection";
    EXPECT_EQ(url.count(), 2);
}

TEST_F(Presa, TheLaterCopySendsWhatFitsAndNamesThePeer)
{
    // The longest link that fits: 11 characters of scheme and rigaMassima - 16 letters, plus "url
    // " and the newline, make exactly rigaMassima bytes.
    const QString alLimite = "zelbrani://" + QString(RichiamoCopia::rigaMassima - 16, u'a');
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(variabileCartella, percorso);
    // Only the first and third arguments may arrive. The second holds a newline and would smuggle
    // in an extra "attiva" line, which the count of one activation below would reveal; the last is
    // two bytes too long.
    auto copia = avviaCopia(ambiente, "chiama", {}, {"zelbrani://cattura", "a\nattiva", alLimite, alLimite + "aa"});
    for (int volte = 0; volte < 5 && !(url.count() == 2 && copia->state() == QProcess::NotRunning); ++volte)
        finche([&] { return url.count() == 2 && copia->state() == QProcess::NotRunning; });
    ASSERT_EQ(url.count(), 2);
    EXPECT_EQ(copia->exitCode(), 0) << "it named the peer";
    EXPECT_EQ(attive.count(), 1);
    EXPECT_EQ(url.at(0).at(0).toString(), "zelbrani://cattura");
    EXPECT_EQ(url.at(1).at(0).toString(), alLimite);
    EXPECT_EQ(RichiamoCopia::chiama(percorso, {}), std::nullopt) << "a copy never answers itself";
}

TEST_F(Presa, PeersOfAnotherUserAreRefusedBothWays)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "skipped: a peer of another user takes setuid, which only root may do (CI runs as root)";
    ::chmod(QFile::encodeName(cartella.path()).constData(), 0777);
    ::chmod(QFile::encodeName(percorso).constData(), 0777);
    // The modes are opened wide just above so that file permissions do not stop the stranger; only
    // the check on the peer's user is left to refuse it.
    const QByteArray nome = QFile::encodeName(percorso);
    sockaddr_un indirizzo{};
    indirizzo.sun_family = AF_UNIX;
    std::memcpy(indirizzo.sun_path, nome.constData(), size_t(nome.size()));

    const uid_t straniero = nessuno();
    // A stranger writes to our holder.
    pid_t figlio = ::fork();
    if (figlio == 0) {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // The user changes before connect, because the kernel records the peer's credentials at
        // that moment.
        if (::setuid(straniero) != 0 || ::connect(s, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo) != 0)
            ::_exit(1);
        [[maybe_unused]] auto n = ::write(s, "attiva\nurl zelbrani://cattura\n", 30);
        ::_exit(0);
    }
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    // Without this, a stranger that never connected would look the same as one that was refused.
    ASSERT_EQ(WEXITSTATUS(stato), 0) << "the stranger reached the socket";
    QTest::qWait(200);
    EXPECT_EQ(attive.count(), 0);
    EXPECT_EQ(url.count(), 0);

    // A stranger listens where our later copy calls.
    const QString suo = cartella.filePath("estraneo");
    const QByteArray nomeSuo = QFile::encodeName(suo);
    std::memcpy(indirizzo.sun_path, nomeSuo.constData(), size_t(nomeSuo.size()) + 1);
    // The child writes one byte once it is listening, so the call below cannot come too early.
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    figlio = ::fork();
    if (figlio == 0) {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::setuid(straniero) != 0 || ::bind(s, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo) != 0
            || ::listen(s, 4) != 0)
            ::_exit(1);
        [[maybe_unused]] auto pronto = ::write(tubo[1], "p", 1);
        const int c = ::accept(s, nullptr, nullptr);
        pollfd attesa{c, POLLIN, 0};
        char buffer[64];
        // Exit code 2 means that bytes arrived. A caller that closes without writing makes read
        // return 0, which counts as nothing sent, and so does a second of silence.
        const ssize_t letti = ::poll(&attesa, 1, 1000) > 0 ? ::read(c, buffer, sizeof buffer) : 0;
        ::_exit(letti > 0 ? 2 : 0);
    }
    char pronto = 0;
    ASSERT_EQ(::read(tubo[0], &pronto, 1), 1);
    EXPECT_EQ(RichiamoCopia::chiama(suo, {"zelbrani://cattura"}), std::nullopt);
    ::waitpid(figlio, &stato, 0);
    EXPECT_EQ(WEXITSTATUS(stato), 0) << "nothing was sent to the stranger";
    ::close(tubo[0]);
    ::close(tubo[1]);
}
