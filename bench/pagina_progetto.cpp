// One project of 10,000 mixed tasks: one task renamed and saved through the store, until its
// page has drawn the list again as the program does (the store's observers, then the page's
// queued refresh); against the floor of that same change walked over plain structs (the
// project's rows copied once, one renamed, all put in the list's order again). Also the page's
// first view at 10,000 and at 100,000 tasks in one project.
#include "Zelbrani/ModelliVista/ModelloElencoCompiti.h"
#include "Zelbrani/ModelliVista/OrologioMinuti.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "Zelbrani/Viste/DettaglioProgetto/DettaglioProgetto.h"
#include "Zelbrani/Viste/DettaglioProgetto/ElencoCompiti.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "bench/Banco.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using banco::mediana;

constexpr int giri = 15;
constexpr int compiti = 10000;
constexpr int compitiGrandi = 100000;

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// A fifth overdue, a fifth this week, a fifth later, a fifth undated, a tenth waiting and a
// tenth done.
std::shared_ptr<Progetto> riempi(Archivio& archivio, const QDateTime& adesso, int quanti)
{
    auto progetto =
        archivio.nuovoProgetto(QStringLiteral("Grande %1").arg(quanti), {}, QStringLiteral("#2F7DE1"), std::nullopt);
    auto& ctx = archivio.contesto();
    for (int i = 0; i < quanti; ++i) {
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

// What the floor walks: the fields that decide a row's place and text.
struct Riga {
    QString titolo;
    std::optional<QDateTime> scadenza;
    std::optional<QDateTime> aspettoDal;
    std::optional<QDateTime> fattoIl;
    bool fatto = false;
    int ordine = 0;
};

int gruppo(const Riga& r, const QDateTime& adesso)
{
    if (r.fatto)
        return 5;
    if (r.aspettoDal)
        return 4;
    if (!r.scadenza)
        return 3;
    return *r.scadenza < adesso ? 0 : *r.scadenza < adesso.addDays(7) ? 1 : 2;
}

// The rows in the list's order: by group, deadline or manual order, the latest done first.
std::size_t ordina(const std::vector<Riga>& righe, const QDateTime& adesso)
{
    std::vector<std::pair<int, std::size_t>> ordine;
    ordine.reserve(righe.size());
    for (std::size_t i = 0; i < righe.size(); ++i)
        ordine.emplace_back(gruppo(righe[i], adesso), i);
    std::sort(ordine.begin(), ordine.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        const Riga& x = righe[a.second];
        const Riga& y = righe[b.second];
        if (x.fatto)
            return x.fattoIl > y.fattoIl;
        if (x.scadenza && y.scadenza && *x.scadenza != *y.scadenza)
            return *x.scadenza < *y.scadenza;
        return x.ordine < y.ordine;
    });
    return ordine.size();
}

std::vector<Riga> righeDi(const Progetto& progetto)
{
    std::vector<Riga> righe;
    for (const auto& c : progetto.compitiLetti())
        righe.push_back({c->titolo, c->scadenza, c->aspettoDal, c->fattoIl, c->fatto, c->ordineManuale});
    return righe;
}

bool mostra(const ElencoCompiti& elenco, const Compito& compito)
{
    for (const SezioneElenco& s : elenco.modello()->sezioni()) {
        for (const CompitoVista& v : s.compiti)
            if (v.id == compito.id)
                return v.titolo == compito.titolo;
        for (const CompitoFatto& f : s.fatti)
            if (f.id == compito.id)
                return f.titolo == compito.titolo;
    }
    return false;
}

struct Banco {
    QTemporaryDir cartella;
    Dati dati{{QStringLiteral("kolva"), QStringLiteral("--dati-prova")},
              Dati::Ambiente{cartella.path(), {}, {}, nullptr, nullptr}};
    Navigazione navigazione;
    QDateTime adesso = dati.archivio->orologio();
    OrologioMinuti orologio{[this] { return adesso; }};

    Banco() { navigazione.archivio = dati.archivio.get(); }

    // Milliseconds from the page's construction until its first view has been drawn.
    double primaVista(const QUuid& progetto, std::unique_ptr<DettaglioProgetto>& pagina)
    {
        QElapsedTimer t;
        t.start();
        pagina = std::make_unique<DettaglioProgetto>(dati, navigazione, progetto, orologio);
        pagina->resize(980, 680);
        pagina->show();
        QCoreApplication::processEvents();
        pagina->repaint();
        return ms(t);
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Banco banco;
    const auto progetto = riempi(*banco.dati.archivio, banco.adesso, compiti);
    std::unique_ptr<DettaglioProgetto> pagina;
    const double primaMs = banco.primaVista(progetto->id, pagina);

    const auto tutti = progetto->compiti();
    std::vector<Riga> semplici = righeDi(*progetto);
    std::vector<double> misure;
    // The save with every store observer (the widget's snapshot among them), then the page's
    // own queued refresh.
    std::vector<double> osservatori;
    std::vector<double> soloPagina;
    std::vector<double> grezzi;
    std::size_t contati = 0;
    QElapsedTimer t;
    for (int i = 0; i < giri; ++i) {
        const std::size_t quale = std::size_t(i) * 97;
        t.start();
        tutti[quale]->titolo += QStringLiteral(" (cambiato)");
        banco.dati.archivio->scritto();
        const double salvato = ms(t);
        QCoreApplication::processEvents();
        const double rifatto = ms(t);
        pagina->repaint();
        misure.push_back(ms(t));
        osservatori.push_back(salvato);
        soloPagina.push_back(rifatto - salvato);
        if (!mostra(*pagina->elenco(), *tutti[quale])) {
            std::fprintf(stderr, "la pagina non mostra il cambiamento\n");
            return 1;
        }
        t.start();
        semplici[quale].titolo += QStringLiteral(" (cambiato)");
        contati += ordina(semplici, banco.adesso);
        grezzi.push_back(ms(t));
    }
    std::vector<double> soloModello;
    for (int i = 0; i < giri; ++i) {
        t.start();
        ModelloElencoCompiti m(LetturaElenco::di(*progetto), banco.adesso, Raggruppamento::urgenza,
                               banco.dati.archivio->calendario());
        soloModello.push_back(ms(t));
    }
    const std::size_t righe = pagina->elenco()->righeMostrate().size();
    pagina.reset();

    const auto grande = riempi(*banco.dati.archivio, banco.adesso, compitiGrandi);
    const double primaGrandeMs = banco.primaVista(grande->id, pagina);

    const double refresh = mediana(misure);
    const double grezzoMs = mediana(grezzi);
    std::printf("%d compiti, %zu righe, %zu ordinate\n", compiti, righe, contati);
    std::printf("pagina_progetto_parti salvataggio_e_osservatori_ms=%.2f aggiornamento_pagina_ms=%.2f "
                "solo_modello_ms=%.2f\n",
                mediana(osservatori), mediana(soloPagina), mediana(soloModello));
    std::printf("pagina_progetto ms=%.2f grezzo_ms=%.2f rapporto=%.2f prima_vista_ms=%.1f prima_vista_100k_ms=%.1f\n",
                refresh, grezzoMs, refresh / grezzoMs, primaMs, primaGrandeMs);
    return 0;
}
