/*
 * Derives from a snapshot what the widget shows: how urgent a row is, when that urgency may next
 * change, which projects get a line, and the short count texts. Rows are judged through
 * Resoconto::gruppo, so the urgency and the counters corrected by senza follow the same grouping.
 * The snapshot itself is left as it is; senza returns a changed copy.
 */
#include "ZelbraniKit/Widget/Istantanea.h"

#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Ordine/Resoconto.h"

#include <algorithm>

namespace {

// A row carries only what the urgency rules read of a task: its deadline.
Gruppo gruppo(const RigaCompito& riga, const QDateTime& adesso, const Calendario& calendario)
{
    // The fields are filled by position, so a member added to or moved in CompitoVista must be
    // matched here.
    const CompitoVista vista{riga.id,      {},           {}, 0,  riga.scadenza, riga.haOra, {}, 0, {},
                             std::nullopt, std::nullopt, {}, {}, std::nullopt,  0,          {}, 0, 0};
    return Resoconto::gruppo(vista, adesso, calendario);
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

QList<QDateTime> Istantanea::cambiDiUrgenza(const QDateTime& dopo, const Calendario& calendario) const
{
    // The window ends at the start of the second day after that of dopo. With dopo on Monday at
    // 15:00 it ends on Wednesday at 00:00: a deadline on Tuesday at 09:00 yields 09:00:01, one on
    // Wednesday at 00:00 yields nothing.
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
    // One task can be both adesso and a project's prossima, and unique drops only equal
    // neighbours, so the sort must come first.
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
            // The task may fill adesso and a project's row at once; the first copy found is kept,
            // so a counter drops by one, not two.
            if (!tolta)
                tolta = progetto.prossima;
            progetto.prossima.reset();
        }
    }
    if (!tolta)
        return copia;
    // Grouped as of creataIl, not the present: a deadline that has passed since then does not
    // change which counter goes down.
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
        // With a massimo of zero or less no row is shown, and each project with a next task counts
        // in altri.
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
