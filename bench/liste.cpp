// The lists that build a widget per item, at 2,500 and at 10,000 items: the lists page
// showing one kit of that many items, then one item renamed and saved until the page has
// drawn it; the import sheet reading that many Reminders lists until it has drawn them,
// then one list ticked until its preview is drawn. The growth keys divide the 10,000
// figure by the 2,500 one: 4 is linear.
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Viste/ChecklistViste/PaginaListe.h"
#include "Zelbrani/Viste/ChecklistViste/RigaVoceKit.h"
#include "Zelbrani/Viste/Importa/Importa.h"
#include "ZelbraniKit/Modello/Kit.h"
#include "bench/Banco.h"
#include "bench/Misura.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The larger size is four times the smaller, so a time that grows with the square of the items
// gives 16 where a linear one gives 4.
constexpr int pochi = 2500;
constexpr int molti = 10000;
// An odd number of runs has a middle one, so a single slow run does not set the median.
constexpr int giri = 3;

// Milliseconds of one run of the lists page, each counted from its own start of the timer.
struct Liste {
    double apri = 0;
    double rinomina = 0;
};

struct Foglio {
    double carica = 0;
    double spunta = 0;
};

// Events go first, because queued refreshes and layouts have to reach the widgets before they are
// painted. repaint() then paints before it returns, so the caller can read its timer straight
// after.
void disegna(QWidget& finestra)
{
    QCoreApplication::processEvents();
    finestra.repaint();
}

// Each call has a store of its own in a new temporary folder, so no run meets the kit of an
// earlier one. Locals are destroyed in reverse order: the window takes the page with it while the
// data the page was given still exists.
Liste pagina(int voci)
{
    QTemporaryDir cartella;
    Dati dati({QStringLiteral("kolva"), QStringLiteral("--dati-prova")},
              Dati::Ambiente{cartella.path(), {}, {}, nullptr, nullptr});
    QStringList testi;
    for (int i = 0; i < voci; ++i)
        testi << QStringLiteral("Voce %1").arg(i);
    // Saved before the timer starts, so writing the kit is not part of the opening time.
    const auto kit = dati.archivio->nuovoKit(QStringLiteral("Grande"), testi);
    if (!kit)
        banco::fallisci("kit non salvato");
    Liste misura;
    QElapsedTimer t;
    t.start();
    QWidget finestra;
    finestra.resize(760, 520);
    auto* pagina = new PaginaListe(dati, &finestra);
    // No layout is set on the window, so the page is given its size by hand.
    pagina->resize(finestra.size());
    finestra.show();
    // The row is found by the kit's id, so its place in the list does not matter.
    auto* elenco = pagina->findChild<QListWidget*>(QStringLiteral("elencoKit"));
    for (int i = 0; i < elenco->count(); ++i)
        if (elenco->item(i)->data(Qt::UserRole).toUuid() == kit->id)
            elenco->setCurrentRow(i);
    disegna(finestra);
    misura.apri = banco::ms(t);
    // The time is already taken, so this search costs nothing in the figure. It asks for one row
    // widget per item: a page of 2,500 items that built only the visible rows would stop here.
    if (pagina->findChildren<RigaVoceKit*>().size() != voci)
        banco::fallisci("la pagina non mostra le voci");

    const QUuid ultima = kit->voci().back().id;
    // Starting again sets the timer back to zero, which leaves the opening and the search for rows
    // out of the renaming.
    t.start();
    dati.archivio->rinominaVoce(kit, ultima, QStringLiteral("Rinominata"));
    disegna(finestra);
    misura.rinomina = banco::ms(t);
    // The new name must be in a row's text field, not just in the store, or the time would belong
    // to a page that had not caught up.
    bool vista = false;
    for (auto* riga : pagina->findChildren<RigaVoceKit*>())
        vista = vista || riga->findChild<QLineEdit*>()->text() == QStringLiteral("Rinominata");
    if (!vista)
        banco::fallisci("la voce rinominata non si vede");
    return misura;
}

