// The inbox page over 300 unsorted items and 500 projects: the time to show it, the p95 of
// its refresh after a save that touches none of them, and the p95 of fetching those items.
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

#include <cstdio>
#include <vector>

namespace {

constexpr int voci = 300;
constexpr int giri = 40;

void riempi(Archivio& archivio)
{
    auto& ctx = archivio.contesto();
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
        voce->arrivataIl = inizio.addSecs(i * 60);
        if (i % 3 == 0)
            voce->scadenzaPromemoria = inizio.addDays(5);
    }
    ctx.salva();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir cartella;
    Dati dati({QStringLiteral("kolva"), QStringLiteral("--dati-prova")},
              Dati::Ambiente{cartella.path(), {}, {}, nullptr, nullptr});
    riempi(*dati.archivio);
    OrologioMinuti orologio;
    QElapsedTimer t;

    t.start();
    DaSmistare pagina(
        dati, [] { return nullptr; }, orologio);
    pagina.resize(980, 680);
    pagina.show();
    QCoreApplication::processEvents();
    const double mostra = double(t.nsecsElapsed()) / 1e6;

    const auto compito = dati.archivio->tuttiICompiti().front();
    std::vector<double> aggiornamenti;
    std::vector<double> grezzi;
    std::size_t lette = 0;
    for (int i = 0; i < giri; ++i) {
        compito->titolo = QStringLiteral("Cambiato %1").arg(i);
        dati.archivio->contesto().salva();
        t.start();
        pagina.aggiorna();
        QCoreApplication::processEvents();
        aggiornamenti.push_back(double(t.nsecsElapsed()) / 1e6);
        t.start();
        lette += dati.archivio->daSmistare().size();
        grezzi.push_back(double(t.nsecsElapsed()) / 1e6);
    }

    const double aggiorna = banco::p95(aggiornamenti);
    const double grezzo = banco::p95(grezzi);
    std::printf("%d voci, %d progetti, %zu lette\n", voci, banco::progetti, lette / giri);
    std::printf("dasmistare mostra_ms=%.1f aggiorna_p95_ms=%.2f grezzo_p95_ms=%.2f rapporto=%.1f\n", mostra, aggiorna,
                grezzo, aggiorna / grezzo);
    return 0;
}
