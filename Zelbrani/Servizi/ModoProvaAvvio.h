#pragma once

#include <QStringList>

// The start-up self-check runs with "--prova-avvio" and "--dati-prova" and without
// "--dati-veri", each compared whole, anywhere on the command line. Never stored: every
// place that cares asks the command line again.
bool modoProvaAvvio(const QStringList& argomenti);
bool modoProvaAvvio();
