/*
 * Chooses when the capture form shows its dictation help, remembering the one-time showing in the
 * preferences.
 */
#include "Zelbrani/Servizi/Dettatura.h"

#include "ZelbraniKit/Modello/MemoriaPreferenze.h"

namespace Dettatura {

namespace {

const QString vero = QStringLiteral("true");

} // namespace

std::optional<bool> accesa()
{
    return std::nullopt;
}

std::optional<QUrl> indirizzoImpostazioni()
{
    return std::nullopt;
}

bool serveAiuto(bool partita, MemoriaPreferenze& impostazioni)
{
    // `accesa()` returns an empty optional, which never equals false, so `partita` alone decides
    // and this path writes no flag.
    if (!partita || accesa() == false)
        return true;
    const QString chiave = QString::fromUtf8(chiaveAiutoMostrato);
    if (impostazioni.testo(chiave) == vero)
        return false;
    impostazioni.scrivi(vero, chiave);
    return true;
}

} // namespace Dettatura
