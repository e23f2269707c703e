/*
 * Turns an edited proposal into a confirmed one once it has a title and a project, and hashes
 * proposals field by field.
 */
#include "ZelbraniKit/AI/PropostaBozza.h"

std::optional<PropostaConfermata> PropostaBozza::confermata() const
{
    const QString pulito = titolo.trimmed();
    if (pulito.isEmpty() || !progettoID)
        return std::nullopt;
    return PropostaConfermata{pulito, *progettoID, scadenza, haOra, nota};
}

size_t qHash(const PropostaBozza& proposta, size_t seme)
{
    QtPrivate::QHashCombine combina;
    seme = combina(seme, proposta.titolo);
    seme = combina(seme, proposta.progettoID.value_or(QUuid()));
    // Tells no project from a null project id, which the step before hashes alike.
    seme = combina(seme, proposta.progettoID.has_value());
    seme = combina(seme, proposta.scadenza.value_or(QDateTime()));
    seme = combina(seme, proposta.haOra);
    return combina(seme, proposta.nota);
}
