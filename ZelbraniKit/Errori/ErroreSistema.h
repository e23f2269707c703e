#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A failure as a platform layer reports it: the layer's domain, a numeric code and the
// layer's own (localized) description.
class ErroreSistema : public std::exception {
public:
    // The reminders and events database.
    static constexpr const char* dominioAgenda = "agenda";
    // Its refusals of a reminder or a list by a list or an account that holds no reminders.
    static constexpr qint64 elencoSenzaPromemoria = 23;
    static constexpr qint64 sorgenteSenzaPromemoria = 24;

    ErroreSistema(QString dominio, qint64 codice, QString descrizione);

    const QString& dominio() const { return dominioErrore; }
    qint64 codice() const { return codiceErrore; }
    const QString& descrizione() const { return descrizioneErrore; }
    // As the platform logs such an error: `Error Domain=agenda Code=24 "…"`.
    QString testo() const;
    const char* what() const noexcept override { return descrizioneUtf8.constData(); }

private:
    QString dominioErrore;
    qint64 codiceErrore;
    QString descrizioneErrore;
    QByteArray descrizioneUtf8;
};

// True for an error of the reminders and events database.
bool dellAgenda(const std::exception& errore);