// Answers the sheet's calls from memory. The coroutines finish without waiting for anything, so
// the times hold the sheet's own work. The count is captured by value because the lambda that uses
// it runs after this function has returned.
ChiamateImportatore importatore(int elenchi)
{
    return {
        []() -> QCoro::Task<bool> { co_return true; },
        [elenchi] {
            QList<ElencoPromemoria> tutti;
            for (int i = 0; i < elenchi; ++i)
                tutti.append({QStringLiteral("E%1").arg(i), QStringLiteral("Elenco %1").arg(i)});
            return tutti;
        },
        [](QString) -> QCoro::Task<AnteprimaImportazione> {
            co_return AnteprimaImportazione{3, 0, 0, {"Latte"}};
        },
        [](QString, std::shared_ptr<Progetto>) -> QCoro::Task<int> { co_return 0; },
        [](QString, QString, QString) -> QCoro::Task<EsitoImportaNuovo> { co_return EsitoImportaNuovo{}; },
    };
}

Foglio foglio(int elenchi)
{
    QTemporaryDir cartella;
    Dati dati({QStringLiteral("kolva"), QStringLiteral("--dati-prova")},
              Dati::Ambiente{cartella.path(), {}, {}, nullptr, nullptr});
    Foglio misura;
    QElapsedTimer t;
    t.start();
    QWidget finestra;
    auto* foglio = new FoglioImporta(
        importatore(elenchi), *dati.archivio, [] {}, &finestra);
    finestra.show();
    foglio->show();
    disegna(*foglio);
    misura.carica = banco::ms(t);
    // Found by object name, so other check boxes in the sheet are not counted.
    const auto spunte = foglio->findChildren<QCheckBox*>(QStringLiteral("spunta"));
    if (spunte.size() != elenchi)
        banco::fallisci("il foglio non mostra gli elenchi");
    t.start();
    // click() sends the same signals as a user's click. The check below looks at the last choice
    // of the model, so the last box has to stand for the last list.
    spunte.back()->click();
    disegna(*foglio);
    misura.spunta = banco::ms(t);
    if (!foglio->contenuto()->modello().scelte().back().anteprima)
        banco::fallisci("l'anteprima non è arrivata");
    return misura;
}

template <class Misure, class Prendi>
double mediana(const std::vector<Misure>& misure, Prendi prendi)
{
    std::vector<double> v;
    for (const auto& m : misure)
        v.push_back(prendi(m));
    return banco::mediana(v);
}

// Calls the measurement again from scratch for each run and keeps the results whole, so that one
// set of runs serves the medians of both fields.
template <class Fai>
auto ripeti(Fai fai, int quanti)
{
    std::vector<decltype(fai(quanti))> fuori;
    for (int i = 0; i < giri; ++i)
        fuori.push_back(fai(quanti));
    return fuori;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform when the application object is built, so this has to come first.
    // Offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto listePoche = ripeti(pagina, pochi);
    const auto listeMolte = ripeti(pagina, molti);
    const auto fogliPochi = ripeti(foglio, pochi);
    const auto fogliMolti = ripeti(foglio, molti);
    // The times printed come from the 10,000 runs; the 2,500 ones only serve as divisors. Medians
    // of 400 ms and 100 ms would print a growth of 4.0.
    const double apri = mediana(listeMolte, [](const Liste& m) { return m.apri; });
    const double rinomina = mediana(listeMolte, [](const Liste& m) { return m.rinomina; });
    const double carica = mediana(fogliMolti, [](const Foglio& m) { return m.carica; });
    const double spunta = mediana(fogliMolti, [](const Foglio& m) { return m.spunta; });
    std::printf("liste voci_ms=%.1f voci_crescita=%.1f rinomina_ms=%.1f rinomina_crescita=%.1f elenchi_ms=%.1f "
                "elenchi_crescita=%.1f spunta_ms=%.1f spunta_crescita=%.1f\n",
                apri, apri / mediana(listePoche, [](const Liste& m) { return m.apri; }), rinomina,
                rinomina / mediana(listePoche, [](const Liste& m) { return m.rinomina; }), carica,
                carica / mediana(fogliPochi, [](const Foglio& m) { return m.carica; }), spunta,
                spunta / mediana(fogliPochi, [](const Foglio& m) { return m.spunta; }));
    return 0;
}
