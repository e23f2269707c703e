#include "ZelbraniKit/Widget/CostruttoreIstantanea.h"

#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Ordine/Resoconto.h"

#include <QHash>

namespace {

using IndiceProgetti = QHash<QUuid, const Progetto*>;

std::optional<RigaCompito> riga(const CompitoVista& vista, const IndiceProgetti& progetti)
{
    const Progetto* progetto = progetti.value(vista.progettoID);
    if (!progetto)
        return std::nullopt;
    return RigaCompito{vista.id, vista.titolo, progetto->nome, progetto->coloreHex, vista.scadenza, vista.haOra};
}

// Each project's first task in `ordinati` other than `primo`. The list is already in
// Resoconto's order, which is stable, so this is Resoconto::prossimaCosa for every
// project in one pass.
QHash<QUuid, const CompitoVista*> prossime(const std::vector<const CompitoVista*>& ordinati, const CompitoVista* primo)
{
    QHash<QUuid, const CompitoVista*> risultato;
    for (const CompitoVista* vista : ordinati)
        if (!primo || vista->id != primo->id)
            if (!risultato.contains(vista->progettoID))
                risultato.insert(vista->progettoID, vista);
    return risultato;
}

// Deadlines repeat (every untimed one of a day lies at its noon): each distinct one is
// classified once, and each day's start is asked of the calendar once.
void contaUrgenze(Istantanea& istantanea, const std::vector<CompitoVista>& aperti, const QDateTime& adesso,
                  InizioGiorni& giorni)
{
    // The instant, and 0 for no deadline, 1 for an untimed one, 2 for a timed one.
    QHash<std::pair<qint64, int>, Gruppo> classificate;
    for (const CompitoVista& vista : aperti) {
        const std::pair chiave{vista.scadenza ? vista.scadenza->toMSecsSinceEpoch() : 0,
                               vista.scadenza ? 1 + int(vista.haOra) : 0};
        auto trovata = classificate.constFind(chiave);
        if (trovata == classificate.constEnd())
            trovata = classificate.insert(chiave, Resoconto::gruppo(vista, adesso, giorni));
        istantanea.inRitardo += *trovata == Gruppo::inRitardo;
        istantanea.questaSettimana += *trovata == Gruppo::questaSettimana;
    }
}

} // namespace

Istantanea CostruttoreIstantanea::costruisci(Archivio& da, const QDateTime& adesso, const Calendario& calendario)
{
    const std::vector<CompitoVista> aperti = da.vista(adesso);
    std::vector<const CompitoVista*> ordinati;
    ordinati.reserve(aperti.size());
    // One calendar and zone for the whole build: each day's start is worked out once.
    InizioGiorni giorni(calendario);
    for (std::size_t i : Resoconto::posizioni(aperti, giorni))
        ordinati.push_back(&aperti[i]);
    const CompitoVista* primo = ordinati.empty() ? nullptr : ordinati.front();

    const auto progetti = da.progettiAttivi();
    IndiceProgetti indice;
    for (const auto& progetto : progetti)
        if (!indice.contains(progetto->id))
            indice.insert(progetto->id, progetto.get());

    Istantanea istantanea{adesso, primo ? riga(*primo, indice) : std::nullopt, {}, 0, 0, qint64(da.quantiInAttesa())};
    const auto prossimeCose = prossime(ordinati, primo);
    istantanea.progetti.reserve(qsizetype(progetti.size()));
    for (const auto& progetto : progetti) {
        const CompitoVista* prossima = prossimeCose.value(progetto->id);
        istantanea.progetti.append(RigaProgetto{progetto->id, progetto->nome, progetto->coloreHex,
                                                prossima ? riga(*prossima, indice) : std::nullopt});
    }
    contaUrgenze(istantanea, aperti, adesso, giorni);
    return istantanea;
}
