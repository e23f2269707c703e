/*
 * Keeps the names in one table for the whole process, created at first use; naming a program again
 * replaces its earlier name.
 */
#include "Piattaforma/Agenda/Interfaccia/NomiProgrammi.h"

#include <QHash>

namespace agenda::NomiProgrammi {

namespace {

QHash<QString, QString>& nomi()
{
    static QHash<QString, QString> tabella;
    return tabella;
}

} // namespace

void nomina(const QString& programma, const QString& nome)
{
    nomi().insert(programma, nome);
}

QString nome(const QString& programma)
{
    return nomi().value(programma, programma);
}

} // namespace agenda::NomiProgrammi
