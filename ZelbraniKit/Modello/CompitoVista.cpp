#include "ZelbraniKit/Modello/CompitoVista.h"

#include <utility>

namespace {

// An absent value hashes apart from every present one.
template <class T>
size_t hashOpzionale(const std::optional<T>& valore, size_t seme)
{
    if (!valore)
        return qHash(0, seme);
    if constexpr (std::is_enum_v<T>)
        return qHashMulti(seme, 1, static_cast<int>(*valore));
    else
        return qHashMulti(seme, 1, *valore);
}

} // namespace

CompitoVista::CompitoVista(QUuid id, QString titolo, QUuid progettoID, int postoProgetto,
                           std::optional<QDateTime> scadenza, bool haOra, QDateTime creatoIl, int ordineManuale,
                           QString nota, std::optional<ColoreEtichetta> colore, std::optional<QDateTime> attesaDal,
                           QString attesaDa, QString relativo, std::optional<RuoloFattura> ruolo, int sollecitoGiorni,
                           QString mailURL, int checklistFatte, int checklistTotali)
    : id(id), titolo(std::move(titolo)), progettoID(progettoID), postoProgetto(postoProgetto),
      scadenza(std::move(scadenza)), haOra(haOra), creatoIl(std::move(creatoIl)), ordineManuale(ordineManuale),
      nota(std::move(nota)), colore(colore), attesaDal(std::move(attesaDal)), attesaDa(std::move(attesaDa)),
      relativo(std::move(relativo)), ruolo(ruolo), sollecitoGiorni(sollecitoGiorni), mailURL(std::move(mailURL)),
      checklistFatte(checklistFatte), checklistTotali(checklistTotali)
{
}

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
