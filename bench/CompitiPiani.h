#pragma once

// The tasks as plain values, copied out of the store before a clock starts: what a floor
// walks in place of the program's objects, which the program holds in memory too.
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

struct CompitoPiano {
    int progetto = -1;
    QString titolo;
    std::int64_t scadenza = std::numeric_limits<std::int64_t>::max();
    bool fatto = false;
    bool inAttesa = false;
};

inline std::vector<CompitoPiano> compitiPiani(persistenza::Contesto& ctx, int& numeroProgetti)
{
    QHash<QUuid, int> indice;
    std::vector<CompitoPiano> piani;
    ctx.leggi<Compito>([&](const Compito& c) {
        const auto progetto = c.progettoLetto();
        if (!progetto)
            return;
        auto numero = indice.find(progetto->id);
        if (numero == indice.end())
            numero = indice.insert(progetto->id, int(indice.size()));
        CompitoPiano piano{*numero, c.titolo};
        if (c.scadenza)
            piano.scadenza = c.scadenza->toMSecsSinceEpoch();
        piano.fatto = c.fatto;
        piano.inAttesa = c.inAttesa();
        piani.push_back(std::move(piano));
    });
    numeroProgetti = int(indice.size());
    return piani;
}

// The walk a pass cannot do without: each project's earliest open deadline and every open
// task with one. Gives a sum that the compiler cannot drop.
inline std::int64_t percorri(const std::vector<CompitoPiano>& compiti, int numeroProgetti)
{
    std::vector<const CompitoPiano*> primo(std::size_t(numeroProgetti), nullptr);
    std::int64_t somma = 0;
    for (const CompitoPiano& c : compiti) {
        if (c.fatto || c.inAttesa || c.scadenza == std::numeric_limits<std::int64_t>::max())
            continue;
        somma += c.titolo.size();
        const CompitoPiano*& p = primo[std::size_t(c.progetto)];
        if (!p || c.scadenza < p->scadenza)
            p = &c;
    }
    for (const CompitoPiano* p : primo)
        somma += p ? p->scadenza % 997 : 0;
    return somma;
}

} // namespace banco
