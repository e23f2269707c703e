/*
 * Builds schema nodes by setting the fields their kind uses and leaving the others at their
 * defaults. Nothing is checked here: a swapped range or an empty choice is accepted until a
 * SchemaGenerazione is built from it.
 */
#include "Piattaforma/Linguaggio/Schema.h"

namespace linguaggio {

Schema Schema::testo()
{
    return {};
}

Schema Schema::intero(std::optional<qint64> minimo, std::optional<qint64> massimo)
{
    Schema s;
    s.tipo = Tipo::intero;
    s.minimo = minimo;
    s.massimo = massimo;
    return s;
}

Schema Schema::scelta(const QString& nome, const QStringList& valori)
{
    Schema s;
    s.tipo = Tipo::scelta;
    s.nome = nome;
    s.valori = valori;
    return s;
}

Schema Schema::oggetto(const QString& nome, std::vector<Proprieta> proprieta, const QString& descrizione)
{
    Schema s;
    s.tipo = Tipo::oggetto;
    s.nome = nome;
    s.descrizione = descrizione;
    s.proprieta = std::move(proprieta);
    return s;
}

Schema Schema::riferimento(const QString& nome)
{
    Schema s;
    s.tipo = Tipo::riferimento;
    s.nome = nome;
    return s;
}

Schema Schema::elenco(const Schema& elemento, std::optional<qint64> minimo, std::optional<qint64> massimo)
{
    Schema s;
    s.tipo = Tipo::elenco;
    // A Schema cannot contain another by value, so the element is copied to the heap; copies of
    // the list share it.
    s.elemento = std::make_shared<const Schema>(elemento);
    s.minimo = minimo;
    s.massimo = massimo;
    return s;
}

} // namespace linguaggio
