/*
 * Acts on an X server over a connection of its own: it finds the keycode of a keysym, injects key
 * events through XTest, reads the modifier state, and takes or drops key grabs on the root window.
 * Pressing and ungrabbing end with a round trip, so the server has handled them when the call
 * returns.
 */
#include "Supporto/TastieraX.h"

#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

TastieraX::TastieraX() : connessione(xcb_connect(nullptr, nullptr))
{
    radice = xcb_setup_roots_iterator(xcb_get_setup(connessione)).data->root;
}

TastieraX::~TastieraX()
{
    xcb_disconnect(connessione);
}

xcb_keycode_t TastieraX::tasto(std::uint32_t simbolo)
{
    xcb_key_symbols_t* tabella = xcb_key_symbols_alloc(connessione);
    xcb_keycode_t* elenco = xcb_key_symbols_get_keycode(tabella, simbolo);
    // A keysym may sit on several keycodes: the first is taken, and 0 means that no key has it.
    const xcb_keycode_t trovato = elenco ? elenco[0] : 0;
    std::free(elenco);
    xcb_key_symbols_free(tabella);
    return trovato;
}

void TastieraX::invia(std::uint8_t tipo, xcb_keycode_t codice)
{
    xcb_test_fake_input(connessione, tipo, codice, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

void TastieraX::premi(std::initializer_list<std::uint32_t> simboli)
{
    std::vector<xcb_keycode_t> tasti;
    for (std::uint32_t s : simboli)
        tasti.push_back(tasto(s));
    for (xcb_keycode_t k : tasti)
        invia(XCB_KEY_PRESS, k);
    for (auto k = tasti.rbegin(); k != tasti.rend(); ++k)
        invia(XCB_KEY_RELEASE, *k);
    // Requests are only queued by xcb. Waiting for this reply, itself unused, sends them and
    // proves the server got past them.
    std::free(xcb_get_input_focus_reply(connessione, xcb_get_input_focus(connessione), nullptr));
}

void TastieraX::alterna(std::uint32_t simbolo)
{
    premi({simbolo});
}

std::uint16_t TastieraX::blocchi()
{
    std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> stato(
        xcb_query_pointer_reply(connessione, xcb_query_pointer(connessione, radice), nullptr), &std::free);
    // The low byte holds Shift, Lock, Control and Mod1 to Mod5; mouse buttons are above it.
    return stato ? stato->mask & 0xff : 0;
}

bool TastieraX::afferra(std::uint32_t simbolo, std::uint16_t maschera)
{
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> errore(
        xcb_request_check(connessione,
                          xcb_grab_key_checked(connessione, 1, radice, maschera, tasto(simbolo), XCB_GRAB_MODE_ASYNC,
                                               XCB_GRAB_MODE_ASYNC)),
        &std::free);
    return !errore;
}

void TastieraX::rilascia(std::uint32_t simbolo, std::uint16_t maschera)
{
    xcb_ungrab_key(connessione, tasto(simbolo), radice, maschera);
    std::free(xcb_get_input_focus_reply(connessione, xcb_get_input_focus(connessione), nullptr));
}
