/*
 * Keeps changes in a map ordered by arrival number, with two hashes leading from identifier and
 * token to that number. All three must change together.
 */
#include "Piattaforma/Agenda/Pendenti.h"

namespace agenda {

const Modifica* Pendenti::perId(const QString& id) const
{
    const auto posto = perId_.constFind(id);
    return posto == perId_.cend() ? nullptr : &voci_.at(*posto);
}

void Pendenti::metti(const Modifica& m)
{
    // Both removals are needed: with token 1 on A and token 2 on B, a new change with token 1 on B
    // replaces the two of them.
    togliGettone(m.gettone);
    togliId(idDi(m.elemento));
    const quint64 posto = prossimo_++;
    voci_.emplace(posto, m);
    perGettone_.insert(m.gettone, posto);
    // Items without an identifier are reachable by token only; indexed under the empty string,
    // they would displace each other.
    if (!idDi(m.elemento).isEmpty())
        perId_.insert(idDi(m.elemento), posto);
}

void Pendenti::togli(std::map<quint64, Modifica>::iterator it)
{
    const QString id = idDi(it->second.elemento);
    if (!id.isEmpty())
        perId_.remove(id);
    perGettone_.remove(it->second.gettone);
    voci_.erase(it);
}

void Pendenti::togliGettone(Gettone g)
{
    const auto posto = perGettone_.constFind(g);
    if (posto != perGettone_.cend())
        togli(voci_.find(*posto));
}

void Pendenti::togliId(const QString& id)
{
    const auto posto = perId_.constFind(id);
    if (posto != perId_.cend())
        togli(voci_.find(*posto));
}

QList<Modifica> Pendenti::elenco() const
{
    QList<Modifica> fuori;
    fuori.reserve(qsizetype(voci_.size()));
    for (const auto& [posto, m] : voci_)
        fuori.append(m);
    return fuori;
}

void Pendenti::svuota()
{
    voci_.clear();
    perId_.clear();
    perGettone_.clear();
}

} // namespace agenda
