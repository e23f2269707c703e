#pragma once

#include <functional>

// The close protocol that the capture panel shares with the form it hosts: the form may
// close the panel, and is asked before the panel closes any other way.
struct ChiusuraCattura {
    explicit ChiusuraCattura(std::function<void()> chiudi) : esegui(std::move(chiudi)) { }

    // Closes the panel without asking.
    const std::function<void()> esegui;
    // True lets the panel close; absent lets it close too.
    std::function<bool()> primaDiChiudere;
};
