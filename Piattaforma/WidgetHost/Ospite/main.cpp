/*
 * Runs the widget host: reads the options, takes the reload socket, loads the plug-in, makes its
 * container and opens the windows. Bad options, a failed load or a failed container print their
 * reason and end with 1, while a failure to listen is only logged. A normal start that finds
 * another host answering ends at once with 0, before the plug-in is loaded.
 */
#include "Piattaforma/WidgetHost/Ospite/AmbienteOspite.h"
#include "Piattaforma/WidgetHost/Ospite/Caricamento.h"
#include "Piattaforma/WidgetHost/Ospite/Contenitore.h"
#include "Piattaforma/WidgetHost/Ospite/Ospite.h"
#include "Piattaforma/WidgetHost/Ospite/Traccia.h"
#include "Piattaforma/WidgetHost/RegistroOspite.h"
#include "Piattaforma/WidgetHost/RichiestaRicarica.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

namespace {

using namespace widgethost;

const QString idWidget = QStringLiteral("it.tembrix.Zelbrani.ZelbraniWidget");
const QStringList linkAmmessi{QStringLiteral("zelbrani://cruscotto"), QStringLiteral("zelbrani://cattura")};

int esci(const QString& motivo)
{
    std::fprintf(stderr, "%s\n", motivo.toLocal8Bit().constData());
    return 1;
}

struct Opzioni {
    QList<Famiglia> famiglie;
    bool anteprima = false;
    QString programma;
    QString traccia;
};

// Gives the options or an error text for the user. With --help or an unknown option it does not
// return, since process() ends the program itself.
std::variant<Opzioni, QString> leggiOpzioni(const QApplication& app)
{
    QCommandLineParser riga;
    riga.setApplicationDescription(QApplication::translate("WidgetHost", "Mostra il widget di Kolva sulla scrivania."));
    riga.addHelpOption();
    const QCommandLineOption famiglia(QStringLiteral("famiglia"),
                                      QApplication::translate("WidgetHost", "Dimensione: medio o grande."),
                                      QStringLiteral("famiglia"));
    const QCommandLineOption anteprima(QStringLiteral("anteprima"),
                                       QApplication::translate("WidgetHost", "Mostra la voce della galleria."));
    const QCommandLineOption programma(
        QStringLiteral("programma-kolva"),
        QApplication::translate("WidgetHost", "Per le prove: il programma che apre i link."),
        QStringLiteral("percorso"));
    const QCommandLineOption traccia(QStringLiteral("traccia"),
                                     QApplication::translate("WidgetHost", "Per le prove: scrive ciò che disegna."),
                                     QStringLiteral("file"));
    riga.addOptions({famiglia, anteprima, programma, traccia});
    riga.process(app);
    Opzioni opzioni;
    for (const QString& nome : riga.values(famiglia)) {
        const auto scelta = famigliaDaRaw(QLatin1StringView(nome.toLatin1()));
        if (!scelta)
            return QApplication::translate("WidgetHost", "Famiglia sconosciuta: %1 (medio o grande).").arg(nome);
        // A size given twice opens one window; the windows stand in the order the sizes were first
        // named.
        if (!opzioni.famiglie.contains(*scelta))
            opzioni.famiglie.append(*scelta);
    }
    if (opzioni.famiglie.isEmpty())
        opzioni.famiglie.append(Famiglia::medio);
    opzioni.anteprima = riga.isSet(anteprima);
    // Without the option, the program in this executable's own folder opens the links.
    opzioni.programma =
        riga.isSet(programma) ? riga.value(programma) : QApplication::applicationDirPath() + QStringLiteral("/kolva");
    opzioni.traccia = riga.value(traccia);
    return opzioni;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kolva-widget"));
    QApplication::setQuitOnLastWindowClosed(false);

    const auto lette = leggiOpzioni(app);
    if (const auto* errore = std::get_if<QString>(&lette))
        return esci(*errore);
    const Opzioni& opzioni = std::get<Opzioni>(lette);

    AscoltoRicarica ascolto;
    // A preview neither looks for a host nor listens, so it can run beside a live one without
    // taking its socket.
    if (!opzioni.anteprima) {
        if (!percorsoRicarica())
            qCWarning(registroOspite())
                << "XDG_RUNTIME_DIR non impostata: il widget non riceve le richieste di ricarica";
        else if (ospiteInAscolto())
            return 0;
        else if (!ascolto.ascolta())
            qCWarning(registroOspite()) << "Non riesco ad ascoltare le richieste di ricarica";
    }

    auto caricato =
        caricaPlugin(percorsoPlugin(QApplication::applicationDirPath(), QStringLiteral("ZelbraniWidget")), idWidget);
    if (const auto* errore = std::get_if<QString>(&caricato))
        return esci(*errore);
    // The host object is declared after this one, so on the way out it and its windows are
    // destroyed first, while the loaded plug-in still stands.
    PluginCaricato& plugin = std::get<PluginCaricato>(caricato);
    if (const auto errore = creaContenitore(percorsoContenitore(plugin.id)))
        return esci(*errore);

    AmbienteOspite ambiente(opzioni.programma, linkAmmessi);
    Ospite ospite(plugin.plugin->configurazione(), opzioni.famiglie, ambiente, Pianificatore::orologiDiSistema());
    // The listener is already open, but it hands requests on only from the event loop, so one that
    // comes during start-up finds this connection made.
    QObject::connect(&ascolto, &AscoltoRicarica::ricarica, &ospite, &Ospite::ricarica);
    // Connected before avvia, which draws the placeholders at once. The trace itself waits for the
    // event loop: in preview the placeholder and the snapshot are both drawn before that, so both
    // records show the snapshot.
    if (!opzioni.traccia.isEmpty())
        QObject::connect(&ospite, &Ospite::disegnata, &ospite, [&opzioni](FinestraWidget* finestra) {
            // After the layout has placed the new view.
            QTimer::singleShot(0, finestra, [&opzioni, finestra] { scriviTraccia(opzioni.traccia, *finestra); });
        });
    ospite.avvia(opzioni.anteprima);
    return app.exec();
}
