/*
 * Checks a tree of schema nodes once, on construction, then uses it in two ways: jsonSchema writes
 * it out and ammette tests a value against it. Each of the three walks recurses with a switch on
 * the node's kind, so a new Tipo needs a case in all of them. References are held by name and
 * found through risolvi. The later walks rely on the constructor's checks and do not repeat them.
 */
#include "Piattaforma/Linguaggio/SchemaGenerazione.h"

#include "Piattaforma/Linguaggio/ContenutoGenerato.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace linguaggio {
namespace {

using Tipo = Schema::Tipo;

[[noreturn]] void rifiuta(const QString& perche)
{
    throw ErroreSchema(perche.toStdString());
}

// A reference also fills nome, but with its target's name, so it does not count as named. Only
// objects and choices can be referred to.
bool haNome(const Schema& s)
{
    return (s.tipo == Tipo::oggetto || s.tipo == Tipo::scelta) && !s.nome.isEmpty();
}

// Both ends are inclusive and a missing end is open: with minimo 1 and no massimo, 0 fails and 500
// passes.
bool entro(qint64 n, const Schema& s)
{
    return (!s.minimo || n >= *s.minimo) && (!s.massimo || n <= *s.massimo);
}

JsonOrdinato elencoDi(const QStringList& testi)
{
    JsonOrdinato elenco = JsonOrdinato::elenco();
    for (const QString& t : testi)
        elenco.aggiungi(t);
    return elenco;
}

} // namespace

SchemaGenerazione::SchemaGenerazione(Schema radice, std::vector<Schema> dipendenze)
    : principale(std::move(radice))
    , nominati(std::move(dipendenze))
{
    // Runs once both members are set, since a reference in either may name a schema in the other.
    // A throw here leaves no object behind.
    verifica();
}

const Schema& SchemaGenerazione::radice() const
{
    return principale;
}

const std::vector<Schema>& SchemaGenerazione::dipendenze() const
{
    return nominati;
}

QString SchemaGenerazione::nome() const
{
    return haNome(principale) ? principale.nome : QStringLiteral("risposta");
}

void SchemaGenerazione::verifica() const
{
    QSet<QString> visti;
    // The root's name is taken first, so a dependency cannot repeat it; risolvi tries the root
    // first and would never reach such a dependency.
    if (haNome(principale))
        visti.insert(principale.nome);
    for (const Schema& d : nominati) {
        if (!haNome(d))
            rifiuta(QStringLiteral("una dipendenza non è un oggetto o una scelta con nome"));
        if (visti.contains(d.nome))
            rifiuta(QStringLiteral("due schemi si chiamano «%1»").arg(d.nome));
        visti.insert(d.nome);
    }
    // Nodes are checked after the names, so that a reference is looked up among names already
    // known to be unique. Dependencies are checked even if nothing refers to them.
    verificaNodo(principale);
    for (const Schema& d : nominati)
        verificaNodo(d);
}

void SchemaGenerazione::verificaNodo(const Schema& nodo) const
{
    // Applies to every kind of node. Equal ends pass: 3 to 3 is a range of one value, while 4 to 3
    // throws.
    if (nodo.minimo && nodo.massimo && *nodo.minimo > *nodo.massimo)
        rifiuta(QStringLiteral("un intervallo ha il minimo oltre il massimo"));
    switch (nodo.tipo) {
    case Tipo::testo:
    case Tipo::intero:
        return;
    case Tipo::scelta:
        if (nodo.valori.isEmpty())
            rifiuta(QStringLiteral("la scelta «%1» non ha valori").arg(nodo.nome));
        return;
    case Tipo::riferimento:
        // Only the name is looked up, without descending into the target. Schemas that refer to
        // themselves or to each other would otherwise recurse without end.
        if (!risolvi(nodo.nome))
            rifiuta(QStringLiteral("nessuno schema si chiama «%1»").arg(nodo.nome));
        return;
    case Tipo::elenco:
        if (!nodo.elemento)
            rifiuta(QStringLiteral("un elenco non dice i suoi elementi"));
        if (nodo.minimo && *nodo.minimo < 0)
            rifiuta(QStringLiteral("un elenco ha un minimo negativo"));
        verificaNodo(*nodo.elemento);
        return;
    case Tipo::oggetto: {
        QSet<QString> nomi;
        for (const Proprieta& p : nodo.proprieta) {
            if (p.nome.isEmpty() || nomi.contains(p.nome))
                rifiuta(QStringLiteral("l'oggetto «%1» ha una proprietà senza nome o ripetuta").arg(nodo.nome));
            nomi.insert(p.nome);
            verificaNodo(p.schema);
        }
        return;
    }
    }
}

