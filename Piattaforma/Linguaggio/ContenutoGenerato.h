#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

namespace linguaggio {

// A property of an answer that is missing or has another type than asked.
class ErroreContenuto : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An answer the schema admits, read property by property.
class ContenutoGenerato {
public:
    ContenutoGenerato() = default;
    explicit ContenutoGenerato(QJsonValue valore);

    const QJsonValue& valore() const;

    // Each throws ErroreContenuto when the property is missing or of another type.
    qint64 intero(const QString& proprieta) const;
    QString testo(const QString& proprieta) const;
    QList<ContenutoGenerato> elenco(const QString& proprieta) const;
    // Absent when the property is missing or null; throws when it holds something else.
    std::optional<qint64> interoFacoltativo(const QString& proprieta) const;

    // A JSON number that is a whole number within 64 bits.
    static std::optional<qint64> comeIntero(const QJsonValue& valore);

private:
    QJsonValue campo(const QString& proprieta) const;
    static qint64 interoDi(const QJsonValue& valore, const QString& proprieta);

    QJsonValue contenuto;
};

} // namespace linguaggio
