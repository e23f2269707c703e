#pragma once

#include "Piattaforma/Persistenza/Oggetto.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace persistenza {

// One stored type: its table, its columns in order, how to make an empty object,
// and optionally its parent type (by position in the schema).
struct Entita {
    std::type_index tipo;
    QString tabella;
    QStringList colonne;
    std::function<std::shared_ptr<Oggetto>()> crea;
    int genitore = -1;
    // Deleting the parent deletes this object too.
    bool cancellaColGenitore = false;
};

template <class T>
Entita entita(QString tabella, int genitore = -1, bool cancellaColGenitore = false)
{
    return Entita{typeid(T), std::move(tabella), T::colonne(), [] { return std::make_shared<T>(); },
                  genitore,  cancellaColGenitore};
}

// The whole store layout. `applicazione` marks a file as ours (SQLite's application_id);
// `versione` is its layout version (user_version). Parents come before their children.
struct Schema {
    qint32 applicazione = 0;
    int versione = 1;
    std::vector<Entita> entita;
};

} // namespace persistenza
