// From the application's reload request to the widget's new entry drawn, in process and
// offscreen, against a bare read and JSON parse of the same snapshot file followed by the
// painting of a fixed widget of the window's size (the read and parse alone reported apart).
// A reload that is not drawn, or draws an old entry, fails the benchmark.
#include "Banco.h"
#include "Piattaforma/WidgetHost/Ospite/AmbienteOspite.h"
#include "Piattaforma/WidgetHost/Ospite/Ospite.h"
#include "Piattaforma/WidgetHost/RichiestaRicarica.h"
#include "ZelbraniKit/Widget/Istantanea.h"
#include "ZelbraniKit/Widget/PercorsiCondivisi.h"
#include "ZelbraniWidget/ZelbraniWidget/ZelbraniWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int progetti = 500;
constexpr int giri = 60;

using banco::p95;

// Ends the process on the spot, so it can be called from a timer's slot while an event loop is
// still waiting; a giro of -1 stands for the drawing that precedes the rounds.
[[noreturn]] void esci(const char* perche, int giro)
{
    std::fprintf(stderr, "%s (giro %d)\n", perche, giro);
    std::exit(1);
}

// The entry of this round, by a task title only it has.
bool mostraIlGiro(const widgethost::FinestraWidget& finestra, int giro)
{
    // The text from the comma on is matched at the end of the name, so round 1 is not taken for
    // round 11, nor round 5 for round 15.
    const QString fine = QStringLiteral(", giro %1").arg(giro);
    const auto parti = finestra.findChildren<QWidget*>();
    // findChildren goes down through the whole widget tree, so the title counts at any depth in
    // the window.
    return std::any_of(parti.begin(), parti.end(),
                       [&](const QWidget* w) { return w->accessibleName().endsWith(fine); });
}

