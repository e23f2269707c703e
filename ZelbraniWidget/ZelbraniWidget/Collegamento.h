#pragma once

#include "ZelbraniWidget/ZelbraniWidget/Testo.h"

#include <QString>

// A line of text that opens a link into the application when clicked.
class Collegamento : public QWidget {
    Q_OBJECT
public:
    // `clessidra` puts the small hourglass of the waiting-for line in front of the text.
    Collegamento(const QString& testo, const QString& indirizzo, const QFont& font, const QColor& colore,
                 bool clessidra, QWidget* genitore = nullptr);

    const QString url;

signals:
    void premuto(const QString& url);

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;
};
