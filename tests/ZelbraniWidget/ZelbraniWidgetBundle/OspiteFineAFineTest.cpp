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
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString programmi = QStringLiteral(KOLVA_CARTELLA_PROGRAMMI);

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
    Xvfb()
    {
        int tubo[2];
        if (::pipe(tubo) != 0)
            return;
        const std::string fd = std::to_string(tubo[1]);
        pid = ::fork();
        if (pid == 0) {
            ::close(tubo[0]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1280x800x24",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(tubo[1]);
        char testo[16] = {};
        const ssize_t letti = ::read(tubo[0], testo, sizeof testo - 1);
        ::close(tubo[0]);
        if (letti > 0)
            display = QStringLiteral(":") + QString::fromLatin1(testo).trimmed();
    }
    ~Xvfb()
    {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }

    // A left click at a point of the screen, through XTest.
    bool clicca(QPoint punto) const
    {
        xcb_connection_t* connessione = xcb_connect(display.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(connessione)) {
            xcb_disconnect(connessione);
            return false;
        }
        const xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(connessione)).data->root;
        xcb_test_fake_input(connessione, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, radice, int16_t(punto.x()),
                            int16_t(punto.y()), 0);
        xcb_test_fake_input(connessione, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(connessione, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        // A round trip, so the events are in before the connection goes.
        free(xcb_get_input_focus_reply(connessione, xcb_get_input_focus(connessione), nullptr));
        xcb_disconnect(connessione);
        return true;
    }

    pid_t pid = -1;
    QString display;
};

// The host drawn in its own X server, with XDG folders and a stand-in kolva of the test's own.
class OspiteFineAFine : public ::testing::Test {
public:
    OspiteFineAFine()
    {
        QDir().mkpath(cartella.filePath("run"));
        QFile::setPermissions(cartella.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        prima = {qgetenv("XDG_DATA_HOME"), qgetenv("XDG_RUNTIME_DIR")};
        qputenv("XDG_DATA_HOME", QFile::encodeName(cartella.filePath("dati")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(cartella.filePath("run")));
        QFile stub(cartella.filePath("kolva"));
        stub.open(QIODevice::WriteOnly);
        stub.write("#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" + QFile::encodeName(cartella.filePath("aperti")) + "'\n");
        stub.close();
        stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~OspiteFineAFine() override
    {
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
        return a;
    }

    void avvia(QProcess& processo)
    {
        processo.setProcessEnvironment(ambiente());
        processo.setProcessChannelMode(QProcess::ForwardedChannels);
        processo.start(programmi + "/kolva-widget", {"--famiglia", "grande", "--traccia", traccia(),
                                                      "--programma-kolva", cartella.filePath("kolva")});
    }

    QString traccia() const { return cartella.filePath("traccia"); }

    // The last drawing's lines.
    QStringList ultimoDisegno() const
    {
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

    bool disegnato(const QString& testo) const
    {
        for (const QString& riga : ultimoDisegno())
            if (riga.section('\t', 2) == testo)
                return true;
        return false;
    }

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

    QTemporaryDir cartella;
    std::pair<QByteArray, QByteArray> prima;
    Xvfb x;
    QProcess ospite;
};

TEST_F(OspiteFineAFine, disegnaRicaricaSpuntaEApre)
{
    ASSERT_FALSE(x.display.isEmpty()) << "Xvfb did not start";
    avvia(ospite);
    ASSERT_TRUE(ospite.waitForStarted());
    const QString contenitore = cartella.filePath("dati/containers/it.tembrix.Zelbrani.ZelbraniWidget");
    ASSERT_TRUE(aspetta([&] { return disegnato("Apri Kolva per riempire il widget."); }));
    EXPECT_TRUE(QFileInfo(contenitore).isDir());
    EXPECT_FALSE(QImage(traccia() + "-finestra-grande.png").isNull()) << "a picture of the window";

    // A second host finds the first one listening and leaves.
    QProcess secondo;
    avvia(secondo);
    ASSERT_TRUE(secondo.waitForFinished(10'000));
    EXPECT_EQ(secondo.exitCode(), 0);

    // The application writes a snapshot and asks for a reload.
    const QString condivisa = PercorsiCondivisi::preparaCartella(PercorsiCondivisi::strada, PercorsiCondivisi::casaVera());
    const QDateTime adesso = QDateTime::currentDateTimeUtc();
    const RigaCompito compito{QUuid::createUuid(), "Spedire il preventivo %1", "Sito", "#2F7DE1", std::nullopt, false};
    Istantanea ist{adesso, compito, {RigaProgetto{QUuid::createUuid(), "Sito", "#2F7DE1", compito}}, 0, 0, 2};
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
    ASSERT_TRUE(aspetta([&] { return aperti.exists() && aperti.size() > 0; }));
    ASSERT_TRUE(aperti.open(QIODevice::ReadOnly));
    EXPECT_EQ(aperti.readAll(), "1|zelbrani://cattura\n");
}

TEST_F(OspiteFineAFine, senzaPluginDiceIlPerche)
{
    QProcess processo;
    QProcessEnvironment a = ambiente();
    a.insert("QT_QPA_PLATFORM", "offscreen");
    processo.setProcessEnvironment(a);
    // A copy of the host elsewhere finds no plug-in beside it, whatever the current folder holds.
    const QString copia = cartella.filePath("kolva-widget");
    ASSERT_TRUE(QFile::copy(programmi + "/kolva-widget", copia));
    processo.setWorkingDirectory(programmi);
    processo.start(copia, {"--anteprima"});
    ASSERT_TRUE(processo.waitForFinished(10'000));
    EXPECT_EQ(processo.exitCode(), 1);
    EXPECT_TRUE(processo.readAllStandardError().contains("Non trovo il widget in " + QFile::encodeName(cartella.filePath("widget/ZelbraniWidget.so"))));
}

} // namespace
