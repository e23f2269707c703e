/*
 * Keeps the stored hot-key choice, the live grab and the problem text in step. The constructor
 * reads the choice and registers it; scegli stores a new one and registers again. After registra
 * there is either a held grab, or none and a problem text, or neither when the key is off or the
 * object inactive.
 */
#include "Zelbrani/Servizi/ScorciatoiaCattura.h"

#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"

#include <QGuiApplication>

namespace {

constexpr std::uint32_t simboloSpazio = 0x20;

// A setting that is missing or holds no known case name gives opzioneSpazio; nothing is written
// back.
SceltaScorciatoia letta(const MemoriaPreferenze& impostazioni)
{
    const std::optional<QString> testo = impostazioni.testo(QString::fromUtf8(ScorciatoiaCattura::chiave));
    return daRaw<SceltaScorciatoia>(testo.value_or(QString())).value_or(SceltaScorciatoia::opzioneSpazio);
}

} // namespace

ScorciatoiaCattura::ScorciatoiaCattura(bool attivaAllAvvio, std::function<void()> azionePremuta,
                                       MemoriaPreferenze& memoria, QObject* genitore)
    : QObject(genitore)
    , attiva(attivaAllAvvio)
    , impostazioni(memoria)
    , azione(std::move(azionePremuta))
    , sceltaAttuale(letta(memoria))
{
    // A failure here emits problemaCambiato before anyone can connect, so the owner has to read
    // problema() after construction.
    registra();
}

void ScorciatoiaCattura::scegli(SceltaScorciatoia nuova)
{
    if (nuova == sceltaAttuale)
        return;
    sceltaAttuale = nuova;
    impostazioni.scrivi(raw(nuova), QString::fromUtf8(chiave));
    // Registered first: what follows the choice shows the key only once it is held.
    registra();
    emit sceltaCambiata();
}

void ScorciatoiaCattura::registra()
{
    // Releases the old grab before trying the new one. If the new one fails the old is not
    // restored, though the new choice stays stored.
    registrazione.reset();
    impostaProblema(std::nullopt);
    if (!attiva || sceltaAttuale == SceltaScorciatoia::spenta)
        return;
    auto nuova = std::make_unique<ScorciatoiaGlobale>(simboloSpazio, modificatori(sceltaAttuale), azione);
    if (nuova->registrata) {
        registrazione = std::move(nuova);
        return;
    }
    // senzaX11 is also set when there is no display at all, so the Wayland advice needs both
    // tests.
    if (nuova->senzaX11 && suWayland()) {
        impostaProblema(localizza("Su Wayland il desktop non lascia a un'app una scorciatoia globale. Creane una nelle "
                                  "impostazioni della tastiera del desktop col comando «kolva zelbrani://cattura»: "
                                  "la copia di Kolva già aperta apre il pannello."));
        return;
    }
    impostaProblema(localizza("Il desktop non ha accettato %@: forse un'altra app o il gestore delle finestre usa già "
                              "questa combinazione. Scegline un'altra.",
                              {nome(sceltaAttuale)}));
}

// The platform name covers Qt running natively on Wayland; the two variables cover a Wayland
// session where Qt runs through X11 instead.
bool ScorciatoiaCattura::suWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
        || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QString ScorciatoiaCattura::tastoInVigore() const
{
    return registrazione ? tastoMostrato(sceltaAttuale) : QString();
}

void ScorciatoiaCattura::impostaProblema(std::optional<QString> nuovo)
{
    if (nuovo == problemaAttuale)
        return;
    problemaAttuale = std::move(nuovo);
    emit problemaCambiato();
}
