#include "ZelbraniKit/Widget/Istantanea.h"

#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Ordine/Resoconto.h"

#include <QHash>

#include <algorithm>

namespace {

// A row carries only what the urgency rules read of a task: its deadline.
Gruppo gruppo(const RigaCompito& riga, const QDateTime& adesso, const Calendario& calendario)
{
    const CompitoVista vista(riga.id, {}, {}, 0, riga.scadenza, riga.haOra, {}, 0, {}, std::nullopt, std::nullopt,
                             {}, {}, std::nullopt, 0, {}, 0, 0);
    return Resoconto::gruppo(vista, adesso, calendario);
}

using IndiceProgetti = QHash<QUuid, const Progetto*>;

std::optional<RigaCompito> riga(const CompitoVista& vista, const IndiceProgetti& progetti)
{
    const Progetto* progetto = progetti.value(vista.progettoID);
    if (!progetto)
        return std::nullopt;
    return RigaCompito {vista.id, vista.titolo, progetto->nome, progetto->coloreHex, vista.scadenza, vista.haOra};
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
// classified once, since the calendar's day arithmetic is the costly part.
void contaUrgenze(Istantanea& istantanea, const std::vector<CompitoVista>& aperti, const QDateTime& adesso,
                  const Calendario& calendario)
{
    // The instant, and 0 for no deadline, 1 for an untimed one, 2 for a timed one.
    QHash<std::pair<qint64, int>, Gruppo> classificate;
    for (const CompitoVista& vista : aperti) {
        const std::pair chiave {vista.scadenza ? vista.scadenza->toMSecsSinceEpoch() : 0,
                                vista.scadenza ? 1 + int(vista.haOra) : 0};
        auto trovata = classificate.constFind(chiave);
        if (trovata == classificate.constEnd())
            trovata = classificate.insert(chiave, Resoconto::gruppo(vista, adesso, calendario));
        istantanea.inRitardo += *trovata == Gruppo::inRitardo;
        istantanea.questaSettimana += *trovata == Gruppo::questaSettimana;
    }
}

void togliUno(qint64& contatore)
{
    contatore = std::max<qint64>(contatore - 1, 0);
}

} // namespace

RigaCompito::Urgenza RigaCompito::urgenza(const QDateTime& adesso, const Calendario& calendario) const
{
    switch (gruppo(*this, adesso, calendario)) {
    case Gruppo::inRitardo:
        return Urgenza::inRitardo;
    case Gruppo::questaSettimana:
        return Urgenza::entroSetteGiorni;
    case Gruppo::piuAvanti:
    case Gruppo::senzaScadenza:
        break;
    }
    return Urgenza::oltre;
}

Istantanea Istantanea::costruisci(Archivio& da, const QDateTime& adesso, const Calendario& calendario)
{
    const std::vector<CompitoVista> aperti = da.vista(adesso);
    std::vector<const CompitoVista*> ordinati;
    ordinati.reserve(aperti.size());
    for (std::size_t i : Resoconto::posizioni(aperti, adesso, calendario))
        ordinati.push_back(&aperti[i]);
    const CompitoVista* primo = ordinati.empty() ? nullptr : ordinati.front();

    const auto progetti = da.progettiAttivi();
    IndiceProgetti indice;
    for (const auto& progetto : progetti)
        if (!indice.contains(progetto->id))
            indice.insert(progetto->id, progetto.get());

    Istantanea istantanea {adesso, primo ? riga(*primo, indice) : std::nullopt, {}, 0, 0,
                           qint64(da.quantiInAttesa())};
    const auto prossimeCose = prossime(ordinati, primo);
    istantanea.progetti.reserve(qsizetype(progetti.size()));
    for (const auto& progetto : progetti) {
        const CompitoVista* prossima = prossimeCose.value(progetto->id);
        istantanea.progetti.append(RigaProgetto {progetto->id, progetto->nome, progetto->coloreHex,
                                                 prossima ? riga(*prossima, indice) : std::nullopt});
    }
    contaUrgenze(istantanea, aperti, adesso, calendario);
    return istantanea;
}

QList<QDateTime> Istantanea::cambiDiUrgenza(const QDateTime& dopo, const Calendario& calendario) const
{
    const auto fine = calendario.aggiungiGiorni(calendario.inizioGiorno(dopo), 2);
    if (!fine)
        return {};
    QList<const RigaCompito*> mostrate;
    if (adesso)
        mostrate.append(&*adesso);
    for (const RigaProgetto& progetto : progetti)
        if (progetto.prossima)
            mostrate.append(&*progetto.prossima);
    QList<QDateTime> momenti;
    for (const RigaCompito* riga : mostrate)
        if (riga->haOra && riga->scadenza && *riga->scadenza >= dopo && *riga->scadenza < *fine)
            momenti.append(riga->scadenza->addSecs(1));
    std::sort(momenti.begin(), momenti.end());
    momenti.erase(std::unique(momenti.begin(), momenti.end()), momenti.end());
    return momenti;
}

Istantanea Istantanea::senza(const QUuid& compito, const Calendario& calendario) const
{
    Istantanea copia = *this;
    std::optional<RigaCompito> tolta;
    if (copia.adesso && copia.adesso->id == compito) {
        tolta = copia.adesso;
        copia.adesso.reset();
    }
    for (RigaProgetto& progetto : copia.progetti) {
        if (progetto.prossima && progetto.prossima->id == compito) {
            if (!tolta)
                tolta = progetto.prossima;
            progetto.prossima.reset();
        }
    }
    if (!tolta)
        return copia;
    switch (gruppo(*tolta, creataIl, calendario)) {
    case Gruppo::inRitardo:
        togliUno(copia.inRitardo);
        break;
    case Gruppo::questaSettimana:
        togliUno(copia.questaSettimana);
        break;
    case Gruppo::piuAvanti:
    case Gruppo::senzaScadenza:
        break;
    }
    return copia;
}

RigheWidget Istantanea::righeWidget(qint64 massimo) const
{
    RigheWidget righe;
    for (const RigaProgetto& progetto : progetti) {
        if (!progetto.prossima)
            continue;
        if (righe.mostrati.size() < massimo)
            righe.mostrati.append({progetto, *progetto.prossima});
        else
            ++righe.altri;
    }
    return righe;
}

std::optional<QString> Istantanea::testoInAttesa(qint64 n)
{
    if (n < 1)
        return std::nullopt;
    return localizza("%lld in attesa", {n});
}

std::optional<QString> Istantanea::testoAltri(qint64 n)
{
    if (n < 1)
        return std::nullopt;
    if (n == 1)
        return localizza("e un altro progetto");
    return localizza("e altri %lld progetti", {n});
}
