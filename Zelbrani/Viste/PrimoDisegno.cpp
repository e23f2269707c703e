/*
 * Runs a callback once after a widget's first paint: a filter object parented to the widget
 * catches the Paint event, queues the callback and then deletes itself.
 */
#include "Zelbrani/Viste/PrimoDisegno.h"

#include <QEvent>
#include <QWidget>

#include <cstdio>

PrimoDisegno::PrimoDisegno(QWidget& widget, std::function<void()> poi) : QObject(&widget), poi_(std::move(poi))
{
    widget.installEventFilter(this);
}

void PrimoDisegno::dopo(QWidget& widget, std::function<void()> poi)
{
    new PrimoDisegno(widget, std::move(poi));
}

void PrimoDisegno::segna(QWidget& widget)
{
    if (qEnvironmentVariableIsSet("KOLVA_SEGNA_DISEGNO"))
        dopo(widget, [] {
            std::printf("%s\n", riga);
            std::fflush(stdout);
        });
}

// The paint is flushed to the window once the event is handled: `poi` comes after it.
bool PrimoDisegno::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::Paint) {
        // Removed before queuing, so a second paint that arrives before the queued call runs
        // cannot queue `poi` again.
        oggetto->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this,
            [this] {
                poi_();
                deleteLater();
            },
            Qt::QueuedConnection);
    }
    // The event is never swallowed; the widget still has to paint itself.
    return false;
}
