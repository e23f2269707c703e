#pragma once

#include <QString>

class QComboBox;
class QVBoxLayout;
class QWidget;

// The rows of a settings section: a control with its label on the leading side.
namespace Righe {

// A section's column of rows, with the spacing of the form.
QVBoxLayout* colonna(QWidget* sezione);
// A labelled picker, named `nome`, added to `colonna`.
QComboBox* scelta(QVBoxLayout* colonna, const QString& etichetta, const QString& nome);

} // namespace Righe
