/*
 * Carries out what a widget's views ask for: it starts the program with an allowed link, or runs
 * an intent on the global thread pool and then emits intentoFinito().
 */
#include "Piattaforma/WidgetHost/Ospite/AmbienteOspite.h"

#include "Piattaforma/WidgetHost/RegistroOspite.h"

#include <QPointer>
#include <QProcess>
#include <QThreadPool>

namespace widgethost {

AmbienteOspite::AmbienteOspite(const QString& programma, const QStringList& linkAmmessi, QObject* genitore)
    : QObject(genitore)
    , programma_(programma)
    , linkAmmessi_(linkAmmessi)
{
}

void AmbienteOspite::apri(const QString& url)
{
    // Compared as written: only these exact texts ever leave the host.
    if (!linkAmmessi_.contains(url)) {
        qCWarning(registroOspite()).noquote() << "Link non ammesso, ignorato:" << url;
        return;
    }
    if (!QProcess::startDetached(programma_, {url}))
        qCWarning(registroOspite()).noquote() << "Non riesco ad avviare" << programma_;
}

void AmbienteOspite::esegui(std::shared_ptr<Intento> intento)
{
    QPointer<AmbienteOspite> io(this);
    // The captured shared pointer keeps the intent alive until the worker is done, even if the
    // view that asked has gone.
    QThreadPool::globalInstance()->start([intento, io] {
        // No exception may leave the worker, so a failure is logged and goes no further.
        try {
            intento->perform();
        } catch (const std::exception& errore) {
            qCWarning(registroOspite()).noquote() << "Intento non riuscito:" << QString::fromLocal8Bit(errore.what());
        } catch (...) {
            qCWarning(registroOspite()) << "Intento non riuscito";
        }
        // Reached after success and failure alike; the queued call emits the signal in this
        // object's own thread.
        if (io)
            QMetaObject::invokeMethod(io, &AmbienteOspite::intentoFinito, Qt::QueuedConnection);
    });
}

} // namespace widgethost
