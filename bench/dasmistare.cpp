// The inbox page over 300 unsorted items and 500 projects: the median time to show a fresh
// page, and the p95 of its refresh after a save that touches none of them, against the floor
// of walking the items and the projects as plain values (the unsorted items in order of
// arrival, the projects in their order); the store's fetch of those items apart.
#include "Zelbrani/Viste/DaSmistare/DaSmistare.h"
#include "Zelbrani/ModelliVista/OrologioMinuti.h"
#include "Zelbrani/Servizi/Dati.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"
#include "bench/ArchivioGrande.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int voci = 300;
constexpr int giri = 40;
constexpr int pagine = 5;

// An item reduced to what the floor needs. The arrival is kept in milliseconds, so sorting
// compares integers and not date objects.
struct VocePiana {
    QString testo;
    qint64 arrivataIl = 0;
    bool smistata = false;
};

struct ProgettoPiano {
    QString nome;
    int posto = 0;
};

struct Piano {
    std::vector<VocePiana> voci;
    std::vector<ProgettoPiano> progetti;
};

// Copies the store's items and projects into plain values once, so that the timed floor does not
// touch the store. Sorted items are copied too, as leaving them out is part of the floor's work.
Piano piano(persistenza::Contesto& ctx)
{
    Piano p;
    ctx.leggi<VoceDaSmistare>([&](const VoceDaSmistare& v) {
        p.voci.push_back({v.testo, v.arrivataIl.toMSecsSinceEpoch(), v.smistata});
    });
    ctx.leggi<Progetto>([&](const Progetto& progetto) { p.progetti.push_back({progetto.nome, progetto.posto}); });
    return p;
}

// What the page cannot do without: the unsorted items by arrival and the projects in order.
std::size_t grezzo(const Piano& p)
{
    // Pointers are sorted in place of the values, so no strings are moved. They stay valid because
    // the vectors in p do not change during the call.
    std::vector<const VocePiana*> aperte;
    for (const VocePiana& v : p.voci)
        if (!v.smistata)
            aperte.push_back(&v);
    std::stable_sort(aperte.begin(), aperte.end(),
                     [](const VocePiana* a, const VocePiana* b) { return a->arrivataIl < b->arrivataIl; });
    std::vector<const ProgettoPiano*> progetti;
    for (const ProgettoPiano& progetto : p.progetti)
        progetti.push_back(&progetto);
    std::stable_sort(progetti.begin(), progetti.end(),
                     [](const ProgettoPiano* a, const ProgettoPiano* b) { return a->posto < b->posto; });
    // The total counts open items and projects; main adds it up to check that each round did its
    // full walk.
    return aperte.size() + progetti.size();
}

// Prepares the store that main has opened, which may already hold data of its own.
void riempi(Archivio& archivio)
{
    auto& ctx = archivio.contesto();
    // Items already there are marked as sorted, so the unsorted ones are exactly the 300 added
    // below. The check at the end of main depends on that number.
    for (const auto& v : archivio.daSmistare())
        v->smistata = true;
    for (int p = 0; p < banco::progetti; ++p) {
        auto progetto = std::make_shared<Progetto>();
        ctx.inserisci(progetto);
        progetto->nome = QStringLiteral("Progetto %1").arg(p);
        progetto->posto = 100 + p;
    }
    const QDateTime inizio = QDateTime::currentDateTimeUtc().addDays(-2);
    for (int i = 0; i < voci; ++i) {
        auto voce = std::make_shared<VoceDaSmistare>();
        ctx.inserisci(voce);
        voce->testo = QStringLiteral("Voce %1: mandare il preventivo entro venerdì").arg(i);
        // Arrivals start two days ago and are one minute apart, so no two coincide. The last comes
        // 299 minutes after the first, still in the past.
        voce->arrivataIl = inizio.addSecs(i * 60);
        // One item in three, 100 in all, carries a deadline. It lies three days from now, because
        // the five days are counted from a start two days back.
        if (i % 3 == 0)
            voce->scadenzaPromemoria = inizio.addDays(5);
    }
    ctx.salva();
}

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform when the application object is created, so this has to be set before
    // it; the pages can then be drawn without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir cartella;
    Dati dati({QStringLiteral("kolva"), QStringLiteral("--dati-prova")},
              Dati::Ambiente{cartella.path(), {}, {}, nullptr, nullptr});
    riempi(*dati.archivio);
    OrologioMinuti orologio;
    QElapsedTimer t;

    std::vector<double> mostrate;
    // Each round builds a new page and drops it at the end. The clock runs from construction to
    // the grab, which forces the page to be drawn, while its destruction falls outside.
    for (int i = 0; i < pagine; ++i) {
        t.start();
        DaSmistare fresca(
            dati, [] { return nullptr; }, orologio);
        fresca.resize(980, 680);
        fresca.show();
        QCoreApplication::processEvents();
        fresca.grab();
        mostrate.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    DaSmistare pagina(
        dati, [] { return nullptr; }, orologio);
    pagina.resize(980, 680);
    pagina.show();
    // Handles what showing the page has queued, so that the first timed refresh does not pay for
    // it.
    QCoreApplication::processEvents();

    const Piano valori = piano(dati.archivio->contesto());
    // riempi adds no tasks, so this relies on the opened store having at least one.
    const auto compito = dati.archivio->tuttiICompiti().front();
    std::vector<double> aggiornamenti;
    std::vector<double> grezzi;
    std::vector<double> letture;
    std::size_t lette = 0;
    std::size_t percorse = 0;
    for (int i = 0; i < giri; ++i) {
        // The title differs in each round, so there is a real change to save, yet no item or
        // project is touched. The save comes before the clock starts and is not part of the
        // refresh.
        compito->titolo = QStringLiteral("Cambiato %1").arg(i);
        dati.archivio->contesto().salva();
        t.start();
        pagina.aggiorna();
        // Layout and painting that the refresh has only queued are carried out here, inside the
        // measured time.
        QCoreApplication::processEvents();
        aggiornamenti.push_back(double(t.nsecsElapsed()) / 1e6);
        t.start();
        percorse += grezzo(valori);
        grezzi.push_back(double(t.nsecsElapsed()) / 1e6);
        t.start();
        lette += dati.archivio->daSmistare().size();
        letture.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // The fetch must give exactly 300 items in each of 40 rounds, 12,000 in all. The walk has only
    // a lower bound, since projects already in the store are counted besides those added.
    if (lette != std::size_t(voci * giri) || percorse < std::size_t((voci + banco::progetti) * giri)) {
        std::fprintf(stderr, "lette %zu, percorse %zu\n", lette, percorse);
        return 1;
    }

    const double aggiorna = banco::p95(aggiornamenti);
    // From here on this name hides the function grezzo, which is no longer needed.
    const double grezzo = banco::p95(grezzi);
    std::printf("%d voci, %d progetti\n", voci, banco::progetti);
    std::printf("dasmistare mostra_ms=%.1f aggiorna_p95_ms=%.2f grezzo_p95_ms=%.3f rapporto=%.1f lettura_p95_ms=%.3f\n",
                banco::mediana(mostrate), aggiorna, grezzo, aggiorna / grezzo, banco::p95(letture));
    return 0;
}
