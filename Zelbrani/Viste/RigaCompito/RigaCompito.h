#pragma once

#include "Zelbrani/ModelliVista/ModelloRigaCompito.h"

#include <QWidget>

class QLabel;
class QToolButton;

// In a namespace of its own: the widget snapshot's row has the same name.
namespace viste {

// The one-line row of an open task: the tick, the title with its badges, the optional
// anchoring, note and project lines, and the deadline on the right. The colour label is
// drawn by exactly one element, as the colour mode says.
class RigaCompito final : public QWidget {
    Q_OBJECT
public:
    explicit RigaCompito(ModelloRigaCompito modello, QWidget* genitore = nullptr);

    const ModelloRigaCompito& modello() const { return modello_; }
    // Where the label's bar stands, left of the row's leading edge.
    static constexpr int margineSinistro = 10;
    // A top-aligned text of a smaller font on the baseline of a top-aligned title.
    static void sullaBaseDelTitolo(QLabel& testo);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QWidget* rigaTitolo();
    QLabel* riga(const QString& nome, const QString& testo, RuoloColore colore);

    ModelloRigaCompito modello_;
};

} // namespace viste
