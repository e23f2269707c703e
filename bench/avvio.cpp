// From the exec of kolva until the dashboard's content has reached the screen (the program's
// own "kolva disegnato" line, asked for by KOLVA_SEGNA_DISEGNO), 10 starts on a disk store of
// 10,000 tasks in 500 projects, six deadlines each, with their mirror already in the agenda
// file; the first of them is reported too. Against a tiny Qt program that reads every row of
// that file and paints an empty window of the same size. Then 3 starts on 100,000 tasks in
// 5,000 projects, with the peak memory at that moment. Runs on an X server of its own
// (bench/sotto-x).
#include "Zelbrani/Viste/PrimoDisegno.h"
#include "ZelbraniKit/Modello/Contenitori.h"
#include "bench/AgendaGrande.h"
#include "bench/ArchivioGrande.h"
#include "bench/Banco.h"
#include "bench/LetturaGrezza.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Orologio = std::chrono::steady_clock;
constexpr int avvii = 10;
constexpr int avviiGrandi = 3;
constexpr int conScadenzaPerProgetto = 6;
constexpr int progettiGrandi = 5000;
constexpr int larghezza = 980;
constexpr int altezza = 680;

// The baseline: every row of every table, then a plain window, marked as kolva marks its own.
int grezzo(int argc, char** argv)
{
    sqlite3* db = banco::apriInLettura(QString::fromLocal8Bit(argv[2]));
    std::vector<std::string> tabelle;
    sqlite3_stmt* elenco = banco::prepara(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
    while (sqlite3_step(elenco) == SQLITE_ROW)
        tabelle.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(elenco, 0)));
    sqlite3_finalize(elenco);
    qint64 letti = 0;
    for (const std::string& tabella : tabelle) {
        QByteArray nome = QByteArray::fromStdString(tabella);
        const QByteArray sql = "SELECT * FROM \"" + nome.replace("\"", "\"\"") + '"';
        sqlite3_stmt* righe = banco::prepara(db, sql.constData());
        letti += banco::leggiTutto(db, righe);
        sqlite3_finalize(righe);
    }
    sqlite3_close(db);
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.setWindowTitle(QString::number(letti));
    finestra.resize(larghezza, altezza);
    PrimoDisegno::segna(finestra);
    finestra.show();
    return app.exec();
}

struct Avvio {
    double ms = 0;
    double piccoMb = 0;
};

// The peak resident memory of a running process so far.
double piccoMb(pid_t pid)
{
    QFile stato(QStringLiteral("/proc/%1/status").arg(pid));
    if (!stato.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& riga : stato.readAll().split('\n'))
        if (riga.startsWith("VmHWM:"))
            return riga.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return 0;
}

// Reads the child's output until the mark; false when it ends first.
bool aspettaSegno(int lettura)
{
    std::string letto;
    char pezzo[512];
    while (letto.find(PrimoDisegno::riga) == std::string::npos) {
        const ssize_t n = read(lettura, pezzo, sizeof pezzo);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        letto.append(pezzo, std::size_t(n));
    }
    return true;
}

Avvio avvia(const std::vector<const char*>& comando)
{
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0)
        std::exit(1);
    const auto inizio = Orologio::now();
    const pid_t figlio = fork();
    if (figlio == 0) {
        const int nulla = open("/dev/null", O_WRONLY);
        dup2(tubo[1], STDOUT_FILENO);
        dup2(nulla, STDERR_FILENO);
        execv(comando[0], const_cast<char* const*>(comando.data()));
        _exit(127);
    }
    close(tubo[1]);
    const bool visto = aspettaSegno(tubo[0]);
    Avvio avvio{std::chrono::duration<double, std::milli>(Orologio::now() - inizio).count(), piccoMb(figlio)};
    close(tubo[0]);
    kill(figlio, SIGTERM);
    waitpid(figlio, nullptr, 0);
    if (!visto) {
        std::fprintf(stderr, "%s non ha disegnato\n", comando[0]);
        std::exit(1);
    }
    return avvio;
}

std::vector<Avvio> avvia(const std::vector<const char*>& comando, int volte)
{
    std::vector<Avvio> fuori;
    for (int i = 0; i < volte; ++i)
        fuori.push_back(avvia(comando));
    return fuori;
}

double mediana(const std::vector<Avvio>& misure)
{
    std::vector<double> tempi;
    for (const Avvio& a : misure)
        tempi.push_back(a.ms);
    return banco::mediana(tempi);
}

// A home of its own under `casa`: the data, settings and runtime folders the program reads.
void abita(const QTemporaryDir& casa)
{
    for (const char* sotto : {"dati/Zelbrani", "config", "run"}) {
        QDir().mkpath(casa.filePath(QString::fromLatin1(sotto)));
        QFile::setPermissions(casa.filePath(QString::fromLatin1(sotto)),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("XDG_DATA_HOME", casa.filePath("dati").toUtf8());
    qputenv("XDG_CONFIG_HOME", casa.filePath("config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", casa.filePath("run").toUtf8());
}

// The store and its mirrored agenda; the store's path.
QByteArray prepara(const QTemporaryDir& casa, int progetti)
{
    abita(casa);
    const QString file = casa.filePath("dati/Zelbrani/Zelbrani.store");
    banco::riempi(contenitoreSuDisco(file)->contesto(), conScadenzaPerProgetto, progetti);
    if (!banco::specchia()) {
        std::fprintf(stderr, "lo specchio non è completo\n");
        std::exit(1);
    }
    return file.toUtf8();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "grezzo")
        return grezzo(argc, argv);
    QApplication app(argc, argv);
    qputenv("KOLVA_SEGNA_DISEGNO", "1");

    QTemporaryDir casa;
    const QByteArray archivio = prepara(casa, banco::progetti);
    const std::vector<Avvio> kolva = avvia({KOLVA_PROGRAMMA, nullptr}, avvii);
    const double base = mediana(avvia({argv[0], "grezzo", archivio.constData(), nullptr}, avvii));

    QTemporaryDir casaGrande;
    prepara(casaGrande, progettiGrandi);
    const std::vector<Avvio> grandi = avvia({KOLVA_PROGRAMMA, nullptr}, avviiGrandi);
    double picco = 0;
    for (const Avvio& a : grandi)
        picco = std::max(picco, a.piccoMb);

    const double ms = mediana(kolva);
    std::printf("avvio ms=%.1f primo_ms=%.1f grezzo_ms=%.1f rapporto=%.2f ms_100k=%.1f rss_100k_mb=%.1f\n", ms,
                kolva.front().ms, base, ms / base, mediana(grandi), picco);
    return 0;
}
