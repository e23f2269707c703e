#pragma once

#include <QLineEdit>

// The application's line fields. Qt's own keeps only the first 32,767 characters of what is
// typed, pasted or set, without a word; these keep the whole text.
namespace CampoTesto {

QLineEdit* nuovo(QWidget* genitore = nullptr, const QString& testo = {});

} // namespace CampoTesto
