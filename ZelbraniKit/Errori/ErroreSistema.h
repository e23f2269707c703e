#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A failure as a platform layer reports it: the layer's domain, a numeric code and the
// layer's own (localized) description.
class ErroreSistema : public std::exception {
public:
    ErroreSistema(QString dominio, qint64 codice, QString descrizione);

    const QString& dominio() const { return dominioErrore; }
    qint64 codice() const { return codiceErrore; }
    const QString& descrizione() const { return descrizioneErrore; }
    // As the platform logs such an error: `Error Domain=Aggiornamenti Code=1 "…"`.
    QString testo() const;
    const char* what() const noexcept override { return descrizioneUtf8.constData(); }

private:
    QString dominioErrore;
    qint64 codiceErrore;
    QString descrizioneErrore;
    QByteArray descrizioneUtf8;
};
