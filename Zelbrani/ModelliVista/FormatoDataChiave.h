#pragma once

#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Vista/LinguaApp.h"

#include <QDateTime>
#include <QString>

// The date on a key-date chip: abbreviated weekday, day and abbreviated month, and the
// year only when it is not the current one, in the order the interface's locale uses.
namespace FormatoDataChiave {

QString testo(const QDateTime& data, const QDateTime& adesso = QDateTime::currentDateTimeUtc(),
              const Calendario& calendario = Calendario::corrente(), const QString& locale = LinguaApp::locale());

} // namespace FormatoDataChiave
