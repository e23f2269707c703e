#pragma once

#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QMessageBox;
class QWidget;

// The dialogs of a project page, window-modal and opened without waiting. Each calls
// `chiuso` once, however it goes.
namespace DialoghiProgetto {

// A dialog with one text field: a title, the field, an optional message under it, the
// confirming button and "Annulla". `verifica` tells, at every keystroke, whether the
// confirming button is enabled and which message shows.
struct FoglioTesto {
    QString titolo;
    QString campo;
    QString testo;
    QString conferma;
    std::function<void(const QString&)> testoCambiato;
    std::function<std::pair<bool, std::optional<QString>>()> verifica;
    std::function<void()> confermato;
    std::function<void()> chiuso;
};
QDialog* apriTesto(QWidget* finestra, const FoglioTesto& foglio);

// A question with a confirming button (destructive when `distruttiva`) and, when
// `annulla` is given, a cancel button.
struct Domanda {
    const char* nome;
    QString titolo;
    QString messaggio;
    QString conferma;
    std::optional<QString> annulla;
    bool distruttiva = false;
    std::function<void()> confermata;
    std::function<void()> chiuso;
};
QMessageBox* apriDomanda(QWidget* finestra, const Domanda& domanda);

} // namespace DialoghiProgetto
