#pragma once

class QWidget;

namespace widgethost {

// Keeps a window below the others and out of the taskbar and the pager on X11 (Qt's own
// flags give "below" but no "skip taskbar"). Call before the window is first shown;
// elsewhere it does nothing.
void fuoriDallaBarra(QWidget& finestra);

} // namespace widgethost
