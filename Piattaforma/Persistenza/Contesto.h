#pragma once

#include "Piattaforma/Persistenza/Errore.h"
#include "Piattaforma/Persistenza/Schema.h"

#include <algorithm>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace persistenza {

class Istruzione;

// The identity map of one store: every object lives here once, on the main thread.
// Changes are plain field writes; salva() writes every insert, change and delete in
// one transaction, and on failure puts every object back to its last saved state.
class Contesto {
public:
    Contesto(sqlite3* db, Schema schema);
    ~Contesto();
    Contesto(const Contesto&) = delete;
    Contesto& operator=(const Contesto&) = delete;

    // Adds a new (detached) object; it is written at the next save.
    void inserisci(const std::shared_ptr<Oggetto>& oggetto);
    // Marks an object deleted, with the children its type deletes along.
    void cancella(const std::shared_ptr<Oggetto>& oggetto);

    // Every live object of a type, pending inserts included, in store (insertion) order.
    template <class T>
    std::vector<std::shared_ptr<T>> tutti()
    {
        return cerca<T>([](const T&) { return true; });
    }

    // Visits every live object of a type without handing it out: a read-only pass over a
    // large store (a projection, a count) leaves nothing to compare at the next save.
    template <class T, class Visita>
    void leggi(Visita&& visita)
    {
        for (const auto& o : daLeggere(typeid(T)))
            if (o->ancoraVivo())
                visita(static_cast<const T&>(*o));
    }

    // The live object with this identifier, through the table's index; handed out for
    // changing. Of objects that share an identifier the first in store order is found;
    // one given it since the last save only when no other has it.
    template <class T>
    std::shared_ptr<T> trova(const QUuid& id)
    {
        Oggetto* o = conId(typeid(T), id);
        if (!o)
            return nullptr;
        segnala(*o);
        return std::static_pointer_cast<T>(o->shared_from_this());
    }

    // trova for reading only: the next save does not compare what it returns.
    template <class T>
    std::shared_ptr<const T> guarda(const QUuid& id)
    {
        Oggetto* o = conId(typeid(T), id);
        return o ? std::static_pointer_cast<const T>(o->shared_from_this()) : nullptr;
    }

    // The first live object in store order that satisfies a predicate; the rest are not visited.
    template <class T, class Predicato>
    std::shared_ptr<T> primo(Predicato&& predicato)
    {
        for (const auto& o : daLeggere(typeid(T))) {
            if (o->ancoraVivo() && predicato(static_cast<const T&>(*o))) {
                segnala(*o);
                return std::static_pointer_cast<T>(o);
            }
        }
        return nullptr;
    }

    // The live objects that satisfy a predicate, sorted stably when an order is given;
    // all handed out for changing, so the next save compares each of them.
    template <class T, class Predicato>
    std::vector<std::shared_ptr<T>> cerca(Predicato&& predicato)
    {
        std::vector<std::shared_ptr<T>> trovati;
        for (const auto& o : daLeggere(typeid(T))) {
            if (o->ancoraVivo() && predicato(static_cast<const T&>(*o))) {
                segnala(*o);
                trovati.push_back(std::static_pointer_cast<T>(o));
            }
        }
        return trovati;
    }

    template <class T, class Predicato, class Ordine>
    std::vector<std::shared_ptr<T>> cerca(Predicato&& predicato, Ordine&& prima)
    {
        auto trovati = cerca<T>(std::forward<Predicato>(predicato));
        std::stable_sort(trovati.begin(), trovati.end(), [&](const auto& a, const auto& b) { return prima(*a, *b); });
        return trovati;
    }

    // Throws Errore(salvataggio) after restoring every object.
    void salva();
    // Discards every change not yet saved.
    void ripristina();

    // For tests: the next `quanti` saves or reads fail (-1: all of them).
    void fallisciSalvataggi(int quanti = 1) { salvataggiDaFallire_ = quanti; }
    void fallisciLetture(int quanti = 1) { lettureDaFallire_ = quanti; }
    // For tests and benchmarks: how many objects the next save compares with their saved state.
    std::size_t daConfrontare() const;

private:
    friend class Contenitore;
    friend class Oggetto;
    struct Tabella;

    // Every object of a type in the table, pending deletes included; may fail on purpose.
    const std::vector<std::shared_ptr<Oggetto>>& daLeggere(std::type_index tipo);
    void provaLettura();
    Oggetto* conId(std::type_index tipo, const QUuid& id);
    Oggetto* primoConId(const Tabella& t, const QUuid& id) const;
    void indicizza(Tabella& t, Oggetto& o);
    static void togliDallIndice(Tabella& t, Oggetto& o);
    void segnala(Oggetto& oggetto);
    void sfoltisciSospetti();
    // Takes out of their tables, each in one pass, the objects that left the store.
    void sgombera();
    Tabella& tabellaDi(std::type_index tipo);
    const Tabella& tabellaDi(std::type_index tipo) const;
    void carica();
    void scriviTutto(std::vector<Oggetto*>& cambiati);
    void scrivi(Tabella& t, Oggetto& o);
    template <class Testo>
    Istruzione& preparata(std::unique_ptr<Istruzione>& istruzione, Testo&& sql);
    void concludi(const std::vector<Oggetto*>& cambiati);
    void ricostruisciFigli();
    static bool consuma(int& contatore);
    static QVariant chiaveGenitore(const Oggetto& o);

    sqlite3* db_;
    Schema schema_;
    std::vector<Tabella> tabelle_;
    std::vector<std::shared_ptr<Oggetto>> sospetti_;
    std::unique_ptr<Istruzione> inizio_, conferma_;
    int lettureDaFallire_ = 0;
    int salvataggiDaFallire_ = 0;
};

} // namespace persistenza
