#include "Piattaforma/WidgetHost/Ospite/BarraX11.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>

namespace widgethost {

namespace {

xcb_atom_t atomo(xcb_connection_t* connessione, const char* nome)
{
    const xcb_intern_atom_cookie_t richiesta = xcb_intern_atom(connessione, 0, uint16_t(qstrlen(nome)), nome);
    xcb_intern_atom_reply_t* risposta = xcb_intern_atom_reply(connessione, richiesta, nullptr);
    const xcb_atom_t valore = risposta ? risposta->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(risposta);
    return valore;
}

} // namespace

void fuoriDallaBarra(QWidget& finestra)
{
    // Offscreen answers as X11 too, with no connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connessione = x11 ? x11->connection() : nullptr;
    if (!connessione)
        return;
    // Qt keeps the states already on an unmapped window and adds its own when it maps it.
    const std::array stati{atomo(connessione, "_NET_WM_STATE_BELOW"), atomo(connessione, "_NET_WM_STATE_SKIP_TASKBAR"),
                           atomo(connessione, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connessione, XCB_PROP_MODE_REPLACE, xcb_window_t(finestra.winId()),
                        atomo(connessione, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, uint32_t(stati.size()), stati.data());
    xcb_flush(connessione);
}

} // namespace widgethost
