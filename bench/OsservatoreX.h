#pragma once

// Another X client that watches the root window for top-level windows being mapped and
// unmapped, and for the first drawing into one, as a benchmark's stopwatch.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <poll.h>
#include <string>
#include <string_view>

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
        const xcb_query_extension_reply_t* danni = xcb_get_extension_data(connessione, &xcb_damage_id);
        if (danni && danni->present) {
            primoEventoDanni = danni->first_event;
            free(xcb_damage_query_version_reply(connessione, xcb_damage_query_version(connessione, 1, 1), nullptr));
        }
        xcb_flush(connessione);
    }
    ~OsservatoreX() { xcb_disconnect(connessione); }
    OsservatoreX(const OsservatoreX&) = delete;
    OsservatoreX& operator=(const OsservatoreX&) = delete;

    // Waits for the next event of one of the kinds; false when the connection breaks or ten
    // seconds pass without an event.
    bool aspetta(std::initializer_list<std::uint8_t> tipi)
    {
        while (auto evento = prossimo())
            if (std::find(tipi.begin(), tipi.end(), evento->response_type & 0x7f) != tipi.end())
                return true;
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

    // Waits until a window titled so is mapped and then drawn into; false when the connection
    // breaks or nothing is drawn within ten seconds. Windows made while this client watches
    // are followed from their creation, before anything can be drawn into them.
    bool aspettaDisegnata(std::string_view titolo)
    {
        if (primoEventoDanni < 0)
            return false;
        xcb_window_t bersaglio = XCB_NONE;
        while (auto evento = prossimo()) {
            const std::uint8_t tipo = evento->response_type & 0x7f;
            if (tipo == XCB_MAP_NOTIFY) {
                const auto* mappa = reinterpret_cast<const xcb_map_notify_event_t*>(evento.get());
                if (titoloDi(mappa->window) == titolo)
                    bersaglio = mappa->window;
            } else if (tipo == primoEventoDanni + XCB_DAMAGE_NOTIFY) {
                const auto* danno = reinterpret_cast<const xcb_damage_notify_event_t*>(evento.get());
                if (bersaglio != XCB_NONE && danno->drawable == bersaglio)
                    return true;
            }
        }
        return false;
    }

private:
    using Evento = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

    // The next event, after following any new top-level window for drawing.
    Evento prossimo()
    {
        xcb_generic_event_t* evento = xcb_poll_for_event(connessione);
        while (!evento && !xcb_connection_has_error(connessione)) {
            pollfd attesa{xcb_get_file_descriptor(connessione), POLLIN, 0};
            if (::poll(&attesa, 1, 10'000) <= 0)
                return Evento(nullptr, &std::free);
            evento = xcb_poll_for_event(connessione);
        }
        if (evento && (evento->response_type & 0x7f) == XCB_CREATE_NOTIFY && primoEventoDanni >= 0) {
            const auto* nuova = reinterpret_cast<const xcb_create_notify_event_t*>(evento);
            xcb_damage_create(connessione, xcb_generate_id(connessione), nuova->window,
                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(connessione);
        }
        return Evento(evento, &std::free);
    }

    std::string titoloDi(xcb_window_t finestra)
    {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> nome(
            xcb_get_property_reply(
                connessione,
                xcb_get_property(connessione, 0, finestra, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                nullptr),
            &std::free);
        if (!nome)
            return {};
        return std::string(static_cast<const char*>(xcb_get_property_value(nome.get())),
                           std::size_t(xcb_get_property_value_length(nome.get())));
    }

    xcb_connection_t* connessione;
    int primoEventoDanni = -1;
};
