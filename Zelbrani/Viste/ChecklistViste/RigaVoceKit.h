#pragma once

#include "ZelbraniKit/Modello/VoceKit.h"

#include <QUuid>
#include <QWidget>

class ModelloPaginaListe;
class QLineEdit;

// One item of a kit on the lists page: its field, saved at Return (a blank one reverts),
// and the button that takes it out of the kit and of the tasks that use it.
class RigaVoceKit final : public QWidget {
    Q_OBJECT
public:
    RigaVoceKit(ModelloPaginaListe& pagina, const QUuid& kit, const VoceKit& voce, QWidget* genitore = nullptr);

    const QUuid& kit() const { return kit_; }
    const QUuid& id() const { return voce_.id; }
    // The item as stored now; the field takes the stored text only when that changed.
    void aggiorna(const VoceKit& voce);

private:
    ModelloPaginaListe& pagina_;
    QUuid kit_;
    VoceKit voce_;
    QLineEdit* campo;
};
