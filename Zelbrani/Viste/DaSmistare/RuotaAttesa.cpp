/*
 * Turns a progress bar into Qt's busy indicator through an empty range.
 */
#include "Zelbrani/Viste/DaSmistare/RuotaAttesa.h"

RuotaAttesa::RuotaAttesa(QWidget* genitore, QSize misura) : QProgressBar(genitore)
{
    setRange(0, 0);
    setTextVisible(false);
    setFixedSize(misura);
}
