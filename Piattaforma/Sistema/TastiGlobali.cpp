/*
 * Grabs key combinations on the X11 root window and calls one handler with the number of the
 * combination pressed. registra() turns a keysym and modifiers into a keycode and an X mask, grabs
 * it in each lock-key form and records it in `prese`. The native event filter passes key events to
 * premuto() and rilasciato(), which look the key up there and tell repeats from fresh presses.
 * `maschereBlocco`, set by registra(), links the two halves: it names the state bits to ignore
 * when matching.
 */
#include "Piattaforma/Sistema/TastiGlobali.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace sistema {

namespace {

constexpr std::uint32_t simboloNumLock = 0xff7f;

// Null without a GUI application or on another platform; registra() then reports senzaX11 and
// annulla() leaves the server alone.
xcb_connection_t* connessione()
{
    auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = gui ? gui->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t radice(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

struct Simboli {
    explicit Simboli(xcb_connection_t* c) : tabella(xcb_key_symbols_alloc(c)) { }
    ~Simboli() { xcb_key_symbols_free(tabella); }
    Simboli(const Simboli&) = delete;
    Simboli& operator=(const Simboli&) = delete;

    // Every keycode that produces the keysym.
    std::vector<xcb_keycode_t> tasti(std::uint32_t simbolo) const
    {
        std::vector<xcb_keycode_t> trovati;
        xcb_keycode_t* elenco = xcb_key_symbols_get_keycode(tabella, simbolo);
        for (xcb_keycode_t* k = elenco; k && *k != XCB_NO_SYMBOL; ++k)
            trovati.push_back(*k);
        // xcb allocates the list with malloc, so the caller frees it; null is harmless here.
        std::free(elenco);
        return trovati;
    }

    xcb_key_symbols_t* tabella;
};

// Num Lock's bit is whichever modifier the server's map puts its key on.
std::uint16_t mascheraNumLock(xcb_connection_t* c, const Simboli& simboli)
{
    const std::vector<xcb_keycode_t> numLock = simboli.tasti(simboloNumLock);
    std::unique_ptr<xcb_get_modifier_mapping_reply_t, decltype(&std::free)> mappa(
        xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr), &std::free);
    // 0 stands for "no Num Lock bit", and varianti() then leaves out the Num Lock forms.
    if (!mappa || numLock.empty())
        return 0;
    const xcb_keycode_t* tasti = xcb_get_modifier_mapping_keycodes(mappa.get());
    const int perModificatore = mappa->keycodes_per_modifier;
    // The map is eight rows of `perModificatore` keycodes, one row per modifier bit. With 4 per
    // row, Num Lock at index 17 lies in row 4 and gives 1 << 4 = 16.
    for (int modificatore = 0; modificatore < 8; ++modificatore) {
        for (int i = 0; i < perModificatore; ++i) {
            const xcb_keycode_t k = tasti[modificatore * perModificatore + i];
            if (k != XCB_NO_SYMBOL && std::find(numLock.begin(), numLock.end(), k) != numLock.end())
                return std::uint16_t(1u << modificatore);
        }
    }
    return 0;
}

std::uint16_t mascheraX(std::uint16_t modificatori)
{
    std::uint16_t maschera = 0;
    if (modificatori & TastiGlobali::alt)
        maschera |= XCB_MOD_MASK_1;
    if (modificatori & TastiGlobali::maiuscole)
        maschera |= XCB_MOD_MASK_SHIFT;
    if (modificatori & TastiGlobali::controllo)
        maschera |= XCB_MOD_MASK_CONTROL;
    return maschera;
}

// The combination itself and each of its forms with Caps Lock and Num Lock on.
std::vector<std::uint16_t> varianti(std::uint16_t maschera, std::uint16_t numLock)
{
    // X matches a grab's modifiers exactly, so each lock state needs its own grab. Control and Alt
    // give 4 | 8 = 12; with Num Lock on 16 the forms are 12, 14, 28 and 30.
    std::vector<std::uint16_t> tutte{maschera, std::uint16_t(maschera | XCB_MOD_MASK_LOCK)};
    if (numLock)
        tutte.insert(tutte.end(),
                     {std::uint16_t(maschera | numLock), std::uint16_t(maschera | numLock | XCB_MOD_MASK_LOCK)});
    return tutte;
}

void rilasciaVarianti(xcb_connection_t* c, xcb_keycode_t tasto, const std::vector<std::uint16_t>& maschere)
{
    for (std::uint16_t m : maschere)
        xcb_ungrab_key(c, tasto, radice(c), m);
    xcb_flush(c);
}

// 0 when every form was grabbed; otherwise the first error, with every form let go again.
int afferraVarianti(xcb_connection_t* c, xcb_keycode_t tasto, const std::vector<std::uint16_t>& maschere)
{
    // All requests go out before the first check, which saves waiting for the server once per
    // form.
    std::vector<xcb_void_cookie_t> richieste;
    for (std::uint16_t m : maschere)
        richieste.push_back(xcb_grab_key_checked(c, 1, radice(c), m, tasto, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    int errore = 0;
    for (const xcb_void_cookie_t& richiesta : richieste) {
        std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> esito(xcb_request_check(c, richiesta), &std::free);
        if (esito && !errore)
            errore = esito->error_code;
    }
    // Releases the refused forms too; ungrabbing one that is not held does nothing.
    if (errore)
        rilasciaVarianti(c, tasto, maschere);
    return errore;
}

} // namespace

TastiGlobali& TastiGlobali::delProcesso()
{
    static TastiGlobali tasti;
    return tasti;
}

bool TastiGlobali::installa(std::function<void(std::uint32_t)> nuovo)
{
    // Each call replaces the handler, even before the application exists; a later call can still
    // install the filter.
    gestore = std::move(nuovo);
    if (!installato && QCoreApplication::instance()) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        installato = true;
    }
    return installato;
}

int TastiGlobali::registra(std::uint32_t numero, std::uint32_t simbolo, std::uint16_t modificatori)
{
    xcb_connection_t* c = connessione();
    if (!c)
        return senzaX11;
    const Simboli simboli(c);
    const std::vector<xcb_keycode_t> tasti = simboli.tasti(simbolo);
    // A keysym that no key produces gives the same status as a missing display.
    if (tasti.empty())
        return senzaX11;
    // Both lock bits, for premuto() to strip: 2 | 16 = 18 with Num Lock on 16. Removing Caps
    // Lock's bit below gives back the Num Lock bit that varianti() expects.
    maschereBlocco = std::uint16_t(XCB_MOD_MASK_LOCK | mascheraNumLock(c, simboli));
    const std::uint16_t maschera = mascheraX(modificatori);
    // Only the first keycode that yields the keysym is grabbed, and the combination is recorded
    // only once the grab has succeeded.
    if (const int errore = afferraVarianti(c, tasti.front(), varianti(maschera, maschereBlocco & ~XCB_MOD_MASK_LOCK)))
        return errore;
    prese.insert(numero, Presa{tasti.front(), maschera});
    return 0;
}

void TastiGlobali::annulla(std::uint32_t numero)
{
    const auto presa = prese.constFind(numero);
    if (presa == prese.cend())
        return;
    // Copied, because erase() invalidates the iterator.
    const Presa tolta = *presa;
    prese.erase(presa);
    // Two numbers may hold the same combination, which shares one set of grabs; the last one to go
    // releases it.
    for (const Presa& altra : std::as_const(prese)) {
        if (altra.tasto == tolta.tasto && altra.maschera == tolta.maschera)
            return;
    }
    if (xcb_connection_t* c = connessione())
        rilasciaVarianti(c, tolta.tasto, varianti(tolta.maschera, maschereBlocco & ~XCB_MOD_MASK_LOCK));
}

bool TastiGlobali::nativeEventFilter(const QByteArray& tipo, void* messaggio, qintptr*)
{
    if (tipo != "xcb_generic_event_t")
        return false;
    const auto* evento = static_cast<const xcb_generic_event_t*>(messaggio);
    const auto* tasto = static_cast<const xcb_key_press_event_t*>(messaggio);
    // The top bit only marks events sent by another client, so 0x82 counts as a key press (2) as
    // well.
    switch (evento->response_type & ~0x80) {
    case XCB_KEY_PRESS:
        premuto(tasto->detail, tasto->state, tasto->time);
        break;
    case XCB_KEY_RELEASE:
        rilasciato(tasto->detail, tasto->state, tasto->time);
        break;
    default:
        break;
    }
    return false;
}

void TastiGlobali::premuto(std::uint8_t tasto, std::uint16_t stato, std::uint32_t tempo)
{
    // A held key repeats either as presses alone (Qt asks for detectable repeat) or as
    // release-press pairs with one timestamp and one state. Fast input may put a fresh press
    // in the release's millisecond, but only after a lock or modifier changed.
    const bool ripetuto = tasto == tastoGiu || ultimoRilascio == Pressione{tasto, stato, tempo};
    bool nostro = false;
    // Keeps the eight modifier bits, dropping the pointer buttons above them, then the locks:
    // state 30 without 18 is 12, the mask recorded for Control and Alt.
    const std::uint16_t modificatori = stato & 0xff & ~maschereBlocco;
    for (auto presa = prese.cbegin(); presa != prese.cend(); ++presa) {
        if (presa->tasto != tasto)
            continue;
        // Set for a grabbed key even when the modifiers differ, so that changing modifiers while
        // it is held does not turn a repeat into a fresh press.
        nostro = true;
        if (!ripetuto && presa->maschera == modificatori && gestore) {
            // After Qt has seen the event, so that the time of this press is its latest.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [g = gestore, n = presa.key()] { g(n); }, Qt::QueuedConnection);
        }
    }
    if (nostro)
        tastoGiu = tasto;
}

void TastiGlobali::rilasciato(std::uint8_t tasto, std::uint16_t stato, std::uint32_t tempo)
{
    if (tasto == tastoGiu)
        tastoGiu = 0;
    // Kept for premuto(): in a release-press repeat `tastoGiu` is already cleared, and only this
    // record shows that the key never came up.
    ultimoRilascio = Pressione{tasto, stato, tempo};
}

} // namespace sistema
