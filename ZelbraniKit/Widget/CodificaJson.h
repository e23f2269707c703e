#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QString>
#include <QUuid>

#include <exception>
#include <optional>
#include <utility>

// The JSON form of the files shared with the widget: compact, keys sorted, dates as
// seconds since 2001-01-01T00:00:00Z, identifiers as upper-case UUID text. Reading is
// strict: a value of the wrong kind fails the whole file.
namespace CodificaJson {

// What was wrong with a file, as a short Italian clause.
class Errore : public std::exception {
public:
    explicit Errore(const QString& descrizione);
    const QString& descrizione() const { return testo; }
    const char* what() const noexcept override { return utf8.constData(); }

private:
    QString testo;
    QByteArray utf8;
};

QJsonValue valoreData(const QDateTime& data);
QJsonValue valoreUuid(const QUuid& id);
QByteArray compatto(const QJsonObject& oggetto);
QByteArray compatto(const QJsonArray& elenco);

// The bytes QJsonDocument writes in its compact form, written straight into one
// buffer instead of through QJsonObject: the snapshot of a large store is encoded
// at every save. The caller gives an object's keys in ascending order.
class Scrittura {
public:
    // `stima`: the bytes expected, so that the buffer grows once.
    explicit Scrittura(qsizetype stima = 0) { byte.reserve(stima); }

    void apriOggetto();
    void chiudiOggetto();
    void apriElenco();
    void chiudiElenco();
    // Before each key of an object, and before each element of a list.
    void chiave(QLatin1StringView nome);
    void elemento();

    void testo(const QString& valore);
    void booleano(bool valore);
    void intero(qint64 valore);
    void numero(double valore);
    void data(const QDateTime& valore);
    void uuid(const QUuid& valore);

    QByteArray risultato() && { return std::move(byte); }

private:
    void separa();

    QByteArray byte;
    bool primo = true;
};

QJsonObject oggetto(const QByteArray& testo);
QJsonArray elenco(const QByteArray& testo);

// Reads the fields of one object. A required field that is missing or null throws;
// an optional one that is missing or null reads as absent. Other keys are ignored.
class Oggetto {
public:
    // Throws when `valore` is not an object; `dove` names it in the error.
    Oggetto(const QJsonValue& valore, QLatin1StringView dove);

    QString testo(QLatin1StringView chiave) const;
    bool booleano(QLatin1StringView chiave) const;
    qint64 intero(QLatin1StringView chiave) const;
    QUuid uuid(QLatin1StringView chiave) const;
    QDateTime data(QLatin1StringView chiave) const;
    QJsonArray elenco(QLatin1StringView chiave) const;

    std::optional<qint64> interoFacoltativo(QLatin1StringView chiave) const;
    std::optional<QDateTime> dataFacoltativa(QLatin1StringView chiave) const;
    std::optional<QJsonValue> facoltativo(QLatin1StringView chiave) const;

private:
    QJsonValue richiesto(QLatin1StringView chiave) const;

    QJsonObject campi;
};

} // namespace CodificaJson
