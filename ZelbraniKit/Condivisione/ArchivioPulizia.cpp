/*
 * Deletes done tasks that have passed a chosen limit and remembers the reminder identifiers they
 * carried. cancellaFattiVecchi gets the tasks from fattiDaCancellare, deletes them in one save,
 * and only then adds their identifiers to the newline-separated text that promemoriaPuliti reads
 * back. The order matters: after a failed save no reminder may be remembered as cleaned.
 */
#include "ZelbraniKit/Modello/Archivio.h"

#include "ZelbraniKit/Condivisione/Condivisione.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Modello/PuliziaFatti.h"

namespace {

const QString chiavePuliti = QStringLiteral("pulizia.promemoriaID");

// A shared task goes only once its list has its last change: otherwise the done state
// would never reach the other people.
bool allineato(const Compito& c, const Calendario& calendario)
{
    return !c.condivisoID || c.condivisoFirma == Condivisione::firma(c, calendario);
}

} // namespace

std::vector<std::shared_ptr<Compito>> Archivio::fattiDaCancellare(CancellaFattiDopo dopo, const QDateTime& adesso,
                                                                  const Calendario& cal)
{
    const auto soglia = PuliziaFatti::limite(adesso, giorni(dopo), cal);
    // No limit for this choice means that nothing is deleted.
    if (!soglia)
        return {};
    return contesto().cerca<Compito>(
        [&](const Compito& c) { return PuliziaFatti::vaCancellato(c.fatto, c.fattoIl, soglia) && allineato(c, cal); });
}

std::optional<int> Archivio::cancellaFattiVecchi(CancellaFattiDopo dopo, const QDateTime& adesso, const Calendario& cal)
{
    std::vector<std::shared_ptr<Compito>> vecchi;
    try {
        vecchi = fattiDaCancellare(dopo, adesso, cal);
    } catch (const std::exception& errore) {
        segnalaErroreDiLettura(errore);
        // An empty answer means a failed read or save; 0 means that no task was due.
        return std::nullopt;
    }
    if (vecchi.empty())
        return 0;
    // Starts from the identifiers already stored, because the text written below replaces the
    // whole entry and the earlier ones would be lost.
    auto puliti = promemoriaPuliti();
    bool nuovi = false;
    for (const auto& c : vecchi) {
        if (c->promemoriaID) {
            puliti.insert(*c->promemoriaID);
            nuovi = true;
        }
        contesto().cancella(c);
    }
    if (!scritto())
        return std::nullopt;
    if (memoriaPulizia && nuovi)
        memoriaPulizia->scrivi(QStringList(puliti.begin(), puliti.end()).join(u'\n'), chiavePuliti);
    return int(vecchi.size());
}

std::set<QString> Archivio::promemoriaPuliti() const
{
    std::set<QString> puliti;
    const auto testo = memoriaPulizia ? memoriaPulizia->testo(chiavePuliti) : std::nullopt;
    if (!testo)
        return puliti;
    for (const auto& id : testo->split(u'\n', Qt::SkipEmptyParts))
        puliti.insert(id);
    return puliti;
}
