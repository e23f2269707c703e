/*
 * Turns a row into a drop target through an event filter that the row owns. While a drag is over
 * the row only the presence of URLs is tested; the callback sees the data at the drop and decides
 * whether it is taken.
 */
#include "Zelbrani/Viste/RigaCompito/ModificatoreMail.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

ModificatoreMail* ModificatoreMail::applica(QWidget* riga, bool attivo, std::function<bool(const QMimeData&)> lascia)
{
    // Callers get null here, and the row is left untouched.
    if (!attivo)
        return nullptr;
    return new ModificatoreMail(riga, std::move(lascia));
}

ModificatoreMail::ModificatoreMail(QWidget* riga, std::function<bool(const QMimeData&)> lascia)
    : QObject(riga)
    , lascia_(std::move(lascia))
{
    setObjectName("modificatoreMail");
    riga->setAcceptDrops(true);
    riga->installEventFilter(this);
}

bool ModificatoreMail::eventFilter(QObject* oggetto, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto* sopra = static_cast<QDragMoveEvent*>(evento);
        if (sopra->mimeData()->hasUrls())
            sopra->acceptProposedAction();
        else
            sopra->ignore();
        // Returned for refused drags too, so the row's own drag handlers do not run.
        return true;
    }
    case QEvent::Drop: {
        auto* lasciato = static_cast<QDropEvent*>(evento);
        if (lascia_(*lasciato->mimeData()))
            lasciato->acceptProposedAction();
        else
            lasciato->ignore();
        return true;
    }
    default:
        return QObject::eventFilter(oggetto, evento);
    }
}
