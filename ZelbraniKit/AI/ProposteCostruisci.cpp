/*
 * Turns the pieces of a split sentence into proposals with deadlines. costruisci() builds one
 * Scadenze over the whole list, which resolves the time words of all pieces up front, then asks it
 * for the deadline of each titled piece, possibly pulled earlier by the piece it must precede.
 * Links are positions in the full list, so pieces must not be removed or reordered before they are
 * followed.
 */
#include "ZelbraniKit/AI/ChiavePiegata.h"
#include "ZelbraniKit/AI/Proposte.h"
#include "ZelbraniKit/Date/RisolutoreDate.h"
#include "ZelbraniKit/Lingua/Bundle.h"

#include <map>
#include <set>

namespace {

struct Scadenza {
    QDateTime data;
    bool haOra = false;
};

// Time words as people say them but the resolver may not read: "questa settimana",
// "dopo domani".
QString comeDetto(const QString& parole)
{
    static const QSet<QString> dimostrativi{QStringLiteral("questo"), QStringLiteral("questa"),
                                            QStringLiteral("quest")};
    QStringList tenute;
    for (const QString& parola : chiavePiegata(parole).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!dimostrativi.contains(parola))
            tenute.append(parola);
    }
    // Joined with single spaces first, so the pair matches whatever the spacing: «questa
    // settimana» gives «settimana», «dopo domani» gives «dopodomani».
    return tenute.join(QLatin1Char(' ')).replace(QStringLiteral("dopo domani"), QStringLiteral("dopodomani"));
}

std::optional<QString> tempoDetto(const PezzoFrase& pezzo)
{
    if (!pezzo.tempo)
        return std::nullopt;
    const QString pulito = pezzo.tempo->trimmed();
    return pulito.isEmpty() ? std::nullopt : std::optional(pulito);
}

std::optional<DataRisolta> risolta(const PezzoFrase& pezzo, const QDateTime& oggi, const Calendario& calendario)
{
    const auto tempo = tempoDetto(pezzo);
    if (!tempo)
        return std::nullopt;
    if (auto data = RisolutoreDate::risolvi(*tempo, oggi, calendario))
        return data;
    // The reduced form is tried only after the words as spoken have failed.
    return RisolutoreDate::risolvi(comeDetto(*tempo), oggi, calendario);
}

Scadenza completa(const DataRisolta& data, const Calendario& calendario)
{
    if (data.ora) {
        // An invalid time counts as 0:00. If the calendar cannot set the time on that day, the day
        // is kept alone, with haOra false.
        const int ora = data.ora->isValid() ? data.ora->hour() : 0;
        const int minuto = data.ora->isValid() ? data.ora->minute() : 0;
        if (const auto conOra = calendario.impostaOra(data.giorno, ora, minuto, 0))
            return {*conOra, true};
    }
    return {data.giorno, false};
}

// The deadline of each piece, its own or pulled before the piece it must precede. Every
// position is remembered once found, so a chain is walked once and a cycle is cut where
// it would come back.
class Scadenze {
public:
    Scadenze(const std::vector<PezzoFrase>& pezzi, const QDateTime& oggi, const Calendario& calendario)
        : pezzi_(pezzi)
        , calendario_(calendario)
        , inizioOggi(calendario.inizioGiorno(oggi))
    {
        for (const PezzoFrase& p : pezzi)
            risolte.push_back(risolta(p, oggi, calendario));
    }

    bool risolto(std::size_t i) const { return risolte[i].has_value(); }

    std::optional<Scadenza> di(qint64 i, const std::set<qint64>& seguite = {})
    {
        if (const auto ricordata = ricordate.find(i); ricordata != ricordate.end())
            return ricordata->second;
        std::optional<Scadenza> risultato = propria(i);
        if (const auto dopo = legame(i, seguite)) {
            std::set<qint64> ancheQuesta = seguite;
            ancheQuesta.insert(i);
            // An own deadline on or before the limit stays; a later or absent one gives way to it.
            // With the other piece due Friday the limit is Thursday: Monday stays, Saturday
            // becomes Thursday.
            if (const auto limite = limitePrima(di(*dopo, ancheQuesta));
                limite && !(risultato && risultato->data <= *limite))
                risultato = Scadenza{*limite, false};
        }
        // An empty result met along a chain may come only from a cut cycle, so it is not
        // remembered. If 0 and 1 point at each other and only 0 has a date, Friday, asking for 0
        // finds nothing for 1, yet asking for 1 later still gives Thursday.
        if (seguite.empty() || risultato)
            ricordate[i] = risultato;
        return risultato;
    }

private:
    std::optional<Scadenza> propria(qint64 i) const
    {
        const auto& data = risolte[static_cast<std::size_t>(i)];
        return data ? std::optional(completa(*data, calendario_)) : std::nullopt;
    }

    std::optional<qint64> legame(qint64 i, const std::set<qint64>& seguite) const
    {
        const auto u = pezzi_[static_cast<std::size_t>(i)].primaDiIndice;
        // A link to itself, outside the list or back to a piece already on this chain counts as no
        // link, which ends the recursion.
        if (!u || *u == i || *u < 0 || *u >= static_cast<qint64>(pezzi_.size()) || seguite.contains(*u))
            return std::nullopt;
        return u;
    }

    // The day before the other piece's deadline, never before today.
    std::optional<QDateTime> limitePrima(const std::optional<Scadenza>& altra) const
    {
        if (!altra)
            return std::nullopt;
        const auto vigilia = calendario_.aggiungiGiorni(calendario_.inizioGiorno(altra->data), -1);
        if (!vigilia)
            return std::nullopt;
        // Another piece due today would give yesterday; the limit is then today.
        return std::max(inizioOggi, *vigilia);
    }

    // Held by reference: the list and the calendar must outlive this object.
    const std::vector<PezzoFrase>& pezzi_;
    const Calendario& calendario_;
    const QDateTime inizioOggi;
    std::vector<std::optional<DataRisolta>> risolte;
    std::map<qint64, std::optional<Scadenza>> ricordate;
};

} // namespace

namespace Proposte {

std::vector<PropostaBozza> costruisci(const std::vector<PezzoFrase>& pezzi, const std::vector<ProgettoNoto>& progetti,
                                      const QDateTime& oggi, const Calendario& calendario)
{
    Scadenze scadenze(pezzi, oggi, calendario);
    std::vector<PropostaBozza> proposte;
    for (std::size_t i = 0; i < pezzi.size(); ++i) {
        const QString titolo = pezzi[i].titolo.trimmed();
        // An untitled piece gives no proposal but keeps its position, and its date still binds a
        // piece linked to it.
        if (titolo.isEmpty())
            continue;
        const auto scadenza = scadenze.di(static_cast<qint64>(i));
        const auto tempo = tempoDetto(pezzi[i]);
        // Judged by the piece's own words, so the note appears even when a link supplied a
        // deadline.
        const QString nota =
            tempo && !scadenze.risolto(i) ? localizza("Detto: «%@» (data da scegliere)", {*tempo}) : QString();
        proposte.push_back({titolo, progetto(pezzi[i].progetto, progetti),
                            scadenza ? std::optional(scadenza->data) : std::nullopt, scadenza && scadenza->haOra,
                            nota});
    }
    return proposte;
}

} // namespace Proposte
