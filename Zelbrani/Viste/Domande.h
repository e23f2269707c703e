#pragma once

class QAbstractButton;
class QMessageBox;
class QWidget;

// The program's questions: window-modal, gone once closed, titled with the program's name.
namespace Domande {

QMessageBox* nuova(QWidget* finestra, const char* nome);
// A question whose `distruttivo` button destroys: `sicuro` is the default (Return) and the
// Escape button, and the destructive one is drawn in red.
void conDistruttivo(QMessageBox& domanda, QAbstractButton& distruttivo, QAbstractButton& sicuro);

} // namespace Domande
