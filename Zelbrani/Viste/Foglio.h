#pragma once

class QDialog;

// A sheet of the main window: each time it shows it stands centred on the window, its top
// just below the toolbar, wherever the window manager would have put it.
namespace Foglio {

void attacca(QDialog& foglio);

} // namespace Foglio
