#pragma once

#include <QUrl>

#include <optional>

class MemoriaPreferenze;

// What the capture form uses around dictation. This system has no dictation service.
namespace Dettatura {

inline constexpr const char* chiaveAiutoMostrato = "dettatura.aiutoMostrato";

// Whether dictation is switched on in the system: no answer here.
std::optional<bool> accesa();

// Where dictation is switched on: nowhere here, so the help offers no button.
std::optional<QUrl> indirizzoImpostazioni();

// Whether the form shows its dictation help, `partita` telling whether dictation started.
// Shown every time it did not start, and once while it works.
bool serveAiuto(bool partita, MemoriaPreferenze& impostazioni);

} // namespace Dettatura
