#pragma once

// Another X client that watches the root window for top-level windows being mapped and
// unmapped, as a benchmark's stopwatch.
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>

class OsservatoreX {
public:
    OsservatoreX() : connessione(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connessione)) {
            std::fputs("nessun server X\n", stderr);
            std::exit(1);
        }
        const xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(connessione)).data->root;
        const std::uint32_t maschera = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connessione, radice, XCB_CW_EVENT_MASK, &maschera);
        xcb_flush(connessione);
    }
    ~OsservatoreX() { xcb_disconnect(connessione); }
    OsservatoreX(const OsservatoreX&) = delete;
    OsservatoreX& operator=(const OsservatoreX&) = delete;

    // Waits for the next event of one of the kinds; false when the connection breaks.
    bool aspetta(std::initializer_list<std::uint8_t> tipi)
    {
        while (xcb_generic_event_t* evento = xcb_wait_for_event(connessione)) {
            const std::uint8_t tipo = evento->response_type & 0x7f;
            std::free(evento);
            if (std::find(tipi.begin(), tipi.end(), tipo) != tipi.end())
                return true;
        }
        return false;
    }

    // Waits until a window of that size is mapped; false when the connection breaks.
    bool aspettaMappata(int larghezza, int altezza)
    {
        while (xcb_generic_event_t* evento = xcb_wait_for_event(connessione)) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> tenuto(evento, &std::free);
            if ((evento->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto* mappa = reinterpret_cast<const xcb_map_notify_event_t*>(evento);
            std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> forma(
                xcb_get_geometry_reply(connessione, xcb_get_geometry(connessione, mappa->window), nullptr), &std::free);
            if (forma && forma->width == larghezza && forma->height == altezza)
                return true;
        }
        return false;
    }

private:
    xcb_connection_t* connessione;
};
