#pragma once

class QWidget;

// Closing the main window ends the program, except in the start-up self-check. One
// window is followed at a time: following another drops the earlier one.
namespace ChiusuraEsce {

// No window, or the one already followed, changes nothing.
void segui(QWidget* finestra);

} // namespace ChiusuraEsce
