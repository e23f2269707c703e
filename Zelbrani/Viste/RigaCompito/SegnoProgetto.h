#pragma once

#include "Zelbrani/ModelliVista/ModelloRigaCompito.h"

#include <QWidget>

// The project line under a task's title: the project's colour dot and its name in grey,
// as written.
class SegnoProgetto final : public QWidget {
    Q_OBJECT
public:
    explicit SegnoProgetto(const ChipProgetto& chip, QWidget* genitore = nullptr);
};
