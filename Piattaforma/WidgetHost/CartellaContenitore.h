#pragma once

#include <QString>

// Where a widget's container lies, the one rule the host and the application share.
namespace widgethost {

// The real user's home from the password database, whatever $HOME says, so that both
// programs find the same folder even when one of them runs with another $HOME.
QString casaVera();

// "$XDG_DATA_HOME/containers/<id>" for the real home when $XDG_DATA_HOME is absolute,
// "<casa>/.local/share/containers/<id>" otherwise (a home of test data never lands in
// the real widget's folder).
QString percorsoContenitore(const QString& id, const QString& casa = casaVera());

} // namespace widgethost
