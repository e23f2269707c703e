#pragma once

#include "Zelbrani/ModelliVista/ModelloRigaAttesa.h"

#include <QWidget>

class QLabel;
class QToolButton;

// The row of a task that waits for someone: the tick, the title with its badges, who is
// awaited and since when with the "sollecitare?" menu once due, the project chip, and the
// deadline on the right, never coloured.
class RigaAttesa final : public QWidget {
    Q_OBJECT
public:
    explicit RigaAttesa(ModelloRigaAttesa modello, QWidget* genitore = nullptr);

    const ModelloRigaAttesa& modello() const { return modello_; }

private:
    QWidget* rigaTitolo();
    QWidget* rigaAttesa();
    QToolButton* sollecito(QWidget* genitore);

    ModelloRigaAttesa modello_;
};
