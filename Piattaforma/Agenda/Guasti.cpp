/*
 * Holds planned failures in the order they were added; controlla() throws the first that matches
 * the operation and source, and returns quietly when none does.
 */
#include "Piattaforma/Agenda/Guasti.h"

namespace agenda {

void Guasti::aggiungi(Operazione op, Errore errore, Volte volte, QString sorgente)
{
    guasti_.append({op, std::move(errore), volte, std::move(sorgente)});
}

void Guasti::togli(Operazione op)
{
    guasti_.removeIf([op](const Guasto& g) { return g.op == op; });
}

void Guasti::controlla(Operazione op, const QString& sorgente)
{
    for (qsizetype i = 0; i < guasti_.size(); ++i) {
        // A copy, because removeAt() destroys the stored entry before its error is thrown.
        const Guasto g = guasti_.at(i);
        if (g.op != op || (!g.sorgente.isEmpty() && g.sorgente != sorgente))
            continue;
        if (g.volte == Volte::una)
            guasti_.removeAt(i);
        throw g.errore;
    }
}

} // namespace agenda
