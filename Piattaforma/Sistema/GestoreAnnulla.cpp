/*
 * Runs undo and redo through one routine over two stacks, with a flag for the direction under way.
 * The flag decides where a registration made inside an action lands: undoing A, whose action
 * registers B, puts B on the redo stack.
 */
#include "Piattaforma/Sistema/GestoreAnnulla.h"

#include <algorithm>

namespace sistema {

GestoreAnnulla::GestoreAnnulla(QObject* genitore) : QObject(genitore)
{
}

void GestoreAnnulla::registra(const void* bersaglio, Azione azione)
{
    if (!annullando && !ripetendo)
        ripetibili.clear();
    Pila& pila = pilaDiRegistrazione();
    pila.push_back({bersaglio, std::move(azione), {}});
    // Points at the stack and not at the entry, so it stays valid when the vector grows.
    ultima = &pila;
    emit cambiato();
}

void GestoreAnnulla::impostaNomeAzione(const QString& nome)
{
    if (!ultima || ultima->empty())
        return;
    ultima->back().nome = nome;
    emit cambiato();
}

QString GestoreAnnulla::nomeAnnulla() const
{
    return annullabili.empty() ? QString() : annullabili.back().nome;
}

QString GestoreAnnulla::nomeRipeti() const
{
    return ripetibili.empty() ? QString() : ripetibili.back().nome;
}

void GestoreAnnulla::annulla()
{
    if (!annullando && !ripetendo)
        esegui(annullabili, annullando);
}

void GestoreAnnulla::ripeti()
{
    if (!annullando && !ripetendo)
        esegui(ripetibili, ripetendo);
}

void GestoreAnnulla::esegui(Pila& pila, bool& stato)
{
    if (pila.empty())
        return;
    // Taken off first: the action may register its opposite, or drop its own target.
    Voce voce = std::move(pila.back());
    pila.pop_back();
    // Otherwise a name given after an action that registers nothing could land on an older entry.
    ultima = nullptr;
    // Clears the flag even when the action throws. It is still set while cambiato is emitted
    // below, so a slot calling annulla or ripeti there does nothing.
    struct Durante {
        bool& stato;
        ~Durante() { stato = false; }
    } durante{stato = true};
    voce.azione();
    emit cambiato();
}

void GestoreAnnulla::rimuoviTutto(const void* bersaglio)
{
    const auto suo = [bersaglio](const Voce& v) { return v.bersaglio == bersaglio; };
    const auto tolte = std::erase_if(annullabili, suo) + std::erase_if(ripetibili, suo);
    if (tolte == 0)
        return;
    ultima = nullptr;
    emit cambiato();
}

} // namespace sistema
