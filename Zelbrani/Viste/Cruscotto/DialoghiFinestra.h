#pragma once

#include <QString>

#include <functional>

class QDialog;
class QMessageBox;
class QWidget;

// The main window's two questions, opened window-modal with open() so nothing waits on
// them. `chiuso` runs at every dismissal, the action's included, after the action: it
// clears the request. A request cleared elsewhere closes its dialog with reject().
namespace DialoghiFinestra {

QMessageBox* apriCancella(QWidget* finestra, const QString& titolo, std::function<void()> conferma,
                          std::function<void()> chiuso);

struct AzioniAspetto {
    std::function<void(const QString&)> testoCambiato;
    std::function<void()> conferma;
    std::function<void()> chiuso;
};
QDialog* apriAspetto(QWidget* finestra, const QString& titolo, const QString& testo, AzioniAspetto azioni);

} // namespace DialoghiFinestra
