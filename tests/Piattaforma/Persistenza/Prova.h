/*
 * Lays out the test data in two plain structs whose campi() lists the stored columns, wraps each
 * in a Modello class that gives typed access to the parent or the children, and joins both in one
 * schema.
 */
#pragma once

#include "Piattaforma/Persistenza/Contenitore.h"
#include "Piattaforma/Persistenza/Modello.h"

#include <QDateTime>
#include <QUuid>

// A small two-type layout that exercises every kind of column and the relationship.
struct DatiCartella {
    QString nome;
    QStringList etichette;
    // The default covers every member by itself, whereas a new column also has to be added to
    // campi() by hand.
    bool operator==(const DatiCartella&) const = default;
    static constexpr auto campi()
    {
        using persistenza::campo;
        return std::make_tuple(campo("nome", &DatiCartella::nome), campo("etichette", &DatiCartella::etichette));
    }
};

class Cartella;

struct DatiFoglio {
    // A new sheet gets its own random identifier; tests that look it up later set a known one.
    QUuid id = QUuid::createUuid();
    QString titolo;
    std::optional<QString> nota;
    bool fatto = false;
    int numero = 0;
    QDateTime creato = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    std::optional<QDateTime> scadenza;
    bool operator==(const DatiFoglio&) const = default;
    static constexpr auto campi()
    {
        using D = DatiFoglio;
        using persistenza::campo;
        return std::make_tuple(campo("id", &D::id), campo("titolo", &D::titolo), campo("nota", &D::nota),
                               campo("fatto", &D::fatto), campo("numero", &D::numero), campo("creato", &D::creato),
                               campo("scadenza", &D::scadenza));
    }
};

class Foglio : public persistenza::Modello<DatiFoglio> {
public:
    // The cast is unchecked and relies on metti() accepting nothing but a Cartella.
    std::shared_ptr<Cartella> cartella() const { return std::static_pointer_cast<Cartella>(genitore()); }
    std::shared_ptr<const Cartella> cartellaLetta() const
    {
        return std::static_pointer_cast<const Cartella>(genitoreLetto());
    }
    void metti(const std::shared_ptr<Cartella>& c) { impostaGenitore(std::static_pointer_cast<Oggetto>(c)); }
};

class Cartella : public persistenza::Modello<DatiCartella> {
public:
    std::vector<std::shared_ptr<Foglio>> fogli() const
    {
        std::vector<std::shared_ptr<Foglio>> v;
        for (const auto& f : figli())
            v.push_back(std::static_pointer_cast<Foglio>(f));
        return v;
    }
    // Goes through figliLetti(), so reading the titles hands out no sheet for changing, unlike
    // fogli().
    QStringList titoliLetti() const
    {
        QStringList t;
        for (const auto& f : figliLetti())
            t << std::static_pointer_cast<const Foglio>(f)->titolo;
        return t;
    }
};

inline const persistenza::Schema& schemaProva()
{
    // Built at the first call and kept to the end of the program, so a container can refer to it
    // for its whole life.
    static const persistenza::Schema s{0x50524F56,
                                       1,
                                       {persistenza::entita<Cartella>(QStringLiteral("Cartella")),
                                        persistenza::entita<Foglio>(QStringLiteral("Foglio"), 0, true)}};
    return s;
}
