// From a hot-key press (XTest) until another X client sees the first drawing into the capture
// panel's own window (matched by its title, drawing seen through XDamage), 100 times, against
// a tiny client that grabs the key, makes a window of the same size and title and fills it
// when it is first exposed. Runs on an X server of its own: bench/sotto-x.
#include "Banco.h"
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

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Orologio = std::chrono::steady_clock;
constexpr int giri = 100;
// The panel's title as this benchmark's locale shows it.
constexpr char titolo[] = "Scrivi o detta";

// Alt+Space, then the moment the panel is seen drawn; `chiudi` closes it again.
double p95(TastieraX& tastiera, OsservatoreX& osservatore, const std::function<void()>& chiudi)
{
    std::vector<double> tempi;
    for (int i = 0; i < giri; ++i) {
        const auto inizio = Orologio::now();
        tastiera.premi({TastieraX::altSinistro, TastieraX::spazio});
        if (!osservatore.aspettaDisegnata(titolo)) {
            std::fprintf(stderr, "nessun pannello disegnato (giro %d)\n", i);
            std::exit(1);
        }
        tempi.push_back(std::chrono::duration<double, std::milli>(Orologio::now() - inizio).count());
        chiudi();
        if (!osservatore.aspetta({XCB_UNMAP_NOTIFY, XCB_DESTROY_NOTIFY}))
            std::exit(1);
    }
    return banco::p95(tempi);
}

// The baseline client: Alt+Space makes and maps its window, filled at its first exposure,
// and destroys it at the next press, as the panel is made anew each time.
[[noreturn]] void grezzo()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const xcb_screen_t* schermo = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_gcontext_t penna = xcb_generate_id(c);
    const std::uint32_t bianco = schermo->white_pixel;
    xcb_create_gc(c, penna, schermo->root, XCB_GC_FOREGROUND, &bianco);
    TastieraX tasti;
    xcb_grab_key(c, 1, schermo->root, XCB_MOD_MASK_1, tasti.tasto(TastieraX::spazio), XCB_GRAB_MODE_ASYNC,
                 XCB_GRAB_MODE_ASYNC);
    xcb_flush(c);
    xcb_window_t finestra = XCB_NONE;
    const xcb_rectangle_t tutta{0, 0, 480, 220};
    while (xcb_generic_event_t* evento = xcb_wait_for_event(c)) {
        const std::uint8_t tipo = evento->response_type & 0x7f;
        if (tipo == XCB_KEY_PRESS && finestra != XCB_NONE) {
            xcb_destroy_window(c, finestra);
            finestra = XCB_NONE;
        } else if (tipo == XCB_KEY_PRESS) {
            finestra = xcb_generate_id(c);
            const std::uint32_t eventi = XCB_EVENT_MASK_EXPOSURE;
            xcb_create_window(c, XCB_COPY_FROM_PARENT, finestra, schermo->root, 400, 290, 480, 220, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, schermo->root_visual, XCB_CW_EVENT_MASK, &eventi);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, finestra, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                                std::uint32_t(std::strlen(titolo)), titolo);
            xcb_map_window(c, finestra);
        } else if (tipo == XCB_EXPOSE && reinterpret_cast<xcb_expose_event_t*>(evento)->window == finestra) {
            xcb_poly_fill_rectangle(c, finestra, penna, 1, &tutta);
        }
        xcb_flush(c);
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
