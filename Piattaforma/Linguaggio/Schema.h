#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace linguaggio {

struct Proprieta;

// One node of an answer's shape, built at run time.
struct Schema {
    enum class Tipo { testo, intero, scelta, oggetto, riferimento, elenco };

    Tipo tipo = Tipo::testo;
    // A choice's or an object's own name; for a reference, the name it refers to.
    QString nome;
    QString descrizione;
    QStringList valori; // a choice's fixed strings
    std::vector<Proprieta> proprieta; // an object's properties, in order
    std::shared_ptr<const Schema> elemento; // an array's element
    // An integer's inclusive range, or an array's inclusive element count.
    std::optional<qint64> minimo;
    std::optional<qint64> massimo;

    static Schema testo();
    static Schema intero(std::optional<qint64> minimo = std::nullopt, std::optional<qint64> massimo = std::nullopt);
    static Schema scelta(const QString& nome, const QStringList& valori);
    static Schema oggetto(const QString& nome, std::vector<Proprieta> proprieta, const QString& descrizione = {});
    static Schema riferimento(const QString& nome);
    static Schema elenco(const Schema& elemento, std::optional<qint64> minimo = std::nullopt,
                         std::optional<qint64> massimo = std::nullopt);
};

struct Proprieta {
    QString nome;
    QString descrizione;
    Schema schema;
    bool facoltativa = false;
};

} // namespace linguaggio
