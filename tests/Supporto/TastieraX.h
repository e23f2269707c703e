#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <initializer_list>

// Another client of the test's X server: presses keys through XTest, as a user would, and
// holds grabs of its own.
class TastieraX {
public:
    TastieraX();
    ~TastieraX();
    TastieraX(const TastieraX&) = delete;
    TastieraX& operator=(const TastieraX&) = delete;

    // Presses the keysyms in order, then releases them in reverse.
    void premi(std::initializer_list<std::uint32_t> simboli);
    // Presses and releases one key: for Caps Lock and Num Lock, a toggle.
    void alterna(std::uint32_t simbolo);
    // The lock bits now on, as the server reports them.
    std::uint16_t blocchi();
    // Grabs the keysym with the X modifier mask on the root; false when refused.
    bool afferra(std::uint32_t simbolo, std::uint16_t maschera);
    void rilascia(std::uint32_t simbolo, std::uint16_t maschera);
    xcb_keycode_t tasto(std::uint32_t simbolo);

    static constexpr std::uint32_t spazio = 0x20;
    static constexpr std::uint32_t altSinistro = 0xffe9;
    static constexpr std::uint32_t controlloSinistro = 0xffe3;
    static constexpr std::uint32_t maiuscoleSinistro = 0xffe1;
    static constexpr std::uint32_t blocMaiuscole = 0xffe5;
    static constexpr std::uint32_t blocNumeri = 0xff7f;

private:
    void invia(std::uint8_t tipo, xcb_keycode_t tasto);

    xcb_connection_t* connessione;
    xcb_window_t radice;
};
