#pragma once

#include "Zelbrani/ModelliVista/VoceMenu.h"

#include <QToolButton>

#include <functional>
#include <vector>

class QMenu;

// The "Progetto" button of a project page's toolbar; its menu is built afresh from the
// page's entries at each opening.
class MenuProgetto final : public QToolButton {
    Q_OBJECT
public:
    using Voci = std::function<std::vector<VoceMenu>()>;

    explicit MenuProgetto(Voci voci, QWidget* genitore = nullptr);

    // Adds the entries to a menu; the marked entries of a submenu exclude each other.
    static void riempi(QMenu& menu, const std::vector<VoceMenu>& voci);

private:
    Voci voci_;
};
