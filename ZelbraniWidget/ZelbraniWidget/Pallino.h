#pragma once

#include "ZelbraniKit/Widget/Colore.h"

#include <QWidget>

// The project's coloured dot, 7 × 7, hidden from the accessibility voice.
class Pallino : public QWidget {
    Q_OBJECT
public:
    explicit Pallino(const Colore& scelto, QWidget* genitore = nullptr);

    const Colore colore;

protected:
    void paintEvent(QPaintEvent* evento) override;
};
