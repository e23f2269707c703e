// From the exec of kolva until its main window is mapped, seen by another X client, 10 starts
// on a disk store of 10,000 tasks in 500 projects; against a tiny Qt program that reads every
// row of that file and maps an empty window of the same size. Runs on an X server of its own
// (bench/sotto-x).
#include "ArchivioGrande.h"
#include "OsservatoreX.h"
#include "ZelbraniKit/Modello/Contenitori.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Orologio = std::chrono::steady_clock;
constexpr int avvii = 10;
constexpr int larghezza = 980;
constexpr int altezza = 680;

// The baseline: every row of every table, then a plain window.
int grezzo(int argc, char** argv)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[2], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return 1;
    std::vector<std::string> tabelle;
    sqlite3_stmt* elenco = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &elenco, nullptr);
    while (sqlite3_step(elenco) == SQLITE_ROW)
        tabelle.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(elenco, 0)));
    sqlite3_finalize(elenco);
    long long celle = 0;
    for (const std::string& tabella : tabelle) {
        QByteArray nome = QByteArray::fromStdString(tabella);
        const QByteArray sql = "SELECT * FROM \"" + nome.replace("\"", "\"\"") + '"';
        sqlite3_stmt* righe = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &righe, nullptr);
        while (sqlite3_step(righe) == SQLITE_ROW)
            celle += sqlite3_column_count(righe);
        sqlite3_finalize(righe);
    }
    sqlite3_close(db);
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.setWindowTitle(QString::number(celle));
    finestra.resize(larghezza, altezza);
    finestra.show();
    return app.exec();
}

// Milliseconds from the exec until the window is seen mapped, median of the starts.
double mediana(OsservatoreX& osservatore, const std::vector<const char*>& comando)
{
    std::vector<double> tempi;
    for (int i = 0; i < avvii; ++i) {
        const auto inizio = Orologio::now();
        const pid_t figlio = fork();
        if (figlio == 0) {
            const int nulla = open("/dev/null", O_WRONLY);
            dup2(nulla, STDOUT_FILENO);
            dup2(nulla, STDERR_FILENO);
            execv(comando[0], const_cast<char* const*>(comando.data()));
            _exit(127);
        }
        const bool vista = osservatore.aspettaMappata(larghezza, altezza);
        tempi.push_back(std::chrono::duration<double, std::milli>(Orologio::now() - inizio).count());
        kill(figlio, SIGTERM);
        waitpid(figlio, nullptr, 0);
        if (!vista)
            std::exit(1);
    }
    std::sort(tempi.begin(), tempi.end());
    return (tempi[avvii / 2 - 1] + tempi[avvii / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "grezzo")
        return grezzo(argc, argv);

    QTemporaryDir casa;
    for (const char* sotto : {"dati/Zelbrani", "config", "run"})
        QDir().mkpath(casa.filePath(QString::fromLatin1(sotto)));
    QFile::setPermissions(casa.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(casa.filePath("dati/Zelbrani"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_DATA_HOME", casa.filePath("dati").toUtf8());
    qputenv("XDG_CONFIG_HOME", casa.filePath("config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", casa.filePath("run").toUtf8());
    const QByteArray archivio = casa.filePath("dati/Zelbrani/Zelbrani.store").toUtf8();
    banco::riempi(contenitoreSuDisco(QString::fromUtf8(archivio))->contesto(), 0);

    // One watcher throughout: a server left with no client would reset between two starts.
    OsservatoreX osservatore;
    const double kolva = mediana(osservatore, {KOLVA_PROGRAMMA, nullptr});
    const double base = mediana(osservatore, {argv[0], "grezzo", archivio.constData(), nullptr});
    std::printf("avvio ms=%.1f grezzo_ms=%.1f rapporto=%.2f\n", kolva, base, kolva / base);
    return 0;
}
