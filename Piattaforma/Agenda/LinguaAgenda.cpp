/*
 * Keeps a single translation table for the whole process and installs it on the application.
 */
#include "Piattaforma/Agenda/LinguaAgenda.h"

#include <QCoreApplication>
#include <QTranslator>

namespace agenda {

bool LinguaAgenda::carica(const QString& codice)
{
    static QTranslator tabella;
    // The first table loaded stays: after "en", asking for "fr" returns false.
    if (!tabella.isEmpty())
        return tabella.language().startsWith(codice);
    if (!tabella.load(QStringLiteral("agenda_") + codice, QString::fromLatin1(cartella)))
        return false;
    return QCoreApplication::installTranslator(&tabella);
}

} // namespace agenda
