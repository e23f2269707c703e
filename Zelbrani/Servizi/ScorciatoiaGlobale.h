#pragma once

#include <QHash>

#include <cstdint>
#include <functional>

// One system-wide hot key, registered at creation and released with the object.
// Main thread only.
class ScorciatoiaGlobale {
public:
    // `tasto` is an X keysym, `modificatori` TastiGlobali bits.
    ScorciatoiaGlobale(std::uint32_t tasto, std::uint16_t modificatori, std::function<void()> azione);
    ~ScorciatoiaGlobale();
    ScorciatoiaGlobale(const ScorciatoiaGlobale&) = delete;
    ScorciatoiaGlobale& operator=(const ScorciatoiaGlobale&) = delete;

    bool registrata = false;
    // No X11 display to grab on: Wayland, or no display at all.
    bool senzaX11 = false;
    std::uint32_t numero;

    // The number the next registration gets; failed ones use theirs up too.
    static std::uint32_t prossimoNumero;

private:
    static void assicuraGestore();
    static void premuta(std::uint32_t numero);

    static QHash<std::uint32_t, std::function<void()>> azioni;
    static bool gestoreInstallato;
};
