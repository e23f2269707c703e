#pragma once

#include <QString>

// What Qt's own accessible interfaces give a screen reader wrongly on this Qt: a combo box
// named by its current value instead of its label, a window of a plain widget (the capture
// panel, Settings) reported as a filler instead of a window or dialog, and a menu entry that
// shows its keys after a tab read out with the tab and the keys in its name.
namespace Accessibili {

// Installs the interfaces that mend both, once for the process.
void installa();

// A shown text as a voice should read it: without the drawn signs ("＋", "▸") it opens with.
QString senzaSimboli(const QString& testo);

} // namespace Accessibili
