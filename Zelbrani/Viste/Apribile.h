#pragma once

#include <functional>

class QWidget;

// Cards, tiles and links that a click opens are opened from the keyboard too.
namespace Apribile {

// Makes `widget` a Tab stop that Return, Enter or a plain Space opens, drawn with a ring in
// the accent colour, `raggio` round, while it has the keyboard's focus.
void daTastiera(QWidget& widget, int raggio, std::function<void()> apri);

} // namespace Apribile
