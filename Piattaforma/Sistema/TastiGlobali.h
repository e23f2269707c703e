#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>

#include <cstdint>
#include <functional>

namespace sistema {

// System-wide key combinations on X11: each one is grabbed on the root window of Qt's own
// connection, so presses reach us whatever window has the focus. Main thread only.
class TastiGlobali final : public QAbstractNativeEventFilter {
public:
    enum Modificatore : std::uint16_t { alt = 1, maiuscole = 2, controllo = 4 };

    // The status of a grab that found no X11 display (Wayland, offscreen).
    static constexpr int senzaX11 = -1;

    static TastiGlobali& delProcesso();

    // Puts the event filter on the application, once; false without an application object.
    // The handler gets the number of each combination pressed.
    bool installa(std::function<void(std::uint32_t)> gestore);

    // Grabs the key (an X keysym) with the modifiers (Modificatore bits) under `numero`, with
    // and without Caps Lock and Num Lock. All or nothing: 0, or the first X error code with
    // nothing left grabbed, or senzaX11.
    int registra(std::uint32_t numero, std::uint32_t simbolo, std::uint16_t modificatori);
    void annulla(std::uint32_t numero);

    // Never swallows the event: Qt still takes the press's timestamp, which the window
    // opened by the action needs to be allowed the focus.
    bool nativeEventFilter(const QByteArray& tipo, void* messaggio, qintptr* risultato) override;

private:
    struct Presa {
        std::uint8_t tasto;
        std::uint16_t maschera;
    };
    struct Pressione {
        std::uint8_t tasto = 0;
        std::uint16_t stato = 0;
        std::uint32_t tempo = 0;
        bool operator==(const Pressione&) const = default;
    };

    void premuto(std::uint8_t tasto, std::uint16_t stato, std::uint32_t tempo);
    void rilasciato(std::uint8_t tasto, std::uint16_t stato, std::uint32_t tempo);

    std::function<void(std::uint32_t)> gestore;
    bool installato = false;
    QHash<std::uint32_t, Presa> prese;
    std::uint16_t maschereBlocco = 0;
    std::uint8_t tastoGiu = 0;
    Pressione ultimoRilascio;
};

} // namespace sistema
