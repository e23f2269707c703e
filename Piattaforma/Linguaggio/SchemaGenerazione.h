#pragma once

#include "Piattaforma/Linguaggio/JsonOrdinato.h"
#include "Piattaforma/Linguaggio/Schema.h"

#include <QJsonValue>

#include <stdexcept>
#include <vector>

namespace linguaggio {

// A schema that cannot be built: a reference to no known name, two schemas with one name, an
// empty choice, a range whose ends are swapped.
class ErroreSchema : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole shape of an answer: a root and the named schemas its references point to.
class SchemaGenerazione {
public:
    // Throws ErroreSchema.
    explicit SchemaGenerazione(Schema radice, std::vector<Schema> dipendenze = {});

    const Schema& radice() const;
    const std::vector<Schema>& dipendenze() const;
    // The name under which the answer's format is sent: the root's, or "risposta".
    QString nome() const;

    // Standard JSON Schema; the named dependencies go under "$defs".
    JsonOrdinato jsonSchema() const;
    // Whether a value has the shape this schema describes.
    bool ammette(const QJsonValue& valore) const;

private:
    void verifica() const;
    void verificaNodo(const Schema& nodo) const;
    const Schema* risolvi(const QString& nome) const;
    JsonOrdinato jsonNodo(const Schema& nodo) const;
    bool ammetteNodo(const Schema& nodo, const QJsonValue& valore) const;

    Schema principale;
    std::vector<Schema> nominati;
};

} // namespace linguaggio
