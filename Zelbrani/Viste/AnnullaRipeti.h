#pragma once

#include "Piattaforma/Sistema/GestoreAnnulla.h"

#include <QAction>
#include <QPointer>
#include <QWidget>

// Ctrl+Z and Ctrl+Shift+Z: the focused text field undoes its own typing first; otherwise the
// window's undo manager acts.
namespace AnnullaRipeti {

void annulla(sistema::GestoreAnnulla* gestore);
void ripeti(sistema::GestoreAnnulla* gestore);

// "Annulla" and "Ripeti" with their shortcuts, added to the window. They follow the manager
// the window holds at the moment they are triggered.
struct Azioni {
    QAction* annulla;
    QAction* ripeti;
};
Azioni aggiungi(QWidget* finestra, std::function<sistema::GestoreAnnulla*()> gestore);

} // namespace AnnullaRipeti
