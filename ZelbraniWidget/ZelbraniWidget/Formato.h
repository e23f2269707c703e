#pragma once

#include <QDateTime>
#include <QString>

class Calendario;

// The day and time words of the widget, counted in the widget's calendar against the
// entry's date; fields and punctuation are the locale's.
namespace Formato {

// "oggi", "domani", "ieri"; weekday and day within the week ahead; day and month otherwise,
// never with the year.
QString giorno(const QDateTime& data, const QDateTime& adesso, const Calendario& calendario, const QString& locale);
// giorno(), then with the time of day its 24-hour "HH:mm".
QString scadenza(const QDateTime& data, bool haOra, const QDateTime& adesso, const Calendario& calendario,
                 const QString& locale);

} // namespace Formato
