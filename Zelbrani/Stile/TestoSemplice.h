#pragma once

#include <QString>

class QLabel;
class QMessageBox;
class QWidget;

// Texts that come from data (titles, notes, names, shared list names, service problems)
// are outside input: they show exactly as written, never as markup or a mnemonic.
namespace TestoSemplice {

// For a button, menu or action text: "&" doubled, so it shows and marks no shortcut key.
QString perPulsante(const QString& testo);
// For a tool tip, which Qt reads as markup when it looks like some: the text escaped.
QString perSuggerimento(const QString& testo);
// A label that never reads its text as markup.
QLabel* etichetta(const QString& testo, QWidget* genitore = nullptr);
// A message box whose texts never read as markup; called once its texts are set.
void semplice(QMessageBox& finestra);

} // namespace TestoSemplice
