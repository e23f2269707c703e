#pragma once

#include "ZelbraniWidget/ZelbraniWidget/ModelloVista.h"

#include <QAbstractButton>

// The empty circle that ticks a task off.
class BottoneSpunta : public QAbstractButton {
    Q_OBJECT
public:
    explicit BottoneSpunta(const ModelloVista::Spunta& modello, QWidget* genitore = nullptr);

    const ModelloVista::Spunta spunta;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
};
