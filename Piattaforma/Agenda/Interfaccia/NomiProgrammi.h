#pragma once

#include <QString>

namespace agenda {

// The names people know programs by, in place of the identifiers the database keeps: the
// access question and the access page show these. Main thread only.
namespace NomiProgrammi {

void nomina(const QString& programma, const QString& nome);
// The name given, or the identifier itself.
QString nome(const QString& programma);

} // namespace NomiProgrammi

} // namespace agenda
