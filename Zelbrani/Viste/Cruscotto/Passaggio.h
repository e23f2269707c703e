#pragma once

class QPainter;
class QWidget;

// The hover highlight: a rounded fill of the primary colour at 8% while the pointer is over
// the widget, or always when forced. The widget sets Qt::WA_Hover.
void disegnaPassaggio(const QWidget& widget, QPainter& pittore, int raggio, bool forzato = false);
