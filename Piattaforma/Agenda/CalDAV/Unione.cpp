/*
 * Merges two edits of one item by starting from a copy of the server's version and putting our
 * value back where only we changed it. scelto() makes that choice for single properties,
 * unisciDate() makes it once for the whole group of dates, and unisciNote() can also add our own
 * marked lines to the server's text. A property not named in the merge functions, such as a
 * reminder's creatoIl, keeps the server's value.
 */
#include "Piattaforma/Agenda/CalDAV/Unione.h"

#include <tuple>

namespace agenda {

namespace {

// From base "A", our "B" and the server's "A" give "B"; our "B" and the server's "C" give "C", so
// a conflict goes to the server.
template <class T>
T scelto(const T& base, const T& nostro, const T& loro)
{
    return nostro != base && loro == base ? nostro : loro;
}

template <class E>
auto date(E& e)
{
    // A tuple of references, so the same helper serves to compare the dates and, on a non-const
    // event, to assign them.
    return std::tie(e.tuttoIlGiorno, e.inizio, e.fine, e.giornoInizio, e.giornoFine);
}

void unisciDate(const Evento& base, const Evento& nostro, Evento& fuori)
{
    // Start and end move together: taking one from each side could make the event invalid.
    if (date(nostro) != date(base) && date(fuori) == date(base))
        date(fuori) = date(nostro);
}

QStringList righe(const std::optional<QString>& note)
{
    return note ? note->split(u'\n') : QStringList();
}

// The server's notes, with every own line we added that they lack written last.
std::optional<QString> unisciNote(const std::optional<QString>& base, const std::optional<QString>& nostro,
                                  const std::optional<QString>& loro, const std::optional<QRegularExpression>& proprie)
{
    std::optional<QString> fuori = scelto(base, nostro, loro);
    // Without a pattern there are no lines of our own to rescue, and when the result equals our
    // notes they are already in it.
    if (!proprie || fuori == nostro)
        return fuori;
    const QStringList prima = righe(base);
    QStringList unite = righe(fuori);
    // One owner: a line of that kind the server's side added stays alone.
    for (const QString& riga : unite) {
        if (proprie->match(riga).hasMatch() && !prima.contains(riga))
            return fuori;
    }
    for (const QString& riga : righe(nostro)) {
        // Lines already in the base are not added again: if the server's side removed one, it
        // stays removed.
        if (proprie->match(riga).hasMatch() && !prima.contains(riga) && !unite.contains(riga))
            unite.append(riga);
    }
    // Empty notes split into one empty line, so adding "X" to them would give a blank line before
    // it; this leaves just "X".
    while (!unite.isEmpty() && unite.front().trimmed().isEmpty())
        unite.removeFirst();
    return unite.isEmpty() ? fuori : std::optional(unite.join(u'\n'));
}

Promemoria unisciPromemoria(const Promemoria& base, const Promemoria& nostro, Promemoria loro,
                            const std::optional<QRegularExpression>& proprie)
{
    loro.id = nostro.id;
    loro.elenco = nostro.elenco;
    loro.titolo = scelto(base.titolo, nostro.titolo, loro.titolo);
    loro.completata = scelto(base.completata, nostro.completata, loro.completata);
    loro.note = unisciNote(base.note, nostro.note, loro.note, proprie);
    loro.url = scelto(base.url, nostro.url, loro.url);
    loro.scadenza = scelto(base.scadenza, nostro.scadenza, loro.scadenza);
    return loro;
}

Evento unisciEvento(const Evento& base, const Evento& nostro, Evento loro)
{
    loro.id = nostro.id;
    loro.elenco = nostro.elenco;
    loro.titolo = scelto(base.titolo, nostro.titolo, loro.titolo);
    loro.note = scelto(base.note, nostro.note, loro.note);
    unisciDate(base, nostro, loro);
    loro.avvisi = scelto(base.avvisi, nostro.avvisi, loro.avvisi);
    loro.ripetizione = scelto(base.ripetizione, nostro.ripetizione, loro.ripetizione);
    return loro;
}

} // namespace

Elemento unisci(const Elemento& base, const Elemento& nostro, const Elemento& loro,
                const std::optional<QRegularExpression>& proprie)
{
    // Items of different types share no properties to compare, and std::get below would throw; the
    // server's item is returned whole.
    if (base.index() != nostro.index() || loro.index() != nostro.index())
        return loro;
    if (const auto* p = std::get_if<Promemoria>(&nostro))
        return unisciPromemoria(std::get<Promemoria>(base), *p, std::get<Promemoria>(loro), proprie);
    return unisciEvento(std::get<Evento>(base), std::get<Evento>(nostro), std::get<Evento>(loro));
}

} // namespace agenda
