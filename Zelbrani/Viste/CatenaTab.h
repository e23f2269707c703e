#pragma once

#include <vector>

class QWidget;

// Tab's way through a page as it reads, where widgets made later would join it at its end.
namespace CatenaTab {

// `radice`, when Tab stops at it, then the widgets of its window under it that Tab stops
// at, in the order they were made.
std::vector<QWidget*> fermate(QWidget& radice);

// Lays Tab's chain through `ordine`, one after the other.
void lega(const std::vector<QWidget*>& ordine);

} // namespace CatenaTab
