#pragma once

#include "Zelbrani/ModelliVista/RuoloColore.h"
#include "Zelbrani/ModelliVista/StatoServizi.h"

#include <QString>

#include <optional>
#include <vector>

// The notice strip above the pages: one row per kind of problem, in a fixed order, each with
// the service's text unchanged and the button that fixes or retries the matter.
enum class QualeAvviso {
    archivio,
    agenda,
    errore,
    calendario,
    condivisione,
    problemaIPhone,
    account,
    avvisoIPhone,
    scorciatoia
};

// What a row's button does; each reads its service afresh when pressed.
enum class Rimedio {
    nascondiErrore,
    apriImpostazioniCalendari,
    ricreaCalendario,
    aggiornaCalendario,
    richiediCondivisione,
    apriImpostazioniPromemoria,
    richiediControllo,
    nascondiAvvisoIPhone,
    apriImpostazioni,
    apriElenchi,
    apriAccount,
    spostaNellAccount,
};

struct RigaAvviso {
    QualeAvviso quale;
    QString simbolo;
    QString testo;
    RuoloColore colore;
    // None on the store and agenda notices, which have no button.
    std::optional<Rimedio> rimedio;
    QString pulsante;
    QString suggerimento;
    // A second button beside the first; only the lists outside the account have one.
    std::optional<Rimedio> secondo = {};
    QString pulsanteSecondo = {};
    bool operator==(const RigaAvviso&) const = default;
};

namespace ModelloAvvisiArchivio {

// Whether anything at all is to be shown; an absent service has nothing to report.
bool ciSonoAvvisi(const StatoServizi& stato);
// The rows present, in the strip's order.
std::vector<RigaAvviso> righe(const StatoServizi& stato);
// The orange behind the strip: stronger while the store notice stands; none with no rows.
std::optional<double> opacitaSfondo(const StatoServizi& stato);
QString pulsante(Rimedio rimedio);

} // namespace ModelloAvvisiArchivio