// The pointer leads into this object's own members, so it must not outlive them. Null means that
// no schema has the name, which verificaNodo turns into an ErroreSchema.
const Schema* SchemaGenerazione::risolvi(const QString& nome) const
{
    if (haNome(principale) && principale.nome == nome)
        return &principale;
    for (const Schema& d : nominati) {
        if (d.nome == nome)
            return &d;
    }
    return nullptr;
}

JsonOrdinato SchemaGenerazione::jsonSchema() const
{
    JsonOrdinato json = jsonNodo(principale);
    if (nominati.empty())
        return json;
    JsonOrdinato definizioni = JsonOrdinato::oggetto();
    for (const Schema& d : nominati)
        definizioni.con(d.nome, jsonNodo(d));
    json.con(QStringLiteral("$defs"), std::move(definizioni));
    return json;
}

JsonOrdinato SchemaGenerazione::jsonNodo(const Schema& nodo) const
{
    JsonOrdinato json = JsonOrdinato::oggetto();
    if (haNome(nodo))
        json.con("title", nodo.nome);
    if (!nodo.descrizione.isEmpty())
        json.con("description", nodo.descrizione);
    switch (nodo.tipo) {
    case Tipo::testo:
        json.con("type", "string");
        break;
    case Tipo::intero:
        json.con("type", "integer");
        if (nodo.minimo)
            json.con("minimum", *nodo.minimo);
        if (nodo.massimo)
            json.con("maximum", *nodo.massimo);
        break;
    case Tipo::scelta:
        json.con("type", "string").con("enum", elencoDi(nodo.valori));
        break;
    case Tipo::riferimento:
        json.con("$ref", QStringLiteral("#/$defs/") + nodo.nome);
        break;
    case Tipo::elenco:
        json.con("type", "array").con("items", jsonNodo(*nodo.elemento));
        if (nodo.minimo)
            json.con("minItems", *nodo.minimo);
        if (nodo.massimo)
            json.con("maxItems", *nodo.massimo);
        break;
    case Tipo::oggetto: {
        JsonOrdinato proprieta = JsonOrdinato::oggetto();
        QStringList richieste;
        for (const Proprieta& p : nodo.proprieta) {
            JsonOrdinato schema = jsonNodo(p.schema);
            if (!p.descrizione.isEmpty())
                schema.con("description", p.descrizione);
            proprieta.con(p.nome, std::move(schema));
            // An optional property is marked only by its absence from "required"; its own schema
            // is written the same way.
            if (!p.facoltativa)
                richieste.append(p.nome);
        }
        json.con("type", "object")
            .con("properties", std::move(proprieta))
            .con("required", elencoDi(richieste))
            .con("additionalProperties", false);
        break;
    }
    }
    return json;
}

bool SchemaGenerazione::ammette(const QJsonValue& valore) const
{
    return ammetteNodo(principale, valore);
}

bool SchemaGenerazione::ammetteNodo(const Schema& nodo, const QJsonValue& valore) const
{
    switch (nodo.tipo) {
    case Tipo::testo:
        return valore.isString();
    case Tipo::intero: {
        const auto n = ContenutoGenerato::comeIntero(valore);
        return n && entro(*n, nodo);
    }
    case Tipo::scelta:
        return valore.isString() && nodo.valori.contains(valore.toString());
    case Tipo::riferimento:
        // The constructor has already resolved every reference, so the pointer is not null. The
        // target is an object or a choice, never another reference, so each step either ends or
        // goes deeper into the value.
        return ammetteNodo(*risolvi(nodo.nome), valore);
    case Tipo::elenco: {
        // The count is tested apart from the elements because all_of accepts an empty array: with
        // minimo 1, an empty array must fail here.
        if (!valore.isArray() || !entro(valore.toArray().size(), nodo))
            return false;
        const QJsonArray elementi = valore.toArray();
        return std::all_of(elementi.begin(), elementi.end(),
                           [&](const QJsonValue& e) { return ammetteNodo(*nodo.elemento, e); });
    }
    case Tipo::oggetto: {
        if (!valore.isObject())
            return false;
        const QJsonObject oggetto = valore.toObject();
        return std::all_of(nodo.proprieta.begin(), nodo.proprieta.end(), [&](const Proprieta& p) {
            const QJsonValue v = oggetto.value(p.nome);
            // A missing property passes only if optional, and null in an optional one counts as
            // missing. Null in a required property goes on to be judged by that property's schema.
            if (v.isUndefined() || (v.isNull() && p.facoltativa))
                return p.facoltativa;
            return ammetteNodo(p.schema, v);
        });
    }
    }
    // Reached only if tipo holds a value outside the enum, since each case returns.
    return false;
}

} // namespace linguaggio
