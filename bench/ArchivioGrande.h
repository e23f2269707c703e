#pragma once

// The large store the benchmarks share: 500 projects of 20 tasks, the first tasks of each
// with a deadline every five hours from now, alternately with and without a time of day.
#include "Banco.h"
#include "Piattaforma/Persistenza/Contesto.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QDateTime>

namespace banco {

constexpr int progetti = 500;
constexpr int compitiPerProgetto = 20;

// Larger stores keep the shape with more projects.
inline void riempi(persistenza::Contesto& ctx, int conScadenzaPerProgetto, int quantiProgetti = progetti)
{
    const QDateTime inizio = QDateTime::currentDateTimeUtc();
    for (int p = 0; p < quantiProgetti; ++p) {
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
            if (t < conScadenzaPerProgetto) {
                compito->scadenza = inizio.addSecs(qint64(p * compitiPerProgetto + t) * 5 * 3600);
                compito->haOra = t % 2 == 0;
            }
        }
    }
    ctx.salva();
}

} // namespace banco
