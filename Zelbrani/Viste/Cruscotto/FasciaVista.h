#pragma once

#include <utility>

class QWidget;

namespace FasciaVista {

// What is seen of a widget inside its page and a screen around it, in its own coordinates:
// the rows or cells that reach into it are the ones to make. A screen is at least `minimo`
// high; before the widget shows, its first two screens.
std::pair<int, int> di(const QWidget& w, int minimo);

} // namespace FasciaVista
