// One project of 2,000 mixed tasks: the task list's model worked out again and its widgets
// refreshed after one changed task, against the floor of building the 2,000 snapshots.
#include "Zelbrani/ModelliVista/ModelloCruscotto.h"
#include "Zelbrani/ModelliVista/ModelloElencoCompiti.h"
#include "Zelbrani/ModelliVista/OrologioMinuti.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "Zelbrani/Viste/DettaglioProgetto/DettaglioProgetto.h"
#include "Zelbrani/Viste/DettaglioProgetto/ElencoCompiti.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int giri = 15;
constexpr int compiti = 2000;

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A fifth overdue, a fifth this week, a fifth later, a fifth undated, a tenth waiting and a
// tenth done.
std::shared_ptr<Progetto> riempi(Archivio& archivio, const QDateTime& adesso)
{
    auto progetto = archivio.nuovoProgetto(QStringLiteral("Grande"), {}, QStringLiteral("#2F7DE1"), std::nullopt);
    auto& ctx = archivio.contesto();
    for (int i = 0; i < compiti; ++i) {
        auto c = std::make_shared<Compito>();
        ctx.inserisci(c);
        c->impostaProgetto(progetto);
        c->titolo = QStringLiteral("Compito %1").arg(i);
        c->nota = QStringLiteral("una nota di qualche parola");
        c->ordineManuale = i;
        switch (i % 10) {
        case 0:
        case 1:
            c->scadenza = adesso.addDays(-1 - i % 30);
            break;
        case 2:
        case 3:
            c->scadenza = adesso.addSecs(3600 * (1 + i % 120));
            c->haOra = true;
            break;
        case 4:
        case 5:
            c->scadenza = adesso.addDays(10 + i % 200);
            break;
        case 8:
            c->aspettoDal = adesso.addDays(-(i % 20));
            c->aspettoDa = QStringLiteral("Anna");
            break;
        case 9:
            c->fatto = true;
            c->fattoIl = adesso.addDays(-(i % 40));
            break;
        default:
            break;
        }
    }
    ctx.salva();
    return progetto;
}

std::size_t grezzo(const Progetto& progetto)
{
    std::vector<CompitoVista> viste;
    for (const auto& c : progetto.compitiLetti())
        viste.push_back(ModelloCruscotto::vistaDi(*c, progetto));
    return viste.size();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir cartella;
    Dati dati({QStringLiteral("kolva"), QStringLiteral("--dati-prova")},
              Dati::Ambiente{cartella.path(), {}, {}, nullptr, nullptr});
    Navigazione navigazione;
    navigazione.archivio = dati.archivio.get();
    const QDateTime adesso = dati.archivio->orologio();
    OrologioMinuti orologio([adesso] { return adesso; });
    const auto progetto = riempi(*dati.archivio, adesso);

    QElapsedTimer t;
    t.start();
    DettaglioProgetto pagina(dati, navigazione, progetto->id, orologio);
    pagina.resize(980, 680);
    pagina.show();
    QCoreApplication::processEvents();
    const double primaMs = double(t.nsecsElapsed()) / 1e6;

    const auto tutti = progetto->compiti();
    std::vector<double> misure;
    std::vector<double> grezzi;
    std::size_t contati = 0;
    for (int i = 0; i < giri; ++i) {
        tutti[std::size_t(i) * 97]->titolo += QStringLiteral(" (cambiato)");
        dati.archivio->contesto().salva();
        t.start();
        pagina.elenco()->aggiorna(*progetto, adesso);
        QCoreApplication::processEvents();
        misure.push_back(double(t.nsecsElapsed()) / 1e6);
        t.start();
        contati += grezzo(*progetto);
        grezzi.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::vector<double> soloModello;
    for (int i = 0; i < giri; ++i) {
        t.start();
        ModelloElencoCompiti m(LetturaElenco::di(*progetto), adesso, Raggruppamento::urgenza,
                               dati.archivio->calendario());
        soloModello.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const double ms = mediana(misure);
    const double grezzoMs = mediana(grezzi);
    std::printf("%d compiti, %zu righe, %zu letti, prima vista %.1f ms, solo il modello %.2f ms\n", compiti,
                pagina.elenco()->righeMostrate().size(), contati, primaMs, mediana(soloModello));
    std::printf("pagina_progetto ms=%.2f grezzo_ms=%.2f rapporto=%.2f\n", ms, grezzoMs, ms / grezzoMs);
    return 0;
}
