#pragma once

#include "Zelbrani/ModelliVista/RuoloColore.h"
#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Modello/Provenienza.h"
#include "ZelbraniKit/Vista/LinguaApp.h"

#include <QDateTime>
#include <QString>

#include <optional>

class Progetto;

// The date texts of every list, row and card. Formats come from ICU skeletons in the
// interface's locale (never the system's region format); day counts and the time zone
// from the calendar passed in, the user's current one unless a caller fixes another.
namespace FormatoData {

// "Venerdì 13 marzo": full weekday, day, full month, first letter raised.
QString titolo(const QDateTime& data, const Calendario& calendario = Calendario::corrente(),
               const QString& locale = LinguaApp::locale());
// "oggi", "domani", "ieri"; a weekday and day from 2 to 6 days ahead; else day and
// abbreviated month, with the year only when it is not the year of `adesso`.
QString giorno(const QDateTime& data, const QDateTime& adesso, const Calendario& calendario = Calendario::corrente(),
               const QString& locale = LinguaApp::locale());
// "HH:mm" in every language: a 12-hour time would be ambiguous without its marker.
QString ora(const QDateTime& data, const Calendario& calendario = Calendario::corrente());
// "ven 13/03", and " 09:30" after it when the date has a time of day.
QString promemoria(const QDateTime& data, bool haOra, const Calendario& calendario = Calendario::corrente(),
                   const QString& locale = LinguaApp::locale());
// The locale's best pattern for an ICU skeleton ("EEEdMMM"), in the calendar's zone.
QString conScheletro(const QDateTime& data, const char16_t* scheletro, const Calendario& calendario,
                     const QString& locale);

} // namespace FormatoData

// Red when overdue, orange within seven days, secondary later or without a deadline.
RuoloColore coloreScadenza(const std::optional<QDateTime>& scadenza, bool haOra, const QDateTime& adesso,
                           const Calendario& calendario = Calendario::corrente());

// "dal computer", "dal telefono", "da Promemoria".
QString descrizione(Provenienza provenienza);

// The first abbreviation with visible characters, as stored; else the project's name.
QString nomeCorto(const Progetto& progetto);
