#pragma once

// The large store the benchmarks measure on: 500 projects of 20 tasks each, on disk.
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Contenitori.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QString>

constexpr int progetti = 500;
constexpr int compitiPerProgetto = 20;

inline void riempi(const QString& file)
{
    auto c = contenitoreSuDisco(file);
    auto& ctx = c->contesto();
    for (int p = 0; p < progetti; ++p) {
        auto progetto = std::make_shared<Progetto>();
        ctx.inserisci(progetto);
        progetto->nome = QStringLiteral("Progetto %1").arg(p);
        progetto->posto = p;
        for (int t = 0; t < compitiPerProgetto; ++t) {
            auto compito = std::make_shared<Compito>();
            ctx.inserisci(compito);
            compito->impostaProgetto(progetto);
            compito->titolo = QStringLiteral("Compito %1 del progetto %2").arg(t).arg(p);
            compito->nota = QStringLiteral("una nota di qualche parola");
            compito->ordineManuale = t;
        }
    }
    ctx.salva();
}
