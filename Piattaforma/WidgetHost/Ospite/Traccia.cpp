/*
 * Saves a picture of the window and appends a text record of its visible named widgets.
 */
#include "Piattaforma/WidgetHost/Ospite/Traccia.h"

#include <QFile>
#include <QTextStream>
#include <QWidget>

namespace widgethost {

void scriviTraccia(const QString& file, QWidget& finestra)
{
    // The picture first: a reader that sees the trace's end finds it in place.
    finestra.grab().save(file + u'-' + finestra.objectName() + QStringLiteral(".png"));
    QFile uscita(file);
    if (!uscita.open(QIODevice::Append | QIODevice::Text))
        return;
    QTextStream testo(&uscita);
    testo << "disegno " << finestra.objectName() << '\n';
    for (const QWidget* figlio : finestra.findChildren<QWidget*>()) {
        // isVisibleTo leaves the window's own state out: a child counts when it would show once
        // the window does.
        if (figlio->accessibleName().isEmpty() || !figlio->isVisibleTo(&finestra))
            continue;
        const QPoint origine = figlio->mapToGlobal(QPoint(0, 0));
        // Line breaks in a name become spaces, in a copy, so each widget keeps to one line.
        testo << figlio->objectName() << '\t' << origine.x() << ',' << origine.y() << ',' << figlio->width() << ','
              << figlio->height() << '\t' << QString(figlio->accessibleName()).replace(u'\n', u' ') << '\n';
    }
    testo << "fine\n";
}

} // namespace widgethost
