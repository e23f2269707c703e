#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <concepts>
#include <variant>
#include <vector>

namespace linguaggio {

// JSON written with its object members in the order they were added: a model reads a schema's
// properties, and generates them, in the order the schema lists them, which QJsonObject would
// sort away.
class JsonOrdinato {
public:
    template <typename T>
    requires std::constructible_from<QJsonValue, T> JsonOrdinato(T&& scalare);

    static JsonOrdinato oggetto();
    static JsonOrdinato elenco();

    // Adds a member to an object.
    JsonOrdinato& con(const QString& chiave, JsonOrdinato membro);
    // Appends an element to an array.
    JsonOrdinato& aggiungi(JsonOrdinato elemento);

    // Compact JSON text.
    QByteArray testo() const;

private:
    struct Membro;
    using Membri = std::vector<Membro>;
    using Elementi = std::vector<JsonOrdinato>;

    explicit JsonOrdinato(std::variant<QJsonValue, Membri, Elementi> contenuto);
    void scrivi(QByteArray& uscita) const;

    std::variant<QJsonValue, Membri, Elementi> valore;
};

struct JsonOrdinato::Membro {
    QString chiave;
    JsonOrdinato valore;
};

// Defined once Membro is complete: clang builds the variant's constructor where it reads
// this one, not where it is used.
template <typename T>
requires std::constructible_from<QJsonValue, T> JsonOrdinato::JsonOrdinato(T&& scalare)
    : valore(QJsonValue(std::forward<T>(scalare)))
{
}

} // namespace linguaggio
