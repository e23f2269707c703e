/*
 * Watches one window through an event filter and ends the program after its close. The filter lets
 * the event through and queues a check, which runs once the window has answered.
 */
#include "Zelbrani/ChiusuraEsce.h"

#include "Zelbrani/Servizi/ModoProvaAvvio.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Quits once the close has been handled, and only when the window did close.
class Guardia final : public QObject {
public:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Close && !modoProvaAvvio())
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [finestra = QPointer<QWidget>(qobject_cast<QWidget*>(oggetto))] {
                    // A refused close leaves the window visible and the program running; a window
                    // deleted in the meantime counts as closed.
                    if (!finestra || !finestra->isVisible())
                        QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        return false;
    }
};

QPointer<QWidget> osservata;

Guardia& guardia()
{
    static Guardia unica;
    return unica;
}

} // namespace

void ChiusuraEsce::segui(QWidget* finestra)
{
    if (!finestra || finestra == osservata)
        return;
    if (osservata)
        osservata->removeEventFilter(&guardia());
    osservata = finestra;
    finestra->installEventFilter(&guardia());
}
