#include "Piattaforma/Persistenza/Valore.h"
#include "Piattaforma/WidgetHost/RichiestaRicarica.h"
#include "ZelbraniKit/Widget/FileSpunte.h"
#include "ZelbraniKit/Widget/Istantanea.h"
#include "ZelbraniKit/Widget/PercorsiCondivisi.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The macro has to expand to a string literal, since QStringLiteral takes no other expression.
const QString programmi = QStringLiteral(KOLVA_CARTELLA_PROGRAMMI);

// Tries the condition every 20 ms. It comes before the clock, so one that already holds returns at
// once; the limit is checked between tries and doesn't cut a slow condition short.
bool aspetta(const std::function<bool()>& condizione, int ms = 10'000)
{
    QElapsedTimer tempo;
    tempo.start();
    while (!condizione()) {
        if (tempo.elapsed() > ms)
            return false;
        QThread::msleep(20);
    }
    return true;
}

// An X server of the test's own, on a Unix socket only; its display number comes back
// through -displayfd.
class Xvfb {
public:
    // Leaves display empty when there is no server to use: no pipe, no fork, no program or an
    // early death. The test asserts on display before it starts the host.
    Xvfb()
    {
        int tubo[2];
        if (::pipe(tubo) != 0)
            return;
        // Made before the fork, so the child has nothing to allocate between fork and exec.
        const std::string fd = std::to_string(tubo[1]);
        // If exec fails, the child leaves with _exit, which skips the exit handlers and buffers
        // copied from the test process.
        pid = ::fork();
        if (pid == 0) {
            ::close(tubo[0]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1280x800x24",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(tubo[1]);
        // The parent's copy of the write end is closed by now, so a server that dies ends the read
        // instead of leaving it blocked.
        const QByteArray numero = rigaDa(tubo[0]);
        ::close(tubo[0]);
        // The newline proves that the number is whole: "12" with its newline becomes ":12", while
        // a "1" cut short is refused.
        if (numero.endsWith('\n') && vivo())
            display = QStringLiteral(":") + QString::fromLatin1(numero).trimmed();
    }
    ~Xvfb()
    {
        // With pid at -1, kill would signal every process this user may signal. The wait
        // afterwards reaps the server.
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }

    // A left click at a point of the screen, through XTest.
    bool clicca(QPoint punto) const
    {
        xcb_connection_t* connessione = xcb_connect(display.toLatin1().constData(), nullptr);
        // xcb_connect gives back an object even on failure, and that one has to be released too.
        if (xcb_connection_has_error(connessione)) {
            xcb_disconnect(connessione);
            return false;
        }
        const xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(connessione)).data->root;
        // The button events carry no position, so the pointer is moved first. Detail 0 makes the
        // coordinates absolute, on the screen of radice.
        xcb_test_fake_input(connessione, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, radice, int16_t(punto.x()),
                            int16_t(punto.y()), 0);
        xcb_test_fake_input(connessione, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(connessione, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        // A round trip, so the events are in before the connection goes.
        free(xcb_get_input_focus_reply(connessione, xcb_get_input_focus(connessione), nullptr));
        xcb_disconnect(connessione);
        return true;
    }

    // The names in _NET_WM_STATE of each top-level window with this title.
    QList<QByteArrayList> statiDi(const QByteArray& titolo) const
    {
        // Gets one entry for each matching window, empty when the property is missing, so its size
        // counts windows. Only direct children of the root are searched, which is where top-level
        // windows stay when no window manager wraps them.
        QList<QByteArrayList> stati;
        xcb_connection_t* connessione = xcb_connect(display.toLatin1().constData(), nullptr);
        const xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(connessione)).data->root;
        xcb_query_tree_reply_t* albero =
            xcb_query_tree_reply(connessione, xcb_query_tree(connessione, radice), nullptr);
        // Points into albero, so the reply is freed only after the loop.
        const xcb_window_t* figli = albero ? xcb_query_tree_children(albero) : nullptr;
        for (int i = 0; albero && i < xcb_query_tree_children_length(albero); ++i) {
            if (proprieta(connessione, figli[i], XCB_ATOM_WM_NAME) != titolo)
                continue;
            const QByteArray atomi = proprieta(connessione, figli[i], atomo(connessione, "_NET_WM_STATE"));
            QByteArrayList nomi;
            // The property is an array of 32-bit atoms: 12 bytes give three names, and an
            // incomplete tail is left out.
            for (qsizetype a = 0; a + 4 <= atomi.size(); a += 4)
                nomi.append(nome(connessione, *reinterpret_cast<const xcb_atom_t*>(atomi.constData() + a)));
            stati.append(nomi);
        }
        free(albero);
        xcb_disconnect(connessione);
        return stati;
    }

    pid_t pid = -1;
    QString display;

private:
    // Xvfb writes the number and the newline in two writes, and dies if the pipe is closed
    // between them: read up to the newline, or to the end when it died.
    static QByteArray rigaDa(int fd)
    {
        QByteArray riga;
        char c = 0;
        // Sixteen bytes are ample for a display number and bound the loop. An interrupted read is
        // tried again; another error ends it.
        while (riga.size() < 16 && !riga.endsWith('\n')) {
            const ssize_t letti = ::read(fd, &c, 1);
            if (letti == 1)
                riga.append(c);
            else if (letti == 0 || errno != EINTR)
                break;
        }
        return riga;
    }

    // With WNOHANG, 0 means still running. A server that has ended is reaped by this very call, so
    // pid goes back to -1 and the destructor won't signal a number the system may have given to
    // another process.
    bool vivo()
    {
        if (pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0)
            return true;
        pid = -1;
        return false;
    }

    static QByteArray proprieta(xcb_connection_t* connessione, xcb_window_t finestra, xcb_atom_t quale)
    {
        // The length counts units of four bytes, so at most 4096 bytes are read. A failed request
        // and a missing property both end as an empty array.
        xcb_get_property_reply_t* risposta = xcb_get_property_reply(
            connessione, xcb_get_property(connessione, 0, finestra, quale, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr);
        QByteArray valore;
        if (risposta)
            valore = QByteArray(static_cast<const char*>(xcb_get_property_value(risposta)),
                                xcb_get_property_value_length(risposta));
        free(risposta);
        return valore;
    }

    static xcb_atom_t atomo(xcb_connection_t* connessione, const char* testo)
    {
        // The 0 has the server create a name it doesn't know yet, so XCB_ATOM_NONE is left for a
        // failed request.
        xcb_intern_atom_reply_t* risposta = xcb_intern_atom_reply(
            connessione, xcb_intern_atom(connessione, 0, uint16_t(strlen(testo)), testo), nullptr);
        const xcb_atom_t valore = risposta ? risposta->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(risposta);
        return valore;
    }

    static QByteArray nome(xcb_connection_t* connessione, xcb_atom_t quale)
    {
        xcb_get_atom_name_reply_t* risposta =
            xcb_get_atom_name_reply(connessione, xcb_get_atom_name(connessione, quale), nullptr);
        QByteArray valore;
        // The name in the reply has no terminator, so its length is passed along.
        if (risposta)
            valore = QByteArray(xcb_get_atom_name_name(risposta), xcb_get_atom_name_name_length(risposta));
        free(risposta);
        return valore;
    }
};

// The host drawn in its own X server, with XDG folders and a stand-in kolva of the test's own.
class OspiteFineAFine : public ::testing::Test {
public:
    OspiteFineAFine()
    {
        QDir().mkpath(cartella.filePath("run"));
        // The XDG rules want the runtime folder open to its owner alone.
        QFile::setPermissions(cartella.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        prima = {qgetenv("XDG_DATA_HOME"), qgetenv("XDG_RUNTIME_DIR")};
        // Set in this process, not just for the host: PercorsiCondivisi and chiediRicarica are
        // called here too and have to reach the same folders. ambiente() copies the changed values
        // for the host.
        qputenv("XDG_DATA_HOME", QFile::encodeName(cartella.filePath("dati")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(cartella.filePath("run")));
        // The script writes descrittori before aperti, so once aperti has content the list of
        // descriptors is complete. Its line in aperti is the argument count, a bar and the first
        // argument.
        QFile stub(cartella.filePath("kolva"));
        stub.open(QIODevice::WriteOnly);
        // Its open descriptors first (ls, a child, leaves the shell's own as they are).
        stub.write("#!/bin/sh\nls -l /proc/$$/fd > '" + QFile::encodeName(cartella.filePath("descrittori"))
                   + "'\n"
                     "printf '%s|%s\\n' \"$#\" \"$1\" >> '"
                   + QFile::encodeName(cartella.filePath("aperti")) + "'\n");
        stub.close();
        stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~OspiteFineAFine() override
    {
        // Stops the host while the X server is still up, since members are destroyed after this
        // body.
        ospite.terminate();
        ospite.waitForFinished(3000);
        ripristina("XDG_DATA_HOME", prima.first);
        ripristina("XDG_RUNTIME_DIR", prima.second);
    }

    static void ripristina(const char* nome, const QByteArray& valore)
    {
        if (valore.isNull())
            qunsetenv(nome);
        else
            qputenv(nome, valore);
    }

    QProcessEnvironment ambiente() const
    {
        QProcessEnvironment a = QProcessEnvironment::systemEnvironment();
        a.insert("DISPLAY", x.display);
        a.insert("QT_QPA_PLATFORM", "xcb");
        // Qt's X keyboard library hands strndup a counted name with no terminator, valid
        // C that AddressSanitizer's strict string checks take for an overflow.
        a.insert("ASAN_OPTIONS", a.value("ASAN_OPTIONS").replace("strict_string_checks=1", "strict_string_checks=0"));
        return a;
    }

    void avvia(QProcess& processo)
    {
        processo.setProcessEnvironment(ambiente());
        processo.setProcessChannelMode(QProcess::ForwardedChannels);
        // Returns before the program is up, so callers wait for its start or its end themselves.
        processo.start(
            programmi + "/kolva-widget",
            {"--famiglia", "grande", "--traccia", traccia(), "--programma-kolva", cartella.filePath("kolva")});
    }

    QString traccia() const { return cartella.filePath("traccia"); }

    // The last drawing's lines.
    QStringList ultimoDisegno() const
    {
        // The host may be writing while this reads. If a new block has begun and its "fine" isn't
        // there yet, the last "fine" lies before the last "disegno " and the result is empty, so a
        // caller that polls tries again.
        QFile f(traccia());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QString tutto = QString::fromUtf8(f.readAll());
        const qsizetype inizio = tutto.lastIndexOf("disegno ");
        const qsizetype fine = tutto.lastIndexOf("\nfine\n");
        if (inizio < 0 || fine < inizio)
            return {};
        return tutto.mid(inizio, fine - inizio).split('\n');
    }

    // Lines hold a name, a geometry and a text, parted by tabs. The section runs from the third
    // field to the end, so a text with tabs of its own is compared whole.
    bool disegnato(const QString& testo) const
    {
        for (const QString& riga : ultimoDisegno())
            if (riga.section('\t', 2) == testo)
                return true;
        return false;
    }

    // The geometry is x, y, width and height: "10,20,30,40" gives the point 25, 40. A name not in
    // the last drawing gives nullopt, which also serves to show that a tick is gone.
    std::optional<QPoint> centro(const QString& nome) const
    {
        for (const QString& riga : ultimoDisegno()) {
            if (riga.section('\t', 0, 0) != nome)
                continue;
            const QStringList n = riga.section('\t', 1, 1).split(',');
            return QPoint(n[0].toInt() + n[2].toInt() / 2, n[1].toInt() + n[3].toInt() / 2);
        }
        return std::nullopt;
    }

    // Keep this order: members are destroyed from the last up, so the host goes first, then the X
    // server, and the folder they use goes last.
    QTemporaryDir cartella;
    std::pair<QByteArray, QByteArray> prima;
    Xvfb x;
    QProcess ospite;
};

// A single run of one host, in which each step starts from the state the step before it left, so
// the order of the blocks matters.
TEST_F(OspiteFineAFine, disegnaRicaricaSpuntaEApre)
{
    ASSERT_FALSE(x.display.isEmpty()) << "Xvfb did not start";
    avvia(ospite);
    ASSERT_TRUE(ospite.waitForStarted());
    const QString contenitore = cartella.filePath("dati/containers/it.tembrix.Zelbrani.ZelbraniWidget");
    ASSERT_TRUE(aspetta([&] { return disegnato("Apri Kolva per riempire il widget."); }));
    EXPECT_TRUE(QFileInfo(contenitore).isDir());
    EXPECT_FALSE(QImage(traccia() + "-finestra-grande.png").isNull()) << "a picture of the window";
    // One window, titled with the widget's name, below the others and out of the taskbar.
    const QList<QByteArrayList> stati = x.statiDi("Kolva");
    ASSERT_EQ(stati.size(), 1);
    for (const char* stato : {"_NET_WM_STATE_BELOW", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
        EXPECT_TRUE(stati[0].contains(stato)) << stato;

    // A second host finds the first one listening and leaves.
    QProcess secondo;
    avvia(secondo);
    ASSERT_TRUE(secondo.waitForFinished(10'000));
    EXPECT_EQ(secondo.exitCode(), 0);

    // The application writes a snapshot and asks for a reload.
    const QString condivisa =
        PercorsiCondivisi::preparaCartella(PercorsiCondivisi::strada, PercorsiCondivisi::casaVera());
    const QDateTime adesso = QDateTime::currentDateTimeUtc();
    const RigaCompito compito{QUuid::createUuid(), "Spedire il preventivo %1", "Sito", "#2F7DE1", std::nullopt, false};
    // The same task is the urgent one and the next of its project, so a single tick has to clear
    // both the box and the row.
    Istantanea ist{adesso, compito, {RigaProgetto{QUuid::createUuid(), "Sito", "#2F7DE1", compito}}, 0, 0, 2};
    // Written before the reload is asked for, so the host finds the new snapshot when it reloads.
    ist.scrivi(PercorsiCondivisi::istantanea(condivisa));
    ASSERT_TRUE(widgethost::chiediRicarica());
    ASSERT_TRUE(aspetta([&] { return disegnato("Spedire il preventivo %1"); }));

    // A tick clicked on screen records the tick and drops the task's rows.
    const QString id = persistenza::testoUUID(compito.id);
    const auto spunta = centro("spunta-" + id);
    ASSERT_TRUE(spunta.has_value());
    ASSERT_TRUE(x.clicca(*spunta));
    ASSERT_TRUE(aspetta([&] { return QFile::exists(PercorsiCondivisi::spunte(condivisa)); }));
    ASSERT_TRUE(aspetta([&] { return disegnato("Niente da fare adesso"); }));
    EXPECT_FALSE(centro("spunta-" + id).has_value());
    const QList<Spunta> spunte = FileSpunte::preleva(PercorsiCondivisi::spunte(condivisa));
    ASSERT_EQ(spunte.size(), 1);
    EXPECT_EQ(spunte[0].compitoID, compito.id);

    // A link reaches kolva with the URL as its only argument.
    const auto cattura = centro("cattura");
    ASSERT_TRUE(cattura.has_value());
    ASSERT_TRUE(x.clicca(*cattura));
    QFile aperti(cartella.filePath("aperti"));
    // The shell creates the file before printf fills it, so its existence alone would be too early
    // a sign.
    ASSERT_TRUE(aspetta([&] { return aperti.exists() && aperti.size() > 0; }));
    ASSERT_TRUE(aperti.open(QIODevice::ReadOnly));
    EXPECT_EQ(aperti.readAll(), "1|zelbrani://cattura\n");
    // Beyond its standard streams it inherits no socket (the reload socket, the X
    // connection) and nothing of the shared folder.
    QFile descrittori(cartella.filePath("descrittori"));
    ASSERT_TRUE(descrittori.open(QIODevice::ReadOnly));
    // Takes the descriptor number and its target from the end of a line, as in "3 -> /dev/null";
    // the line with the total doesn't match.
    const QRegularExpression voce(QStringLiteral("\\s(\\d+) -> (.*)$"));
    int letti = 0;
    for (const QString& riga : QString::fromLocal8Bit(descrittori.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = voce.match(riga);
        // The standard streams are counted here before they are skipped. If ls printed a form the
        // pattern misses, letti would stay 0 and the last check would fail, instead of the loop
        // passing with nothing examined.
        letti += m.hasMatch();
        if (!m.hasMatch() || m.captured(1).toInt() < 3)
            continue;
        EXPECT_FALSE(m.captured(2).startsWith("socket:")) << riga.toStdString();
        EXPECT_FALSE(m.captured(2).startsWith(condivisa)) << riga.toStdString();
    }
    EXPECT_GE(letti, 3) << "the standard streams at least";
}

TEST_F(OspiteFineAFine, senzaPluginDiceIlPerche)
{
    // Started without avvia, so its error output isn't forwarded and can be read at the end.
    QProcess processo;
    QProcessEnvironment a = ambiente();
    a.insert("QT_QPA_PLATFORM", "offscreen");
    processo.setProcessEnvironment(a);
    // A copy of the host elsewhere finds no plug-in beside its folder, whatever the current folder holds.
    ASSERT_TRUE(QDir(cartella.path()).mkdir("bin"));
    const QString copia = cartella.filePath("bin/kolva-widget");
    ASSERT_TRUE(QFile::copy(programmi + "/kolva-widget", copia));
    processo.setWorkingDirectory(programmi);
    processo.start(copia, {"--anteprima"});
    ASSERT_TRUE(processo.waitForFinished(10'000));
    // The path in the message is worked out from where the copy lies: from bin it goes up one
    // folder and down into lib/kolva/widget.
    EXPECT_EQ(processo.exitCode(), 1);
    EXPECT_TRUE(processo.readAllStandardError().contains(
        "Non trovo il widget in " + QFile::encodeName(cartella.filePath("lib/kolva/widget/ZelbraniWidget.so"))));
}

} // namespace
