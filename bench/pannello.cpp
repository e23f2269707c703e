// From a hot-key press (XTest) until another X client sees the capture panel mapped, 100
// times, against a tiny client that grabs a key and maps a plain window of the same size.
// Runs on an X server of its own: bench/sotto-x.
#include "OsservatoreX.h"
#include "Supporto/TastieraX.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/FinestrellaCattura.h"
#include "Zelbrani/Servizi/ScorciatoiaCattura.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Orologio = std::chrono::steady_clock;
constexpr int giri = 100;

// Alt+Space, then the moment the panel is seen mapped; `chiudi` closes it again.
double p95(TastieraX& tastiera, OsservatoreX& osservatore, const std::function<void()>& chiudi)
{
    std::vector<double> tempi;
    for (int i = 0; i < giri; ++i) {
        const auto inizio = Orologio::now();
        tastiera.premi({TastieraX::altSinistro, TastieraX::spazio});
        if (!osservatore.aspetta({XCB_MAP_NOTIFY}))
            std::exit(1);
        tempi.push_back(std::chrono::duration<double, std::milli>(Orologio::now() - inizio).count());
        chiudi();
        if (!osservatore.aspetta({XCB_UNMAP_NOTIFY, XCB_DESTROY_NOTIFY}))
            std::exit(1);
    }
    std::sort(tempi.begin(), tempi.end());
    return tempi[static_cast<std::size_t>(giri * 95 / 100) - 1];
}

// The baseline client: Alt+Space maps its window when hidden, hides it when shown.
[[noreturn]] void grezzo()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const xcb_screen_t* schermo = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t finestra = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, finestra, schermo->root, 400, 290, 480, 220, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, schermo->root_visual, 0, nullptr);
    TastieraX tasti;
    xcb_grab_key(c, 1, schermo->root, XCB_MOD_MASK_1, tasti.tasto(TastieraX::spazio), XCB_GRAB_MODE_ASYNC,
                 XCB_GRAB_MODE_ASYNC);
    xcb_flush(c);
    bool mappata = false;
    while (xcb_generic_event_t* evento = xcb_wait_for_event(c)) {
        if ((evento->response_type & 0x7f) == XCB_KEY_PRESS) {
            mappata ? xcb_unmap_window(c, finestra) : xcb_map_window(c, finestra);
            mappata = !mappata;
            xcb_flush(c);
        }
        std::free(evento);
    }
    std::_Exit(0);
}

double misuraGrezzo()
{
    const pid_t figlio = fork();
    if (figlio == 0)
        grezzo();
    usleep(300'000);
    TastieraX tastiera;
    OsservatoreX osservatore;
    const double risultato = p95(tastiera, osservatore, [&] {
        tastiera.premi({TastieraX::altSinistro, TastieraX::spazio});
    });
    kill(figlio, SIGTERM);
    waitpid(figlio, nullptr, 0);
    return risultato;
}

} // namespace

int main(int argc, char** argv)
{
    const double grezzoMs = misuraGrezzo();

    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    Dati dati({QStringLiteral("kolva"), QStringLiteral("--dati-prova")}, Dati::Ambiente{});
    FinestrellaCattura cattura(dati, [] {});
    MemoriaInRAM memoria;
    ScorciatoiaCattura scorciatoia(
        true, [&cattura] { cattura.apri(false); }, memoria);
    if (scorciatoia.problema()) {
        std::fprintf(stderr, "%s\n", qPrintable(*scorciatoia.problema()));
        return 1;
    }

    std::atomic<double> pannelloMs = 0;
    QThread* misura = QThread::create([&] {
        TastieraX tastiera;
        OsservatoreX osservatore;
        pannelloMs = p95(tastiera, osservatore, [&cattura] {
            QMetaObject::invokeMethod(
                &cattura, [&cattura] { cattura.chiusura()->esegui(); }, Qt::QueuedConnection);
        });
    });
    QObject::connect(misura, &QThread::finished, &app, &QCoreApplication::quit);
    QTimer::singleShot(300, misura, [misura] { misura->start(); });
    app.exec();
    misura->wait();
    delete misura;

    std::printf("pannello p95_ms=%.2f grezzo_p95_ms=%.2f rapporto=%.2f\n", pannelloMs.load(), grezzoMs,
                pannelloMs.load() / grezzoMs);
    return 0;
}
