/*
 * Carries a proposed task from its source to an editable row and back. The constructors and
 * vuota() fill the row, rivalida() clears projects that can no longer be chosen, and bozza() turns
 * the edited row into a draft again. The label functions read the same deadline fields that
 * bozza() does.
 */
#include "Zelbrani/ModelliVista/RigaSmistamento.h"

#include "Zelbrani/ModelliVista/FormatoData.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "ZelbraniKit/AI/Proposte.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"

#include <QHashFunctions>

// Without a deadline the day falls back to the start of today, and haOra stays false even if the
// proposal sets it.
RigaSmistamento::RigaSmistamento(const PropostaBozza& proposta, const QDateTime& adesso, const Calendario& calendario)
    : titolo(proposta.titolo)
    , progettoID(proposta.progettoID)
    , conData(proposta.scadenza.has_value())
    , giorno(proposta.scadenza.value_or(calendario.inizioGiorno(adesso)))
    , haOra(proposta.scadenza && proposta.haOra)
    , nota(proposta.nota)
{
}

RigaSmistamento::RigaSmistamento(const VoceDaSmistare& voce, const QDateTime& adesso, const Calendario& calendario)
    : titolo(voce.testo)
    , giorno(calendario.inizioGiorno(adesso))
{
    // Leaving here keeps the defaults: no deadline, no time, and today as the day held ready.
    if (!voce.scadenzaPromemoria)
        return;
    conData = true;
    giorno = *voce.scadenzaPromemoria;
    haOra = voce.scadenzaPromemoriaHaOra;
    nota = Proposte::notaScadenzaDiRiserva();
}

RigaSmistamento RigaSmistamento::vuota(const std::optional<QUuid>& progetto, const QDateTime& adesso,
                                       const Calendario& calendario)
{
    RigaSmistamento riga;
    riga.progettoID = progetto;
    riga.giorno = calendario.inizioGiorno(adesso);
    return riga;
}

PropostaBozza RigaSmistamento::bozza(const Calendario& calendario) const
{
    std::optional<QDateTime> scadenza;
    // With haOra off the time of day is dropped: a day stored as 14:30 comes out as the start of
    // that day. With conData off there is neither deadline nor time, whatever the row still holds.
    if (conData)
        scadenza = haOra ? giorno : calendario.inizioGiorno(giorno);
    return {titolo.trimmed(), progettoID, scadenza, conData && haOra, nota};
}

size_t qHash(const RigaSmistamento& riga, size_t seme)
{
    // The hash takes in the same fields as the equality. Whether a project is set is hashed
    // separately, so that no project and a null id are told apart.
    return qHashMulti(seme, riga.id, riga.titolo, riga.progettoID.has_value(), riga.progettoID.value_or(QUuid()),
                      riga.conData, riga.giorno, riga.haOra, riga.nota, riga.inclusa);
}

bool rivalida(std::vector<RigaSmistamento>& righe, const QSet<QUuid>& sceglibili)
{
    bool cambiata = false;
    for (auto& riga : righe) {
        // A row without a project is left alone and does not count as changed.
        if (riga.progettoID && !sceglibili.contains(*riga.progettoID)) {
            riga.progettoID.reset();
            cambiata = true;
        }
    }
    return cambiata;
}

QString testoScadenza(const RigaSmistamento& riga, const QDateTime& adesso, const Calendario& calendario)
{
    if (!riga.conData)
        return {};
    QString testo = FormatoData::giorno(riga.giorno, adesso, calendario);
    if (riga.haOra)
        testo += QLatin1Char(' ') + FormatoData::ora(riga.giorno, calendario);
    return testo;
}

QString accessibileScadenza(const RigaSmistamento& riga, const QDateTime& adesso, const Calendario& calendario)
{
    if (!riga.conData)
        return {};
    return Testi::testo("Scadenza %@", {testoScadenza(riga, adesso, calendario)});
}

std::vector<PropostaBozza> bozze(const std::vector<RigaSmistamento>& righe, const Calendario& calendario)
{
    std::vector<PropostaBozza> lette;
    lette.reserve(righe.size());
    // Rows with inclusa off are converted too, so each draft keeps the index of its row.
    for (const auto& riga : righe)
        lette.push_back(riga.bozza(calendario));
    return lette;
}
