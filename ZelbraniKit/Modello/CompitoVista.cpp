/*
 * Hashes a task copy by threading one seed through its fields in turn, so the result draws on
 * every field that the defaulted equality compares.
 */
#include "ZelbraniKit/Modello/CompitoVista.h"

#include <utility>

namespace {

// An absent value hashes apart from every present one.
template <class T>
size_t hashOpzionale(const std::optional<T>& valore, size_t seme)
{
    if (!valore)
        return qHash(0, seme);
    // The 1 marks a present value, so an enum whose number is 0 is not mixed like an absent one.
    if constexpr (std::is_enum_v<T>)
        return qHashMulti(seme, 1, static_cast<int>(*valore));
    else
        return qHashMulti(seme, 1, *valore);
}

} // namespace

size_t qHash(const CompitoVista& v, size_t seme)
{
    seme = qHashMulti(seme, v.id, v.titolo, v.progettoID, v.postoProgetto);
    seme = hashOpzionale(v.scadenza, seme);
    seme = qHashMulti(seme, v.haOra, v.creatoIl, v.ordineManuale, v.nota);
    seme = hashOpzionale(v.colore, seme);
    seme = hashOpzionale(v.attesaDal, seme);
    seme = qHashMulti(seme, v.attesaDa, v.relativo);
    seme = hashOpzionale(v.ruolo, seme);
    return qHashMulti(seme, v.sollecitoGiorni, v.mailURL, v.checklistFatte, v.checklistTotali);
}
