#pragma once

#include <QToolButton>

class QKeyEvent;

// The tick circle of a row: a plain Space presses it, a Space with a modifier is left to
// the shortcuts and the window, so Ctrl+Alt+Space never ticks a task off.
class PulsanteSpunta final : public QToolButton {
    Q_OBJECT
public:
    explicit PulsanteSpunta(QWidget* genitore = nullptr);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
};