// Builds a snapshot in which the round appears only in the task titles; mostraIlGiro later looks
// for that ending, so the two formats must change together.
Istantanea istantanea(int giro)
{
    const QDateTime adesso = QDateTime::currentDateTimeUtc();
    Istantanea ist;
    ist.creataIl = adesso;
    for (int p = 0; p < progetti; ++p) {
        // Deadlines wrap every 48 projects: project 47 is due 47 hours from now, project 48 is due
        // now again.
        const RigaCompito compito{QUuid::createUuid(),
                                  QStringLiteral("Compito %1, giro %2").arg(p).arg(giro),
                                  QStringLiteral("Progetto %1").arg(p),
                                  QStringLiteral("#2F7DE1"),
                                  adesso.addSecs(3600 * (p % 48)),
                                  p % 2 == 0};
        ist.progetti.append(RigaProgetto{QUuid::createUuid(), compito.progetto, compito.coloreHex, compito});
    }
    // Takes the task of project 0, so progetti must stay above zero: front() on an empty list is
    // undefined.
    ist.adesso = ist.progetti.front().prossima;
    ist.inAttesa = 3;
    return ist;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is being built, so this has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir cartella;
    // Points the per-user runtime folder into the temporary one before the listener exists, away
    // from the desktop session's own. Setting the variable creates nothing, hence the mkpath after
    // it.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(cartella.filePath("run")));
    QDir().mkpath(cartella.filePath("run"));
    const QString condivisa = cartella.filePath("Zelbrani");
    QDir().mkpath(condivisa);
    const QString file = PercorsiCondivisi::istantanea(condivisa);

    Dintorni dintorni = Dintorni::sistema();
    // The path is captured by value, so the function holds its own copy.
    dintorni.cartella = [condivisa] { return condivisa; };
    widgethost::AscoltoRicarica ascolto;
    if (!ascolto.ascolta())
        return 1;
    widgethost::AmbienteOspite ambiente(QStringLiteral("/nessuno"), {});
    widgethost::Ospite ospite(ZelbraniWidget::configurazione(dintorni), {widgethost::Famiglia::grande}, ambiente,
                              widgethost::Pianificatore::orologiDiSistema());
    // This closes the chain under test: chiediRicarica reaches the listener, its signal calls the
    // host's ricarica, and the host answers with disegnata.
    QObject::connect(&ascolto, &widgethost::AscoltoRicarica::ricarica, &ospite, &widgethost::Ospite::ricarica);
    // Drawn means painted: the new view is rendered before the clock stops.
    QObject::connect(&ospite, &widgethost::Ospite::disegnata, &ospite,
                     [](widgethost::FinestraWidget* finestra) { finestra->grab(); });
    // Round -1 gives the host something to read at its start, with titles that none of the timed
    // rounds accepts as its own.
    istantanea(-1).scrivi(file);
    {
        // The first timeline, read at the start, is not a reload.
        QEventLoop prima;
        QObject::connect(&ospite, &widgethost::Ospite::disegnata, &prima, &QEventLoop::quit);
        // The loop is the timer's context, so once it is destroyed with this block the call can no
        // longer fire during the rounds.
        QTimer::singleShot(5000, &prima, [] { esci("prima voce non disegnata", -1); });
        ospite.avvia(false);
        prima.exec();
    }

    // The floor's widget has the size of the large family's window, so both sides paint the same
    // area. It is shown and its events handled here, to keep that first work out of the timings.
    QLabel fissa(QStringLiteral("Compito 0, giro 0 · Progetto 0"));
    fissa.resize(widgethost::FinestraWidget::dimensione(widgethost::Famiglia::grande));
    fissa.show();
    QCoreApplication::processEvents();

    std::vector<double> ricarica;
    std::vector<double> grezzo;
    std::vector<double> letture;
    for (int giro = 0; giro < giri; ++giro) {
        // Written before the clock starts: the cost of producing the snapshot belongs to neither
        // figure.
        istantanea(giro).scrivi(file);
        QEventLoop attesa;
        bool nuova = false;
        // Qt runs slots in the order they were connected, so the grab connected in the setup has
        // already painted the window when this one checks it and quits. With attesa as context the
        // connection ends with the round, and the captured references cannot outlive it.
        QObject::connect(&ospite, &widgethost::Ospite::disegnata, &attesa, [&](widgethost::FinestraWidget* finestra) {
            nuova = mostraIlGiro(*finestra, giro);
            attesa.quit();
        });
        QTimer scaduto;
        scaduto.setSingleShot(true);
        // Without this limit a reload that never gets drawn would leave attesa.exec() waiting
        // forever.
        QObject::connect(&scaduto, &QTimer::timeout, &attesa, [giro] { esci("ricarica non disegnata", giro); });
        scaduto.start(5000);
        QElapsedTimer tempo;
        tempo.start();
        widgethost::chiediRicarica();
        attesa.exec();
        ricarica.push_back(double(tempo.nsecsElapsed()) / 1e6);
        scaduto.stop();
        // The loop quits on whatever is drawn, so a stale entry is told apart only here, after its
        // time was taken.
        if (!nuova)
            esci("disegnata una voce vecchia", giro);

        // One clock serves both floor figures: with 2 ms of read and parse and 3 ms of painting,
        // letture gets 2 and grezzo gets 5.
        tempo.restart();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            esci("istantanea non letta", giro);
        const QJsonDocument documento = QJsonDocument::fromJson(f.readAll());
        letture.push_back(double(tempo.nsecsElapsed()) / 1e6);
        fissa.grab();
        grezzo.push_back(double(tempo.nsecsElapsed()) / 1e6);
        // Tested after both times are taken; a null document means the parse failed, and the floor
        // would have skipped real work.
        if (documento.isNull())
            esci("istantanea illeggibile", giro);
    }
    const double x = p95(ricarica);
    const double y = p95(grezzo);
    std::printf("ricarica p95_ms=%.2f grezzo_p95_ms=%.2f rapporto=%.2f lettura_p95_ms=%.2f\n", x, y, x / y,
                p95(letture));
    return 0;
}
