// From the application's reload request to the widget's new entry drawn, in process and
// offscreen, against a bare read and JSON parse of the same snapshot file.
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
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int progetti = 500;
constexpr int giri = 60;

double p95(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * 95 / 100)];
}

Istantanea istantanea(int giro)
{
    const QDateTime adesso = QDateTime::currentDateTimeUtc();
    Istantanea ist;
    ist.creataIl = adesso;
    for (int p = 0; p < progetti; ++p) {
        const RigaCompito compito{QUuid::createUuid(),
                                  QStringLiteral("Compito %1, giro %2").arg(p).arg(giro),
                                  QStringLiteral("Progetto %1").arg(p),
                                  QStringLiteral("#2F7DE1"),
                                  adesso.addSecs(3600 * (p % 48)),
                                  p % 2 == 0};
        ist.progetti.append(RigaProgetto{QUuid::createUuid(), compito.progetto, compito.coloreHex, compito});
    }
    ist.adesso = ist.progetti.front().prossima;
    ist.inAttesa = 3;
    return ist;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir cartella;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(cartella.filePath("run")));
    QDir().mkpath(cartella.filePath("run"));
    const QString condivisa = cartella.filePath("Zelbrani");
    QDir().mkpath(condivisa);
    const QString file = PercorsiCondivisi::istantanea(condivisa);

    Dintorni dintorni = Dintorni::sistema();
    dintorni.cartella = [condivisa] { return condivisa; };
    widgethost::AscoltoRicarica ascolto;
    if (!ascolto.ascolta())
        return 1;
    widgethost::AmbienteOspite ambiente(QStringLiteral("/nessuno"), {});
    widgethost::Ospite ospite(ZelbraniWidget::configurazione(dintorni), {widgethost::Famiglia::grande}, ambiente,
                              widgethost::Pianificatore::orologiDiSistema());
    QObject::connect(&ascolto, &widgethost::AscoltoRicarica::ricarica, &ospite, &widgethost::Ospite::ricarica);
    // Drawn means painted: the new view is rendered before the clock stops.
    QObject::connect(&ospite, &widgethost::Ospite::disegnata, &ospite,
                     [](widgethost::FinestraWidget* finestra) { finestra->grab(); });
    istantanea(-1).scrivi(file);
    {
        // The first timeline, read at the start, is not a reload.
        QEventLoop prima;
        QObject::connect(&ospite, &widgethost::Ospite::disegnata, &prima, &QEventLoop::quit);
        QTimer::singleShot(5000, &prima, &QEventLoop::quit);
        ospite.avvia(false);
        prima.exec();
    }

    std::vector<double> ricarica;
    std::vector<double> grezzo;
    for (int giro = 0; giro < giri; ++giro) {
        istantanea(giro).scrivi(file);
        QEventLoop attesa;
        QObject::connect(&ospite, &widgethost::Ospite::disegnata, &attesa, &QEventLoop::quit);
        QTimer::singleShot(5000, &attesa, &QEventLoop::quit);
        QElapsedTimer tempo;
        tempo.start();
        widgethost::chiediRicarica();
        attesa.exec();
        ricarica.push_back(double(tempo.nsecsElapsed()) / 1e6);

        tempo.restart();
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        const QJsonDocument documento = QJsonDocument::fromJson(f.readAll());
        grezzo.push_back(double(tempo.nsecsElapsed()) / 1e6);
        if (documento.isNull())
            return 1;
    }
    const double x = p95(ricarica);
    const double y = p95(grezzo);
    std::printf("ricarica p95_ms=%.2f grezzo_p95_ms=%.2f rapporto=%.2f\n", x, y, x / y);
    return 0;
}
