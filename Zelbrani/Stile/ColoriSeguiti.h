#pragma once

#include <QPalette>

#include <functional>

class QWidget;

// Puts the theme's colours on a widget's own palette, now and after every change of
// appearance: a role set on a widget no longer follows the application's palette, so
// without this a light colour would stay on a dark window. A later call replaces the
// colouring of an earlier one on the same widget.
void coloraSeguendoTema(QWidget& widget, std::function<void(QPalette&)> colora);
