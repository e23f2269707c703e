/*
 * Ties a system-wide key grab to the lifetime of an object and leads each press back to its
 * action. All grabs share one handler, so a press arrives as a bare number that is looked up in a
 * static table. A press whose number has left the table is ignored.
 */
#include "Zelbrani/Servizi/ScorciatoiaGlobale.h"

#include "Piattaforma/Sistema/Registro.h"
#include "Piattaforma/Sistema/TastiGlobali.h"

#include <QString>

using sistema::TastiGlobali;

std::uint32_t ScorciatoiaGlobale::prossimoNumero = 1;
QHash<std::uint32_t, std::function<void()>> ScorciatoiaGlobale::azioni;
bool ScorciatoiaGlobale::gestoreInstallato = false;

ScorciatoiaGlobale::ScorciatoiaGlobale(std::uint32_t tasto, std::uint16_t modificatori, std::function<void()> azione)
    : numero(prossimoNumero++)
{
    // Handler and table entry come before the grab, so the action can be found from the first
    // press on.
    assicuraGestore();
    azioni.insert(numero, std::move(azione));
    const int stato = TastiGlobali::delProcesso().registra(numero, tasto, modificatori);
    registrata = stato == 0;
    senzaX11 = stato == TastiGlobali::senzaX11;
    if (!registrata) {
        azioni.remove(numero);
        sistema::errore(sistema::categoria("Scorciatoia"), QStringLiteral("Scorciatoia non registrata: %1").arg(stato));
    }
}

ScorciatoiaGlobale::~ScorciatoiaGlobale()
{
    // Only a grab that succeeded is given back; removing an entry the constructor already dropped
    // does nothing.
    if (registrata)
        TastiGlobali::delProcesso().annulla(numero);
    azioni.remove(numero);
}

void ScorciatoiaGlobale::assicuraGestore()
{
    if (gestoreInstallato)
        return;
    // On failure the flag stays false, so the next hot key created tries again.
    gestoreInstallato = TastiGlobali::delProcesso().installa(&ScorciatoiaGlobale::premuta);
    if (!gestoreInstallato)
        sistema::errore(sistema::categoria("Scorciatoia"),
                        QStringLiteral("Gestore delle scorciatoie non installato: %1").arg(-1));
}

void ScorciatoiaGlobale::premuta(std::uint32_t numero)
{
    const auto azione = azioni.constFind(numero);
    if (azione == azioni.cend())
        return;
    // A copy: the action may release this very registration.
    const std::function<void()> esegui = *azione;
    esegui();
}
