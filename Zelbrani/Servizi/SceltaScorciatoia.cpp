/*
 * Turns a capture hot-key choice into localized text for the interface, TastiGlobali bits for the
 * grab and a QKeySequence for Qt. Text, bits and sequence come from three separate switches over
 * the same enum, so a new or changed combination must be edited in all three, or the key shown
 * will differ from the key grabbed.
 */
#include "Zelbrani/Servizi/SceltaScorciatoia.h"

#include "Piattaforma/Sistema/TastiGlobali.h"
#include "ZelbraniKit/Lingua/Bundle.h"

using sistema::TastiGlobali;

QString nome(SceltaScorciatoia scelta)
{
    switch (scelta) {
    case SceltaScorciatoia::opzioneSpazio:
        return localizza("Alt+Spazio");
    case SceltaScorciatoia::controlloOpzioneSpazio:
        return localizza("Ctrl+Alt+Spazio");
    case SceltaScorciatoia::maiuscoleOpzioneSpazio:
        return localizza("Maiusc+Alt+Spazio");
    case SceltaScorciatoia::spenta:
        return localizza("Nessuna");
    }
    return {};
}

QString comeDalMac(SceltaScorciatoia scelta)
{
    if (scelta == SceltaScorciatoia::spenta)
        return localizza("File ▸ Scrivi o detta…");
    return nome(scelta);
}

QString tastoMostrato(SceltaScorciatoia scelta)
{
    // Without this test the menus would show "Nessuna" as though it were a key.
    return scelta == SceltaScorciatoia::spenta ? QString() : nome(scelta);
}

// Gives the modifiers only; the space key is passed separately by ScorciatoiaCattura::registra,
// which tests for spenta before it calls this.
std::uint16_t modificatori(SceltaScorciatoia scelta)
{
    switch (scelta) {
    case SceltaScorciatoia::opzioneSpazio:
        return TastiGlobali::alt;
    case SceltaScorciatoia::controlloOpzioneSpazio:
        return TastiGlobali::controllo | TastiGlobali::alt;
    case SceltaScorciatoia::maiuscoleOpzioneSpazio:
        return TastiGlobali::maiuscole | TastiGlobali::alt;
    case SceltaScorciatoia::spenta:
        return 0;
    }
    return 0;
}

QKeySequence sequenza(SceltaScorciatoia scelta)
{
    switch (scelta) {
    case SceltaScorciatoia::opzioneSpazio:
        return QKeySequence(Qt::ALT | Qt::Key_Space);
    case SceltaScorciatoia::controlloOpzioneSpazio:
        return QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Space);
    case SceltaScorciatoia::maiuscoleOpzioneSpazio:
        return QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_Space);
    case SceltaScorciatoia::spenta:
        return {};
    }
    return {};
}
