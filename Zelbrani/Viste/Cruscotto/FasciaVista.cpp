/*
 * Works out the vertical band of a widget worth filling with rows or cells, from its visible
 * region or its place in the window.
 */
#include "Zelbrani/Viste/Cruscotto/FasciaVista.h"

#include <QRegion>
#include <QWidget>

#include <algorithm>

namespace FasciaVista {

std::pair<int, int> di(const QWidget& w, int minimo)
{
    const int schermo = std::max(w.window()->height(), minimo);
    if (!w.isVisible())
        return {0, 2 * schermo};
    const QRect vista = w.visibleRegion().boundingRect();
    if (vista.isEmpty()) {
        // Shown but wholly clipped: the window's top edge stands in for the view. A widget 3000
        // below it in a window 800 high gets the band from -3800 to -1400.
        const int cima = w.mapFrom(w.window(), QPoint(0, 0)).y();
        return {cima - schermo, cima + 2 * schermo};
    }
    return {vista.top() - schermo, vista.bottom() + schermo};
}

} // namespace FasciaVista
