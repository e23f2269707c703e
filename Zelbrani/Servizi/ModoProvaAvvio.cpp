/*
 * Looks for the self-check's flags in an argument list; the overload without parameters needs the
 * application object to exist already.
 */
#include "Zelbrani/Servizi/ModoProvaAvvio.h"

#include <QCoreApplication>

bool modoProvaAvvio(const QStringList& argomenti)
{
    return argomenti.contains(QStringLiteral("--prova-avvio")) && argomenti.contains(QStringLiteral("--dati-prova"))
        && !argomenti.contains(QStringLiteral("--dati-veri"));
}

bool modoProvaAvvio()
{
    return modoProvaAvvio(QCoreApplication::arguments());
}
