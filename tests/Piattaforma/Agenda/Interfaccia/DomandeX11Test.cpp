/*
 * Runs the access questions under a real openbox and checks through a separate X connection that
 * each one is on top, active and transient for the main window. VistaX reads the window
 * properties, while chiedi starts requests that count themselves as finished once answered. The
 * requests are made before the main window exists; the test then shows it, waits for each
 * question, checks it and presses the consent button. It needs an X display and the openbox
 * program.
 */
#include "Piattaforma/Agenda/BancaMemoria.h"
#include "Piattaforma/Agenda/Deposito.h"
#include "Piattaforma/Agenda/Interfaccia/NomiProgrammi.h"
#include "Piattaforma/Agenda/Interfaccia/RichiedenteDialogo.h"
#include "Supporto/Finche.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

using namespace agenda;

namespace {

// The window manager's view of the screen, read as any other client reads it.
class VistaX {
public:
    // Opens a connection of its own to the display named in the environment, so what it reads
    // comes from the X server and not from Qt's idea of its windows.
    VistaX() : connessione(xcb_connect(nullptr, nullptr))
    {
        // Takes the root of the first screen, where the window manager publishes its properties.
        radice = xcb_setup_roots_iterator(xcb_get_setup(connessione)).data->root;
    }
    ~VistaX() { xcb_disconnect(connessione); }
    // The destructor closes the connection, so a copy would close it a second time.
    VistaX(const VistaX&) = delete;
    VistaX& operator=(const VistaX&) = delete;

    // Reads a property as a list of 32-bit window ids. A missing property, one in another format
    // or a failed request gives an empty list, so callers need no separate error check.
    std::vector<xcb_window_t> finestre(xcb_window_t w, const char* nome)
    {
        std::vector<xcb_window_t> valori;
        // Offset and length are counted in 32-bit units, so this reads up to 4096 ids from the
        // start.
        auto* r = xcb_get_property_reply(
            connessione, xcb_get_property(connessione, 0, w, atomo(nome), XCB_ATOM_ANY, 0, 4096), nullptr);
        if (r && r->format == 32) {
            const auto* dati = static_cast<const xcb_window_t*>(xcb_get_property_value(r));
            // The value length is in bytes: a reply of 12 bytes holds 3 windows.
            valori.assign(dati, dati + xcb_get_property_value_length(r) / 4);
        }
        // The caller owns an xcb reply and releases it with free, which also accepts null.
        free(r);
        return valori;
    }
    std::vector<xcb_window_t> radicali(const char* nome) { return finestre(radice, nome); }

    // A window manager that follows the EWMH standard sets this property on the root window, so
    // its presence tells that openbox has taken over.
    bool gestoreAttivo() { return !radicali("_NET_SUPPORTING_WM_CHECK").empty(); }
    // Above every window of this program; the tray host's dock may stay above all.
    bool inCima(xcb_window_t w)
    {
        // The list runs from the bottom window to the top one, so whatever comes after w stands
        // above it. With {main, question, dock} the question still counts as on top, since the
        // dock is not a window of this program; with {question, main} it does not.
        const auto pila = radicali("_NET_CLIENT_LIST_STACKING");
        const auto qui = std::find(pila.begin(), pila.end(), w);
        // A window the manager does not list yet is not on top; callers poll until it is.
        if (qui == pila.end())
            return false;
        for (QWidget* altra : QApplication::topLevelWidgets())
            if (altra->isVisible() && altra->winId() != w
                && std::find(qui, pila.end(), xcb_window_t(altra->winId())) != pila.end())
                return false;
        return true;
    }
    bool attiva(xcb_window_t w)
    {
        const auto attive = radicali("_NET_ACTIVE_WINDOW");
        return !attive.empty() && attive.front() == w;
    }

private:
    xcb_atom_t atomo(const char* nome)
    {
        // The 0 asks the server to create the atom if the name is new, so NONE comes back only
        // when the request itself fails.
        auto* r = xcb_intern_atom_reply(connessione, xcb_intern_atom(connessione, 0, strlen(nome), nome), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    }

    xcb_connection_t* connessione;
    xcb_window_t radice;
};

QMessageBox* domandaVisibile()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w);
            box && box->isVisible() && box->objectName() == QStringLiteral("richiestaAccesso"))
            return box;
    return nullptr;
}

// The request runs while the test goes on. d and finite are references and must outlive the task;
// finite grows only when the request ends without an exception.
QCoro::Task<> chiedi(Deposito& d, TipoEntita tipo, int& finite)
{
    co_await d.richiediAccessoCompleto(tipo);
    ++finite;
}

// Under a real window manager each question of the first start is on top, focused and
// transient for the main window when it shows, never behind it or another question.
TEST(DomandeX11, ConOpenboxOgniDomandaEInCimaQuandoAppare)
{
    QProcess openbox;
    openbox.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    ASSERT_TRUE(openbox.waitForStarted()) << "openbox manca: scripts/deps lo installa";
    // Stops openbox on every way out, failed assertions included, and waits so that the process is
    // gone before QProcess is destroyed.
    const auto ferma = qScopeGuard([&openbox] {
        openbox.terminate();
        openbox.waitForFinished();
    });
    VistaX x;
    // Stacking and focus are published by the manager, so nothing can be checked before it is
    // running.
    ASSERT_TRUE(finche([&] { return x.gestoreAttivo(); }));

    auto banca = std::make_shared<BancaMemoria>();
    RichiedenteDialogo dialogo;
    NomiProgrammi::nomina(QStringLiteral("it.tembrix.Zelbrani"), QStringLiteral("Kolva"));
    Deposito calendario(banca, QStringLiteral("it.tembrix.Zelbrani"), &dialogo);
    Deposito promemoria(banca, QStringLiteral("it.tembrix.Zelbrani"), &dialogo);
    int finite = 0;
    // The tasks are kept in variables while the loop below answers them. Three requests are made,
    // but b and c ask for the same kind of item, so only two questions are expected.
    auto a = chiedi(calendario, TipoEntita::evento, finite);
    auto b = chiedi(promemoria, TipoEntita::promemoria, finite);
    auto c = chiedi(promemoria, TipoEntita::promemoria, finite);

    QWidget finestra;
    finestra.resize(800, 600);
    dialogo.impostaFinestra(&finestra);
    finestra.show();

    int viste = 0;
    while (finite < 3) {
        // Waits for either outcome, since the last answer may end the remaining requests without
        // another question.
        ASSERT_TRUE(finche([&] { return domandaVisibile() || finite == 3; }));
        QMessageBox* box = domandaVisibile();
        if (!box)
            break;
        ++viste;
        const xcb_window_t w = box->winId();
        // The manager stacks and focuses the window in its own time, so both conditions are polled
        // until they hold together.
        EXPECT_TRUE(finche([&] { return x.inCima(w) && x.attiva(w); }))
            << "domanda " << viste << " in cima " << x.inCima(w) << " attiva " << x.attiva(w);
        // The hint must name the main window and nothing else.
        EXPECT_EQ(x.finestre(w, "WM_TRANSIENT_FOR"), std::vector<xcb_window_t>{xcb_window_t(finestra.winId())});
        box->findChild<QPushButton*>(QStringLiteral("consenti"))->click();
        // Waits for this box to go before looping, otherwise the same question would be counted
        // and pressed twice.
        ASSERT_TRUE(finche([&] { return domandaVisibile() != box; }));
    }
    ASSERT_TRUE(finche([&] { return finite == 3; }));
    EXPECT_EQ(viste, 2) << "i promemoria si chiedono una volta sola";
}

} // namespace
