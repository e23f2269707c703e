/*
 * Builds the list of account ids by running over the accounts once for each preference, so rank
 * comes first and input order decides within a rank.
 */
#include "ZelbraniKit/Promemoria/AccountPromemoria.h"

QStringList AccountPromemoria::ordineCreazione(const QList<AccountPromemoria>& account)
{
    using Scelta = bool (*)(const AccountPromemoria&);
    static constexpr Scelta turni[] = {
        [](const AccountPromemoria& a) { return a.tipo == Tipo::iCloud && a.haElenchi; },
        [](const AccountPromemoria& a) { return a.tipo == Tipo::iCloud && !a.haElenchi; },
        [](const AccountPromemoria& a) { return a.tipo == Tipo::altro && a.èPredefinito; },
        [](const AccountPromemoria& a) { return a.tipo == Tipo::suQuestoMac; },
    };
    QStringList ordine;
    for (const Scelta scelta : turni) {
        for (const AccountPromemoria& a : account) {
            // An id already taken is skipped, so accounts sharing one id yield a single entry at
            // its best rank.
            if (scelta(a) && !ordine.contains(a.id))
                ordine.append(a.id);
        }
    }
    return ordine;
}
