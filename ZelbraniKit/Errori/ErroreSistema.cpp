/*
 * Stores a platform failure and keeps its description in UTF-8 too, for what().
 */
#include "ZelbraniKit/Errori/ErroreSistema.h"

// descrizioneUtf8 reads the member, since the parameter has been moved from.
ErroreSistema::ErroreSistema(QString dominio, qint64 codice, QString descrizione)
    : dominioErrore(std::move(dominio))
    , codiceErrore(codice)
    , descrizioneErrore(std::move(descrizione))
    , descrizioneUtf8(descrizioneErrore.toUtf8())
{
}

QString ErroreSistema::testo() const
{
    return QStringLiteral("Error Domain=%1 Code=%2 \"%3\"")
        .arg(dominioErrore, QString::number(codiceErrore), descrizioneErrore);
}
