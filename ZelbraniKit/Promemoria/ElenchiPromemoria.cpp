/*
 * Gives the default bodies: open items come from filtering the result of voci(), and no list is
 * reported as outside iCloud.
 */
#include "ZelbraniKit/Promemoria/ElenchiPromemoria.h"

QCoro::Task<QList<VocePromemoria>> ElenchiPromemoria::vociNonCompletate(QString elenco)
{
    QList<VocePromemoria> aperte = co_await voci(std::move(elenco));
    aperte.removeIf([](const VocePromemoria& v) { return v.completata; });
    co_return aperte;
}

QList<ElencoFuoriDaICloud> ElenchiPromemoria::elenchiFuoriDaICloud()
{
    return {};
}
