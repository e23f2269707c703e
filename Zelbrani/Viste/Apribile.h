#pragma once

#include <functional>

class QWidget;

// Cards, tiles and links that a click opens are opened from the keyboard too.
namespace Apribile {

// Makes `widget` a Tab stop that Return, Enter or a plain Space opens, drawn with a ring in
// the accent colour, `raggio` round, while it has the keyboard's focus.
void daTastiera(QWidget& widget, int raggio, std::function<void()> apri);
// Only the ring, for a control that handles its keys itself but draws no focus of its own.
void conAnello(QWidget& widget, int raggio);

} // namespace Apribile
