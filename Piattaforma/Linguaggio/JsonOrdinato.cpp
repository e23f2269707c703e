/*
 * Builds a tree of JSON values and writes it as compact text, keeping members in insertion order.
 * Each node is a scalar, a list of members or a list of elements, fixed when it is created.
 * `testo` makes one buffer and `scrivi` passes it down the tree, each node appending its part.
 */
#include "Piattaforma/Linguaggio/JsonOrdinato.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace linguaggio {
namespace {

// Qt writes scalars only inside a document, so one is wrapped in an array and unwrapped again.
QByteArray scalare(const QJsonValue& valore)
{
    const QByteArray testo = QJsonDocument(QJsonArray{valore}).toJson(QJsonDocument::Compact);
    // Drops the two brackets: 5 is written as "[5]", three bytes, of which the middle one is kept.
    return testo.mid(1, testo.size() - 2);
}

} // namespace

JsonOrdinato::JsonOrdinato(std::variant<QJsonValue, Membri, Elementi> contenuto) : valore(std::move(contenuto))
{
}

JsonOrdinato JsonOrdinato::oggetto()
{
    return JsonOrdinato(Membri{});
}

JsonOrdinato JsonOrdinato::elenco()
{
    return JsonOrdinato(Elementi{});
}

JsonOrdinato& JsonOrdinato::con(const QString& chiave, JsonOrdinato membro)
{
    // `std::get` throws std::bad_variant_access if this node is not an object. A key given twice
    // is written twice, since nothing looks for an earlier one. Returning the node itself lets
    // calls be chained.
    std::get<Membri>(valore).push_back({chiave, std::move(membro)});
    return *this;
}

JsonOrdinato& JsonOrdinato::aggiungi(JsonOrdinato elemento)
{
    std::get<Elementi>(valore).push_back(std::move(elemento));
    return *this;
}

QByteArray JsonOrdinato::testo() const
{
    QByteArray uscita;
    scrivi(uscita);
    return uscita;
}

void JsonOrdinato::scrivi(QByteArray& uscita) const
{
    if (const auto* foglia = std::get_if<QJsonValue>(&valore)) {
        uscita += scalare(*foglia);
    } else if (const auto* membri = std::get_if<Membri>(&valore)) {
        uscita += '{';
        for (std::size_t i = 0; i < membri->size(); ++i) {
            if (i > 0)
                uscita += ',';
            // The key goes through `scalare` to be quoted and escaped like any text. Adding "b"
            // with 1 and then "a" with 2 writes {"b":1,"a":2}.
            uscita += scalare((*membri)[i].chiave) + ':';
            (*membri)[i].valore.scrivi(uscita);
        }
        uscita += '}';
    } else {
        const auto& elementi = std::get<Elementi>(valore);
        uscita += '[';
        for (std::size_t i = 0; i < elementi.size(); ++i) {
            if (i > 0)
                uscita += ',';
            elementi[i].scrivi(uscita);
        }
        uscita += ']';
    }
}

} // namespace linguaggio
