/*
 * Matches project choices to known projects and adjusts finished proposals: a fallback deadline
 * for those without one, and the removal of projects that can no longer be chosen. The adjusting
 * functions take the list by value and return it, so a caller can move it through.
 */
#include "ZelbraniKit/AI/Proposte.h"

#include "ZelbraniKit/AI/ChiavePiegata.h"
#include "ZelbraniKit/Lingua/Bundle.h"

namespace Proposte {

std::optional<QUuid> progetto(const std::optional<QString>& scelta, const std::vector<ProgettoNoto>& progetti)
{
    if (!scelta)
        return std::nullopt;
    const QString chiave = chiavePiegata(*scelta);
    if (chiave.isEmpty() || chiave == QStringLiteral("nessuno"))
        return std::nullopt;
    for (const ProgettoNoto& p : progetti) {
        if (chiavePiegata(p.nome) == chiave)
            return p.id;
    }
    // A second pass, so a project named «casa» wins over an earlier one that only has it as an
    // abbreviation.
    for (const ProgettoNoto& p : progetti) {
        for (const QString& abbreviazione : p.abbreviazioni) {
            if (chiavePiegata(abbreviazione) == chiave)
                return p.id;
        }
    }
    return std::nullopt;
}

std::vector<PropostaBozza> conScadenzaDiRiserva(std::vector<PropostaBozza> proposte, const QDateTime& scadenza,
                                                bool haOra)
{
    for (PropostaBozza& p : proposte) {
        if (p.scadenza)
            continue;
        p.scadenza = scadenza;
        p.haOra = haOra;
        // An existing note keeps its text, and the new one follows on its own line.
        p.nota = p.nota.isEmpty() ? notaScadenzaDiRiserva() : p.nota + QLatin1Char('\n') + notaScadenzaDiRiserva();
    }
    return proposte;
}

std::vector<PropostaBozza> rivalida(std::vector<PropostaBozza> proposte, const QSet<QUuid>& sceglibili)
{
    for (PropostaBozza& p : proposte) {
        if (p.progettoID && !sceglibili.contains(*p.progettoID))
            p.progettoID.reset();
    }
    return proposte;
}

const QString& notaScadenzaDiRiserva()
{
    // Translated once, on the first call, and kept for the whole run.
    static const QString nota = localizza("Data presa dalla scadenza del promemoria.");
    return nota;
}

} // namespace Proposte
