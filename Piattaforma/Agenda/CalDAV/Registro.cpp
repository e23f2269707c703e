/*
 * Defines the logging category for the account's exchanges with its server.
 */
#include "Piattaforma/Agenda/CalDAV/Registro.h"

Q_LOGGING_CATEGORY(registroCalDAV, "it.tembrix.Zelbrani.CalDAV")
