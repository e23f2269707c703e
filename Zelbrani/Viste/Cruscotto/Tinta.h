#pragma once

#include "Zelbrani/ModelliVista/RuoloColore.h"

class QWidget;

// Draws a widget's text, and a button's, in the colour of a role of the current theme.
void tingi(QWidget& widget, RuoloColore ruolo);
