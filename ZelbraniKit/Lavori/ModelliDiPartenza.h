#pragma once

#include "ZelbraniKit/Lavori/ModelloLavoro.h"
#include "ZelbraniKit/Lingua/LinguaModelli.h"
#include "ZelbraniKit/Modello/TipoLavoro.h"

#include <vector>

// The four built-in job templates, built afresh at every call in the language asked.
namespace ModelliDiPartenza {

ModelloLavoro catalogoProdotti(LinguaModelli lingua);
ModelloLavoro lavoroFoto(LinguaModelli lingua);
ModelloLavoro video(LinguaModelli lingua);
ModelloLavoro eventoConRiprese(LinguaModelli lingua);

// Catalogue, photo job, video, event.
std::vector<ModelloLavoro> tutti(LinguaModelli lingua);
// Those offered for a kind: photo gets catalogue, photo job and event; video gets video and event.
std::vector<ModelloLavoro> per(TipoLavoro tipo, LinguaModelli lingua);

} // namespace ModelliDiPartenza
