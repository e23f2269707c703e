#pragma once

#include <QString>

class QWidget;

namespace widgethost {

// For tests that drive the host from outside: after each drawing, one line per shown
// control or text with an accessible name, "<objectName>\t<x>,<y>,<w>,<h>\t<name>" in
// screen coordinates, after a line "disegno <window>"; appended to the file. The window's
// latest picture goes beside it, as "<file>-<window>.png".
void scriviTraccia(const QString& file, QWidget& finestra);

} // namespace widgethost
