// One full recompute of the dashboard over a large store, against the floor of reading the
// open tasks into snapshots; and the page's widgets drawn again after one changed task.
#include "Zelbrani/Viste/Cruscotto/Cruscotto.h"
#include "Zelbrani/ModelliVista/ModelloCruscotto.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Contenitori.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"
#include "bench/ArchivioGrande.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int giri = 15;

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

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

std::size_t grezzo(Archivio& archivio)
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

    std::vector<double> modelli;
    std::vector<double> grezzi;
    std::size_t contati = 0;
    QElapsedTimer t;
    for (int i = 0; i < giri; ++i) {
        t.start();
        const ModelloCruscotto modello(LetturaCruscotto::di(archivio), adesso, {}, calendario);
        contati += modello.ordinati().size() + modello.inAttesa().size();
        modelli.push_back(double(t.nsecsElapsed()) / 1e6);
        t.start();
        contati += grezzo(archivio);
        grezzi.push_back(double(t.nsecsElapsed()) / 1e6);
    }

    PreferenzeVista preferenze(std::make_shared<MemoriaInRAM>());
    Cruscotto pagina({});
    pagina.resize(980, 680);
    pagina.show();
    pagina.aggiorna(&archivio, adesso, preferenze, calendario);
    QCoreApplication::processEvents();
    const auto compiti = archivio.contesto().tutti<Compito>();
    std::vector<double> viste;
    for (int i = 0; i < giri; ++i) {
        compiti[std::size_t(i) * 37]->titolo += QStringLiteral(" (cambiato)");
        archivio.contesto().salva();
        t.start();
        pagina.aggiorna(&archivio, adesso, preferenze, calendario);
        QCoreApplication::processEvents();
        viste.push_back(double(t.nsecsElapsed()) / 1e6);
    }

    const double ms = mediana(modelli);
    const double grezzoMs = mediana(grezzi);
    std::printf("%d compiti in %d progetti, %zu letti\n", banco::progetti * banco::compitiPerProgetto, banco::progetti,
                contati);
    std::printf("cruscotto ms=%.2f grezzo_ms=%.2f rapporto=%.2f vista_ms=%.2f\n", ms, grezzoMs, ms / grezzoMs,
                mediana(viste));
    return 0;
}
