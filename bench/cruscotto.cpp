// One full recompute of the dashboard over a large store, against the floor of walking the
// open tasks of active projects as plain values into a list sorted by deadline; the part
// spent in our own per-task views apart; the page's first full view, and its widgets drawn
// again after one changed task.
#include "Zelbrani/Viste/Cruscotto/Cruscotto.h"
#include "Zelbrani/ModelliVista/ModelloCruscotto.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Contenitori.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"
#include "bench/ArchivioGrande.h"
#include "bench/CompitiPiani.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int giri = 15;

using banco::mediana;

// The shared large store, fifteen deadlines a project, with the dashboard's other cases: a
// tenth of the projects paused and the last two tasks of each waiting.
void riempi(Archivio& archivio)
{
    auto& ctx = archivio.contesto();
    banco::riempi(ctx, 15);
    const QDateTime oggi = archivio.calendario().inizioGiorno(archivio.orologio());
    for (const auto& progetto : ctx.tutti<Progetto>())
        if (progetto->posto % 10 == 9)
            progetto->impostaStato(StatoProgetto::inPausa);
    for (const auto& compito : ctx.tutti<Compito>())
        if (compito->ordineManuale >= 18)
            compito->aspettoDal = oggi.addDays(-(compito->ordineManuale % 9));
    ctx.salva();
}

// What the dashboard cannot do without: the open tasks of the active projects, the waiting
// ones counted apart and the rest sorted by deadline.
std::size_t grezzo(const banco::ArchivioPiano& piano)
{
    struct Voce {
        const QString* titolo;
        const QString* progetto;
        std::int64_t scadenza;
    };
    std::vector<Voce> voci;
    std::size_t inAttesa = 0;
    for (const banco::CompitoPiano& c : piano.compiti) {
        const banco::ProgettoPiano& progetto = piano.progetti[c.progetto];
        if (c.fatto || !progetto.attivo)
            continue;
        if (c.inAttesa)
            ++inAttesa;
        else
            voci.push_back({&c.titolo, &progetto.nome, c.scadenza});
    }
    std::stable_sort(voci.begin(), voci.end(), [](const Voce& a, const Voce& b) { return a.scadenza < b.scadenza; });
    return voci.size() + inAttesa;
}

// Our own step from a task to its row, over the same tasks: a named part of the recompute.
std::size_t vistePerCompito(Archivio& archivio)
{
    std::vector<CompitoVista> viste;
    archivio.contesto().leggi<Compito>([&](const Compito& c) {
        if (c.fatto)
            return;
        if (const auto progetto = c.progettoLetto())
            viste.push_back(ModelloCruscotto::vistaDi(c, *progetto));
    });
    return viste.size();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Archivio archivio{std::shared_ptr<persistenza::Contenitore>(contenitoreInMemoria())};
    riempi(archivio);
    const QDateTime adesso = archivio.orologio();
    const Calendario calendario = archivio.calendario();

    const banco::ArchivioPiano piano = banco::archivioPiano(archivio.contesto());
    std::vector<double> modelli;
    std::vector<double> grezzi;
    std::vector<double> perCompito;
    std::size_t contati = 0;
    QElapsedTimer t;
    for (int i = 0; i < giri; ++i) {
        t.start();
        const ModelloCruscotto modello(LetturaCruscotto::di(archivio), adesso, {}, calendario);
        contati += modello.ordinati().size() + modello.inAttesa().size();
        modelli.push_back(double(t.nsecsElapsed()) / 1e6);
        t.start();
        contati += grezzo(piano);
        grezzi.push_back(double(t.nsecsElapsed()) / 1e6);
        t.start();
        contati += vistePerCompito(archivio);
        perCompito.push_back(double(t.nsecsElapsed()) / 1e6);
    }

    PreferenzeVista preferenze(std::make_shared<MemoriaInRAM>());
    t.start();
    Cruscotto pagina({});
    pagina.resize(980, 680);
    pagina.show();
    pagina.aggiorna(&archivio, adesso, preferenze, calendario);
    QCoreApplication::processEvents();
    pagina.grab();
    const double primaVista = double(t.nsecsElapsed()) / 1e6;
    const auto compiti = archivio.contesto().tutti<Compito>();
    std::vector<double> viste;
    for (int i = 0; i < giri; ++i) {
        compiti[std::size_t(i) * 37]->titolo += QStringLiteral(" (cambiato)");
        archivio.contesto().salva();
        t.start();
        pagina.aggiorna(&archivio, adesso, preferenze, calendario);
        QCoreApplication::processEvents();
        pagina.grab();
        viste.push_back(double(t.nsecsElapsed()) / 1e6);
    }

    const double ms = mediana(modelli);
    const double grezzoMs = mediana(grezzi);
    std::printf("%d compiti in %d progetti, %zu letti\n", banco::progetti * banco::compitiPerProgetto, banco::progetti,
                contati);
    std::printf("cruscotto ms=%.2f grezzo_ms=%.2f rapporto=%.2f viste_per_compito_ms=%.2f prima_vista_ms=%.1f "
                "vista_ms=%.2f\n",
                ms, grezzoMs, ms / grezzoMs, mediana(perCompito), primaVista, mediana(viste));
    return 0;
}
