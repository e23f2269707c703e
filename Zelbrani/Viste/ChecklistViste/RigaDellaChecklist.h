#pragma once

#include "Zelbrani/ModelliVista/ModelloRigaChecklist.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;

// One row of a task's checklist: the tick, then the text field and delete button of a row
// typed by hand, or the text (and shared badge) of a row that comes from kits.
class RigaDellaChecklist final : public QWidget {
    Q_OBJECT
public:
    explicit RigaDellaChecklist(ModelloRigaChecklist modello, QWidget* genitore = nullptr);

    const QUuid& id() const { return modello_.riga().id; }
    bool modificabile() const { return modello_.modificabile(); }
    // The row as stored now; the field takes the stored text only when that changed.
    void aggiorna(ModelloRigaChecklist modello);

private:
    void disegna();
    void salva();

    ModelloRigaChecklist modello_;
    QToolButton* spunta = nullptr;
    QLineEdit* campo = nullptr;
    QToolButton* elimina = nullptr;
    QLabel* testo = nullptr;
    QLabel* segno = nullptr;
};
