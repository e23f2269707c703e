#pragma once

#include "ZelbraniKit/AI/PezzoFrase.h"
#include "ZelbraniKit/AI/ProgettoNoto.h"
#include "ZelbraniKit/AI/PropostaBozza.h"
#include "ZelbraniKit/Date/Calendario.h"

#include <QDateTime>
#include <QSet>
#include <QUuid>

#include <optional>
#include <vector>

// The proposed tasks of a split sentence, and what the review does with them.
namespace Proposte {

// The project a choice string stands for: names are tried across every project before
// any abbreviation. None for no choice, an empty one or "nessuno".
std::optional<QUuid> progetto(const std::optional<QString>& scelta, const std::vector<ProgettoNoto>& progetti);

// One proposal per piece with a title, in order; time words become deadlines in
// `calendario`, relative to `oggi`, and a piece to be done before another is due no later
// than the day before the other (never before today).
std::vector<PropostaBozza> costruisci(const std::vector<PezzoFrase>& pezzi, const std::vector<ProgettoNoto>& progetti,
                                      const QDateTime& oggi, const Calendario& calendario);

// Proposals without a deadline take the reminder's, with a note that says so.
std::vector<PropostaBozza> conScadenzaDiRiserva(std::vector<PropostaBozza> proposte, const QDateTime& scadenza,
                                                bool haOra);

// Drops every chosen project that may no longer be chosen.
std::vector<PropostaBozza> rivalida(std::vector<PropostaBozza> proposte, const QSet<QUuid>& sceglibili);

const QString& notaScadenzaDiRiserva();

} // namespace Proposte
