#pragma once

// The projects and tasks as plain values, copied out of the store before a clock starts:
// what a floor walks in place of the program's objects, which the program holds in memory too.
#include "Piattaforma/Persistenza/Contesto.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QHash>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <limits>
#include <vector>

namespace banco {

constexpr std::int64_t senzaScadenza = std::numeric_limits<std::int64_t>::max();

struct ProgettoPiano {
    QString nome;
    bool attivo = true;
};

struct CompitoPiano {
    std::size_t progetto = 0;
    QString titolo;
    std::int64_t scadenza = senzaScadenza;
    bool fatto = false;
    bool inAttesa = false;
};

struct ArchivioPiano {
    std::vector<ProgettoPiano> progetti;
    std::vector<CompitoPiano> compiti;
};

inline ArchivioPiano archivioPiano(persistenza::Contesto& ctx)
{
    ArchivioPiano piano;
    QHash<QUuid, std::size_t> indice;
    ctx.leggi<Compito>([&](const Compito& c) {
        const auto progetto = c.progettoLetto();
        if (!progetto)
            return;
        auto numero = indice.find(progetto->id);
        if (numero == indice.end()) {
            numero = indice.insert(progetto->id, piano.progetti.size());
            piano.progetti.push_back({progetto->nome, progetto->statoRaw == QStringLiteral("attivo")});
        }
        CompitoPiano compito{*numero, c.titolo};
        if (c.scadenza)
            compito.scadenza = c.scadenza->toMSecsSinceEpoch();
        compito.fatto = c.fatto;
        compito.inAttesa = c.inAttesa();
        piano.compiti.push_back(std::move(compito));
    });
    return piano;
}

// The walk a pass cannot do without: each project's earliest open deadline and every open
// task with one. Gives a sum that the compiler cannot drop.
inline std::int64_t percorri(const ArchivioPiano& piano)
{
    std::vector<const CompitoPiano*> primo(piano.progetti.size(), nullptr);
    std::int64_t somma = 0;
    for (const CompitoPiano& c : piano.compiti) {
        if (c.fatto || c.inAttesa || c.scadenza == senzaScadenza)
            continue;
        somma += c.titolo.size();
        const CompitoPiano*& p = primo[c.progetto];
        if (!p || c.scadenza < p->scadenza)
            p = &c;
    }
    for (const CompitoPiano* p : primo)
        somma += p ? p->scadenza % 997 : 0;
    return somma;
}

} // namespace banco
